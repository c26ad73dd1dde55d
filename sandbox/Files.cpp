#include "sandbox/Files.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace korvane::sandbox {

namespace fs = std::filesystem;

fs::path shareFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "brannock-sandbox";
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void replaceFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    const fs::path draft = file.string() + ".new";
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + draft.string());
    fs::rename(draft, file);
}

} // namespace korvane::sandbox
