#include "engine/assets/AssetFile.hpp"

#include "core/Json.hpp"
#include "core/Text.hpp"
#include "engine/assets/Xml.hpp"
#include "platform/media/Sound.hpp"

#include <fmt/core.h>

namespace korvane::engine {
namespace {

constexpr std::pair<std::string_view, AssetKind> KINDS[] = {
    {".JSON", AssetKind::Object},  {".XML", AssetKind::Xml},     {".FNT", AssetKind::Xml},
    {".PEX", AssetKind::Xml},      {".PNG", AssetKind::Picture}, {".JPG", AssetKind::Picture},
    {".JPEG", AssetKind::Picture}, {".OGG", AssetKind::Sound},   {".MP3", AssetKind::Sound},
    {".WAV", AssetKind::Sound},    {".MP4", AssetKind::Video},   {".M4V", AssetKind::Video},
    {".MOV", AssetKind::Video},    {".WEBM", AssetKind::Video},  {".MKV", AssetKind::Video},
    {".OGV", AssetKind::Video},    {".FLV", AssetKind::Video},   {".AVI", AssetKind::Video},
};

std::filesystem::path pathOf(const AssetSource& source) {
    return source.remote ? source.location.substr(0, source.location.find_first_of("?#")) : source.location;
}

} // namespace

std::string AssetSource::name() const {
    return pathOf(*this).stem().string();
}

std::optional<AssetKind> AssetSource::kind() const {
    const std::string extension = core::upperCase(pathOf(*this).extension().string());
    for (const auto& [known, kind] : KINDS)
        if (known == extension)
            return kind;
    return std::nullopt;
}

std::string AssetSource::failure(std::string_view cause) const {
    return fmt::format("{}: {}", location, cause);
}

AssetContent decodeAsset(AssetKind kind, std::string_view bytes) {
    switch (kind) {
    case AssetKind::Object:
        return core::share(core::parseJson(bytes));
    case AssetKind::Xml:
        return std::make_shared<const XmlElement>(parseXml(bytes));
    case AssetKind::Picture:
        return platform::decodeImage(bytes);
    case AssetKind::Sound:
        return std::make_shared<const platform::Sound>(platform::decodeSound(bytes));
    case AssetKind::Video:
        break;
    }
    throw AssetError("a video plays only from a local file");
}

} // namespace korvane::engine
