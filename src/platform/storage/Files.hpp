#pragma once

#include "platform/Result.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace korvane::core {
class Scope;
}

namespace korvane::platform {

class Workers;

using Path = std::filesystem::path;

struct FolderEntry {
    /// The entry's own name, without its folder.
    std::string name;
    bool isFolder = false;

    bool operator==(const FolderEntry&) const = default;
};

/// The device's files, by whole paths formed from one of the two roots. May be used on any thread.
/// An operation that fails throws an error whose text names the path and the cause: a `std::system_error` where the
/// system refused it.
class IFiles {
public:
    virtual ~IFiles() = default;

    /// What ships with the application; never written.
    virtual Path installRoot() const = 0;
    /// Application storage.
    virtual Path storageRoot() const = 0;

    virtual bool exists(const Path& path) const = 0;
    virtual bool isFolder(const Path& path) const = 0;
    virtual std::string read(const Path& file) const = 0;
    /// A folder's direct entries, sorted by name.
    virtual std::vector<FolderEntry> list(const Path& folder) const = 0;

    /// Replaces the file whole or not at all, and waits for the disk. Only its owner can read it.
    /// Like `writeScratch` and `rename`, it makes the folders that are missing. One cut short, by a kill for one,
    /// leaves its unfinished copy beside the file, which `removeUnfinishedWrites` deletes.
    virtual void write(const Path& file, std::string_view bytes) = 0;
    /// Writes in place without waiting for the disk: for bulk data that is of no use until it is moved or read.
    virtual void writeScratch(const Path& file, std::string_view bytes) = 0;
    /// Moves a file or folder in one step. Fails when `to` is a folder with content.
    virtual void rename(const Path& from, const Path& to) = 0;
    /// Deletes a file, or a folder with all its content. Does nothing when there is none.
    virtual void remove(const Path& path) = 0;
};

/// How the unfinished copy of a file that `IFiles::write` makes is named: the file's name, this, and six characters.
inline constexpr std::string_view UNFINISHED_WRITE = ".unfinished-";
/// Deletes the copies that writes of the file left when they were cut short.
void removeUnfinishedWrites(IFiles& files, const Path& file);

/// The file itself, or every file below the folder at any depth, sorted by path.
std::vector<Path> filesBelow(const IFiles& files, const Path& path);

/// Lists the folder off the main thread.
void listLater(const IFiles& files, Workers& workers, core::Scope& owner, const Path& folder,
               std::function<void(Result<std::vector<FolderEntry>>)> onListed);

/// Whether the system said that the disk, or the user's share of it, has no room left.
bool isDiskFull(std::error_code cause);

/// Whether a path from outside stays below the folder it is joined to: relative, and without "..", "\" or NUL.
bool staysInside(std::string_view relativePath);

} // namespace korvane::platform
