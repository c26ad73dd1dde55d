#pragma once

#include "core/Record.hpp"
#include "engine/assets/AssetSource.hpp"
#include "platform/Image.hpp"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvane::platform {
struct Sound;
}

namespace korvane::engine {

struct XmlElement;

/// What a file holds, by the order of `AssetKind`. A video is only located, since it streams from its path.
using AssetContent = std::variant<core::SharedJson, std::shared_ptr<const XmlElement>, platform::Image,
                                  std::shared_ptr<const platform::Sound>, std::filesystem::path>;

struct LoadedAsset {
    AssetSource source;
    AssetContent content;
};

/// The memory that the files of one load may take together, once decoded. Shared among the workers.
class LoadBudget {
public:
    explicit LoadBudget(std::uint64_t limit) : _limit(limit) {}

    /// Throws if that exceeds the limit, and at every call from then on.
    void spend(std::uint64_t bytes);
    bool exceeded() const { return _spent > _limit; }
    std::string complaint() const;

private:
    std::uint64_t _limit;
    std::atomic<std::uint64_t> _spent = 0;
};

/// Runs on any thread. Throws when the bytes are not of that kind, or the budget does not cover them.
AssetContent decodeAsset(AssetKind kind, std::string_view bytes, LoadBudget& budget);

} // namespace korvane::engine
