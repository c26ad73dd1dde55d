#pragma once

#include "platform/storage/Files.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <system_error>

namespace korvane::platform {

/// What an archive may unpack to.
struct UnzipLimits {
    std::uint64_t totalBytes = std::uint64_t{1} << 30;
    std::uint64_t entryBytes = std::uint64_t{256} << 20;
    std::uint64_t entries = 20'000;
};

struct UnzipHandlers {
    std::function<void()> onComplete;
    /// `cause` is the system's code where the system refused, as for a full disk.
    std::function<void(const std::string& error, std::error_code cause)> onError;
    /// Optional. In unpacked bytes; `total` is never 0.
    std::function<void(std::uint64_t done, std::uint64_t total)> onProgress;
};

/// Unpacks zip archives off the main thread.
class Unzipper {
public:
    Unzipper(IFiles& files, Workers& workers) : _files(files), _workers(workers) {}

    UnzipLimits limits;

    /// Unpacks into `folder`, over what is there. An absolute path, a ".." segment, a link or a broken limit fails
    /// before anything is written; other failures leave what was unpacked so far. Ending `owner` stops the work.
    void unpack(core::Scope& owner, const Path& archive, const Path& folder, UnzipHandlers handlers);

private:
    IFiles& _files;
    Workers& _workers;
};

} // namespace korvane::platform
