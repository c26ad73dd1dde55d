/*
 * Keeps built results in folders named by a digest of what they were made from. A request either
 * finds its folder and marks it as used, or fills a draft that is renamed into place once
 * complete, so a half-made entry never carries a final name. Pruning goes by that mark of last
 * use.
 */
#include "content/builder/Cache.hpp"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>

namespace korvane::content {
namespace {

namespace fs = std::filesystem;

std::string digestOf(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// The stem drops a draft's suffix, so drafts that were left behind are pruned too, while files
// with other names are spared.
bool isEntry(const Path& path) {
    const std::string name = path.stem();
    return name.size() == std::size_t{2} * SHA256_DIGEST_LENGTH &&
           name.find_first_not_of("0123456789abcdef") == name.npos;
}

} // namespace

// Hashing the running executable makes a changed builder miss the entries of the former one.
Cache::Cache(Path folder) : _folder(std::move(folder)), _builderDigest(digestOf(readFile("/proc/self/exe"))) {
    fs::create_directories(_folder);
}

Path Cache::obtain(std::string_view ingredients, const std::function<void(const Path&)>& make) {
    Path entry = _folder / digestOf(_builderDigest + digestOf(ingredients));
    if (fs::exists(entry)) {
        fs::last_write_time(entry, fs::file_time_type::clock::now());
        return entry;
    }
    // The process and the counter keep drafts of parallel builds apart. A leftover with the same
    // name, from an earlier process with this number, is cleared first.
    const Path draft = fmt::format("{}.{}-{}", entry.string(), getpid(), _made++);
    fs::remove_all(draft);
    fs::create_directory(draft);
    make(draft);

    std::error_code error;
    // Renaming onto a filled folder fails, in which case the entry already there is used and the
    // draft dropped.
    fs::rename(draft, entry, error);
    if (error && !fs::exists(entry)) // another build may have made the same meanwhile
        fail("cannot write {}: {}", entry.string(), error.message());
    fs::remove_all(draft);
    return entry;
}

void Cache::prune() const {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::weeks(1);
    for (const auto& entry : fs::directory_iterator(_folder)) {
        std::error_code gone;
        if (const auto used = entry.last_write_time(gone); !gone && used < oldest && isEntry(entry.path()))
            fs::remove_all(entry.path(), gone);
    }
}

} // namespace korvane::content
