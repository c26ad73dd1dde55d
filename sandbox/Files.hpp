#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane::sandbox {

/// `../share/brannock-sandbox` seen from the running executable, where the build puts `data/` and `store/`.
std::filesystem::path shareFolder();

/// Throws if the file cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces the file whole or not at all, and makes its folder if need be. Throws if it cannot.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Another sandbox holds the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps other sandboxes, also in other processes, out of a folder for as long as it lives, by an advisory lock on a
/// file in it. Makes the folder if need be.
class FolderLock {
public:
    /// Throws `FolderInUse` if another holds the folder, and another error if the lock cannot be taken.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace korvane::sandbox
