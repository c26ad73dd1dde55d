#pragma once

#include "platform/storage/DiskFiles.hpp"

#include <functional>
#include <optional>

namespace korvane::test {

/// The real file system, whose operations a test can make fail.
class TestFiles final : public platform::DiskFiles {
public:
    using DiskFiles::DiskFiles;
    using Path = platform::Path;

    /// Hears of each write, rename (by its target) and removal before it happens, and throws to make it fail.
    std::function<void(const Path&)> beforeChange = [](const Path&) {};
    /// The same for each read, listing and look for a path.
    std::function<void(const Path&)> beforeRead = [](const Path&) {};

    /// Takes the place of the built content.
    std::optional<Path> otherInstallRoot;

    Path installRoot() const override { return otherInstallRoot.value_or(DiskFiles::installRoot()); }
    bool exists(const Path& path) const override {
        beforeRead(path);
        return DiskFiles::exists(path);
    }
    bool isFolder(const Path& path) const override {
        beforeRead(path);
        return DiskFiles::isFolder(path);
    }
    std::string read(const Path& file) const override {
        beforeRead(file);
        return DiskFiles::read(file);
    }
    std::vector<platform::FolderEntry> list(const Path& folder) const override {
        beforeRead(folder);
        return DiskFiles::list(folder);
    }
    void write(const Path& file, std::string_view bytes) override {
        beforeChange(file);
        DiskFiles::write(file, bytes);
    }
    void writeScratch(const Path& file, std::string_view bytes) override {
        beforeChange(file);
        DiskFiles::writeScratch(file, bytes);
    }
    void rename(const Path& from, const Path& to) override {
        beforeChange(to);
        DiskFiles::rename(from, to);
    }
    void remove(const Path& path) override {
        beforeChange(path);
        DiskFiles::remove(path);
    }
};

} // namespace korvane::test
