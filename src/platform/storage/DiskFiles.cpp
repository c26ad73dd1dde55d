/*
 * Carries out file operations with POSIX calls and `std::filesystem`, turning their error codes
 * into exceptions through `check`. `OpenFile` owns a descriptor for the length of one read or
 * write. The writing operations and `rename` first make missing folders. `write` goes through a
 * temporary copy and a rename, while `writeScratch` changes the file directly.
 */
#include "platform/storage/DiskFiles.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t PRIVATE_FILE = S_IRUSR | S_IWUSR;
constexpr mode_t PRIVATE_FOLDER = S_IRWXU;

void check(std::error_code error, std::string_view action, const Path& path) {
    if (error) {
        throw std::system_error(error, fmt::format("Cannot {} {}", action, path.string()));
    }
}

// Must be called before anything else can change `errno`. A result of zero or more gives an empty
// code, which `check` lets pass.
std::error_code errorOf(ssize_t result) {
    return {result < 0 ? errno : 0, std::generic_category()};
}

/// An open file, whose errors name what was being done to it.
class OpenFile {
public:
    OpenFile(int descriptor, std::string_view action, const Path& path)
        : _descriptor(descriptor), _action(action), _path(path) {
        // When opening failed, this throws from the constructor, so the destructor does not run
        // and no invalid descriptor is closed.
        checked(descriptor);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    std::string readAll() const {
        struct stat status {};
        checked(::fstat(_descriptor, &status));
        // Opening a folder for reading succeeds, so it has to be refused here.
        check(S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory) : std::error_code(), _action,
              _path);
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t filled = 0;
        // One read may return less than was asked for. For 10 bytes, reads of 6 and 4 fill the
        // buffer, and the next asks for 0 bytes, gets 0 and ends the loop. A file that shrank
        // meanwhile ends it earlier, hence the `resize`.
        while (const auto count = checked(::read(_descriptor, bytes.data() + filled, bytes.size() - filled))) {
            filled += count;
        }
        bytes.resize(filled);
        return bytes;
    }

    void writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(checked(::write(_descriptor, bytes.data(), bytes.size())));
        }
    }

    void sync() const { checked(::fsync(_descriptor)); }

private:
    std::size_t checked(ssize_t result) const {
        check(errorOf(result), _action, _path);
        return static_cast<std::size_t>(result);
    }

    int _descriptor;
    std::string_view _action;
    const Path& _path;
};

void makeFolders(const Path& folder) {
    if (std::error_code ignored; folder.empty() || fs::is_directory(folder, ignored)) {
        return;
    }
    makeFolders(folder.parent_path());
    const auto error = errorOf(::mkdir(folder.c_str(), PRIVATE_FOLDER));
    // Another thread may have made the folder since the check above, which is no failure.
    check(error == std::errc::file_exists ? std::error_code() : error, "make the folder", folder);
}

/// "a/b/" names the same as "a/b", but its parent would be "a/b".
Path withoutClosingSlash(const Path& path) {
    return path.has_filename() ? path : path.parent_path();
}

fs::file_status statusOf(const Path& path) {
    std::error_code error;
    const auto status = fs::status(path, error);
    // A missing path is an answer, not an error; other failures, such as a denied permission,
    // still throw.
    check(status.type() == fs::file_type::not_found ? std::error_code() : error, "look for", path);
    return status;
}

} // namespace

DiskFiles::DiskFiles(const Path& installRoot, const Path& storageRoot)
    : _installRoot(fs::absolute(installRoot).lexically_normal()),
      _storageRoot(fs::absolute(storageRoot).lexically_normal()) {}

bool DiskFiles::exists(const Path& path) const {
    return fs::exists(statusOf(path));
}

bool DiskFiles::isFolder(const Path& path) const {
    return fs::is_directory(statusOf(path));
}

std::string DiskFiles::read(const Path& file) const {
    return OpenFile(::open(file.c_str(), O_RDONLY | O_CLOEXEC), "read", file).readAll();
}

std::vector<FolderEntry> DiskFiles::list(const Path& folder) const {
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // A link whose target is gone is listed as a non-folder instead of ending the listing.
        std::error_code brokenLink;
        entries.push_back({entry->path().filename().string(), entry->is_directory(brokenLink)});
    }
    check(error, "list", folder);
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

void DiskFiles::write(const Path& file, std::string_view bytes) {
    makeFolders(file.parent_path());
    // `mkostemp` replaces the six X's in place, so `temporary` then holds the real name. The copy
    // lies in the file's own folder because a rename cannot cross file systems.
    std::string temporary = fmt::format("{}{}XXXXXX", file.string(), UNFINISHED_WRITE);
    const OpenFile opened(::mkostemp(temporary.data(), O_CLOEXEC), "write", file);
    try {
        opened.writeAll(bytes);
        // Before the rename, or a power cut could leave the file's name on content that never
        // reached the disk.
        opened.sync();
        check(errorOf(::rename(temporary.c_str(), file.c_str())), "write", file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void DiskFiles::writeScratch(const Path& file, std::string_view bytes) {
    makeFolders(file.parent_path());
    // `O_NOFOLLOW` makes the call fail if the file itself is a symbolic link. The mode below
    // counts only for a new file.
    constexpr int REPLACE = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
    OpenFile(::open(file.c_str(), REPLACE, PRIVATE_FILE), "write", file).writeAll(bytes);
}

void DiskFiles::rename(const Path& from, const Path& to) {
    makeFolders(withoutClosingSlash(to).parent_path());
    check(errorOf(::rename(from.c_str(), to.c_str())), "move", from);
}

void DiskFiles::remove(const Path& path) {
    std::error_code error;
    fs::remove_all(withoutClosingSlash(path), error);
    check(error, "delete", path);
}

} // namespace korvane::platform
