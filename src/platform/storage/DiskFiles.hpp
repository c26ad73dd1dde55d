#pragma once

#include "platform/storage/Files.hpp"

namespace korvane::platform {

/// The real file system. Not final, so that a test can make one operation fail.
class DiskFiles : public IFiles {
public:
    DiskFiles(const Path& installRoot, const Path& storageRoot);

    Path installRoot() const override { return _installRoot; }
    Path storageRoot() const override { return _storageRoot; }
    bool exists(const Path& path) const override;
    bool isFolder(const Path& path) const override;
    std::string read(const Path& file) const override;
    std::vector<FolderEntry> list(const Path& folder) const override;
    void write(const Path& file, std::string_view bytes) override;
    void writeScratch(const Path& file, std::string_view bytes) override;
    void rename(const Path& from, const Path& to) override;
    void remove(const Path& path) override;

private:
    Path _installRoot;
    Path _storageRoot;
};

} // namespace korvane::platform
