/*
 * Builds helpers on top of `IFiles` that need nothing of how it is implemented: walking folders,
 * deleting the leftovers of interrupted writes, and listing on a worker. Two further checks
 * classify an error code and a relative path without touching the disk.
 */
#include "platform/storage/Files.hpp"

#include "platform/Workers.hpp"

#include <algorithm>
#include <cerrno>

namespace korvane::platform {
namespace {

void collectFiles(const IFiles& files, const Path& folder, std::vector<Path>& found) {
    for (const FolderEntry& entry : files.list(folder)) {
        if (entry.isFolder) {
            collectFiles(files, folder / entry.name, found);
        } else {
            found.push_back(folder / entry.name);
        }
    }
}

} // namespace

std::vector<Path> filesBelow(const IFiles& files, const Path& path) {
    if (!files.isFolder(path)) {
        // Also the result for a path that does not exist.
        return {path};
    }
    std::vector<Path> found;
    collectFiles(files, path, found);
    return found;
}

void removeUnfinishedWrites(IFiles& files, const Path& file) {
    const Path folder = file.parent_path();
    if (!files.isFolder(folder)) {
        return;
    }
    // For "a.json" the prefix is "a.json.unfinished-", so copies of other files in the folder
    // stay.
    const std::string prefix = file.filename().string().append(UNFINISHED_WRITE);
    for (const FolderEntry& entry : files.list(folder)) {
        if (!entry.isFolder && entry.name.starts_with(prefix)) {
            files.remove(folder / entry.name);
        }
    }
}

void listLater(const IFiles& files, Workers& workers, core::Scope& owner, const Path& folder,
               std::function<void(Result<std::vector<FolderEntry>>)> onListed) {
    // `folder` is copied into the task, but `files` is held by reference and must outlive it.
    workers.run(
        owner, [&files, folder] { return files.list(folder); }, std::move(onListed));
}

bool isDiskFull(std::error_code cause) {
    const std::error_condition condition = cause.default_error_condition();
    return condition == std::errc::no_space_on_device ||
           condition == std::error_condition(EDQUOT, std::generic_category());
}

bool staysInside(std::string_view relativePath) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the set; as a plain C string it would end there.
    if (relativePath.empty() || relativePath.find_first_of("\\\0"sv) != std::string_view::npos) {
        return false;
    }
    const Path path(relativePath);
    // Whole components are compared, so "a..b" passes and "a/../b" does not.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace korvane::platform
