#pragma once

#include "core/Record.hpp"
#include "platform/Image.hpp"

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

enum class AssetKind { Object, Xml, Picture, Sound, Video };

/// What a file holds, by the order of `AssetKind`. A video is only located, since it streams from its path.
using AssetContent = std::variant<core::SharedJson, std::shared_ptr<const XmlElement>, platform::Image,
                                  std::shared_ptr<const platform::Sound>, std::filesystem::path>;

/// Where a file comes from.
struct AssetSource {
    std::string location;
    bool remote = false;

    /// The file's name less its last extension.
    std::string name() const;
    /// By the extension, in either case.
    std::optional<AssetKind> kind() const;
    /// The text by which a failure of this file is reported.
    std::string failure(std::string_view cause) const;
};

struct LoadedAsset {
    AssetSource source;
    AssetContent content;
};

/// Runs on any thread. Throws when the bytes are not of that kind.
AssetContent decodeAsset(AssetKind kind, std::string_view bytes);

} // namespace korvane::engine
