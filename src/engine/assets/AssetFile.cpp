/*
 * Turns the bytes of an asset into typed content, choosing the decoder by the kind that the file
 * extension names. Each decoder charges a budget shared by the whole load, and a charge beyond the
 * limit throws. JSON, XML and pictures are charged before they are decoded, sounds once before and
 * once after.
 */
#include "engine/assets/AssetFile.hpp"

#include "core/Json.hpp"
#include "core/Text.hpp"
#include "engine/assets/Xml.hpp"
#include "platform/media/Sound.hpp"

#include <fmt/core.h>

namespace korvane::engine {
namespace {

// Extensions are written in upper case because `kind` converts to upper case before it compares.
constexpr std::pair<std::string_view, AssetKind> KINDS[] = {
    {".JSON", AssetKind::Object},  {".XML", AssetKind::Xml},     {".FNT", AssetKind::Xml},
    {".PEX", AssetKind::Xml},      {".PNG", AssetKind::Picture}, {".JPG", AssetKind::Picture},
    {".JPEG", AssetKind::Picture}, {".OGG", AssetKind::Sound},   {".MP3", AssetKind::Sound},
    {".WAV", AssetKind::Sound},    {".MP4", AssetKind::Video},   {".M4V", AssetKind::Video},
    {".MOV", AssetKind::Video},    {".WEBM", AssetKind::Video},  {".MKV", AssetKind::Video},
    {".MPG", AssetKind::Video},    {".MPEG", AssetKind::Video},  {".TS", AssetKind::Video},
    {".WMV", AssetKind::Video},    {".3GP", AssetKind::Video},   {".F4V", AssetKind::Video},
    {".OGV", AssetKind::Video},    {".FLV", AssetKind::Video},   {".AVI", AssetKind::Video},
};

/// About the most memory that a byte of JSON or XML takes as a tree.
constexpr std::uint64_t TREE_BYTES_PER_BYTE = 32;
constexpr std::uint64_t MEBIBYTE = 1 << 20;

/// No header tells a sound's length reliably, so it is paid for afterwards. `Sound::MAX_SECONDS` bounds the debt.
std::shared_ptr<const platform::Sound> decodeSoundWithin(std::string_view bytes, LoadBudget& budget) {
    // Charges nothing, but throws if other files have already used up the budget, which spares a
    // useless decoding.
    budget.spend(0);
    auto sound = std::make_shared<const platform::Sound>(platform::decodeSound(bytes));
    budget.spend(sound->samples.size() * sizeof(sound->samples.front()));
    return sound;
}

std::filesystem::path pathOf(const AssetSource& source) {
    // A remote "pic.png?v=2" becomes "pic.png". Local paths stay whole, since "?" and "#" may
    // belong to a file name there.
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

void LoadBudget::spend(std::uint64_t bytes) {
    // The sum is kept even when this throws, which makes later calls fail too. With a limit of 100
    // and two workers spending 60 each, at least one of them sees 120 and throws.
    _spent += bytes;
    if (exceeded())
        throw AssetError(complaint());
}

std::string LoadBudget::complaint() const {
    return fmt::format("the files would take more than {} MiB of memory", _limit / MEBIBYTE);
}

AssetContent decodeAsset(AssetKind kind, std::string_view bytes, LoadBudget& budget) {
    switch (kind) {
    case AssetKind::Object:
        // An estimate made from the length alone: 2 MiB of text is charged as 64 MiB before any
        // tree is built.
        budget.spend(bytes.size() * TREE_BYTES_PER_BYTE);
        return core::share(core::parseJson(bytes));
    case AssetKind::Xml:
        budget.spend(bytes.size() * TREE_BYTES_PER_BYTE);
        return std::make_shared<const XmlElement>(parseXml(bytes));
    case AssetKind::Picture:
        budget.spend(platform::decodedImageBytes(bytes));
        return platform::decodeImage(bytes);
    case AssetKind::Sound:
        return decodeSoundWithin(bytes, budget);
    case AssetKind::Video:
        // Local videos are answered by `AssetReader::read` with their path, so a downloaded one
        // ends up here.
        break;
    }
    throw AssetError("a video plays only from a local file");
}

} // namespace korvane::engine
