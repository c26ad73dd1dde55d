#include "sandbox/Files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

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

FolderLock::FolderLock(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path file = folder / "brannock-sandbox.lock";
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    // An flock, unlike a record lock, also keeps out a second sandbox of this process, and ends with the process.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(_descriptor);
        if (error == EWOULDBLOCK)
            throw FolderInUse("another sandbox keeps its state in " + folder.string());
        throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
    }
}

FolderLock::~FolderLock() {
    // Closing the file gives up the lock. The file stays, as removing it would let a third sandbox lock another one.
    close(_descriptor);
}

} // namespace korvane::sandbox
