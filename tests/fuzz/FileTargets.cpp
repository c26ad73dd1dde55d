/*
 * Feeds file contents straight to the engine's XML readers and to the unzipper, without playing a
 * game. The XML targets share `xmlTarget`, which parses the input and hands the root element to a
 * function that builds an object from it and uses it, since some bad values show only in use. The
 * archive target unpacks the input into a temporary folder and watches each path that is about to
 * change. Seeds come from the sample packs or, for archives, are built on the spot.
 */
#include "core/Text.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/assets/Xml.hpp"
#include "engine/particle/ParticleEmitter.hpp"
#include "engine/text/BitmapFont.hpp"
#include "fuzz/Targets.hpp"
#include "fuzz/ThinContent.hpp"
#include "platform/storage/Unzip.hpp"
#include "support/Harness.hpp"
#include "support/ZipArchive.hpp"

#include <zip.h>

#include <set>

namespace korvane::fuzz {
namespace {

constexpr int SHEET_SIDE = 4096;

/// The sample packs' files that hold the text, cut down to their first lines and what closes them.
std::vector<std::string> sampleXml(std::string_view mark, std::string_view closing) {
    // The cut falls at the first line break from here on: with breaks at 1490 and 1530, the first
    // 1530 characters stay and `closing` follows. A text with no such break is kept whole, without
    // `closing`.
    constexpr std::size_t LONG_ENOUGH = 1500;
    test::Harness harness;
    std::set<std::string> samples;
    for (const std::string& game : sampleGames()) {
        harness.installPack(game);
        for (const auto& file : platform::filesBelow(harness.files, harness.packFolder(game))) {
            const bool isXml = file.extension() == ".xml" || file.extension() == ".fnt" || file.extension() == ".pex";
            const std::string text = isXml ? harness.files.read(file) : "";
            const auto cut = text.find('\n', LONG_ENOUGH);
            if (core::contains(text, mark))
                samples.insert(cut == std::string::npos ? text : text.substr(0, cut).append(closing));
        }
    }
    return {samples.begin(), samples.end()};
}

/// An XML file must either work or be refused with an `AssetError`.
Target xmlTarget(std::string_view name, std::string_view mark, std::string_view closing,
                 std::function<void(const engine::XmlElement&)> use) {
    // The seeds' closure keeps `mark` and `closing` as views, so their text must outlive the
    // target, as literals do.
    return {.name = name,
            .seeds = [=] { return sampleXml(mark, closing); },
            .run =
                [use = std::move(use)](std::string_view input) {
                    try {
                        use(engine::parseXml(input));
                    } catch (const engine::AssetError&) {
                    }
                }};
}

// The input holds only a description, so the picture to go with it is made here.
engine::TexturePtr sheet() {
    return engine::Texture::solid(SHEET_SIDE, SHEET_SIDE, engine::WHITE);
}

void useAtlas(const engine::XmlElement& description) {
    const engine::TextureAtlas atlas(sheet(), description);
    for (const auto& [name, frame] : atlas.frames())
        frame->patches();
}

void useFont(const engine::XmlElement& description) {
    const engine::BitmapFont font(description, [](std::string_view) { return sheet(); });
    // An infinite or undefined measure makes the whole sum so, which lets one check at the end
    // cover them all.
    double width = font.lineHeight();
    for (char32_t character = ' '; character < 'z'; ++character)
        width += font.advance(character) + font.kerning('A', character);
    if (!std::isfinite(width))
        throw std::runtime_error("The font's measures are not finite");
}

Target particleTarget() {
    return xmlTarget("particles", "<particleEmitterConfig", "</particleEmitterConfig>",
                     [host = std::make_shared<std::optional<test::Harness>>()](const engine::XmlElement& description) {
                         // The client is launched at the first input and kept for the later ones,
                         // while the emitter and its texture are new each time.
                         if (!*host)
                             host->emplace().launch();
                         const auto emitter = std::make_shared<engine::ParticleEmitter>(
                             (*host)->engine(), engine::ParticleConfig::fromXml(description), std::vector{sheet()});
                         // The steps go from a short frame through half a second to a jump of a
                         // whole hour.
                         emitter->start(1);
                         for (const double seconds : {0.02, 0.5, 3600.0})
                             emitter->advanceTime(seconds);
                     });
}

std::vector<std::string> sampleArchives() {
    const std::string text(400, 'a');
    const test::TemporaryFolder folder;
    const platform::Path deflated = folder.path() / "deflated.zip";
    zip_t* archive = zip_open(deflated.c_str(), ZIP_CREATE, nullptr);
    zip_dir_add(archive, "game", 0);
    // With a last argument of 0, libzip neither copies nor frees the buffer. It reads it in
    // `zip_close`, so `text` must live until then.
    zip_file_add(archive, "game/config/game.json", zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    zip_close(archive);

    return {platform::DiskFiles(folder.path(), folder.path()).read(deflated),
            test::zipArchive({{"game/a.txt", "a"}, {"game/sounds/b.txt", "b"}}),
            test::zipArchive({{"game/../../escaped", "a"}})};
}

void unpack(std::string_view input) {
    core::Logger logger;
    platform::Inbox inbox(logger);
    platform::Workers workers(inbox, 0);
    const test::TemporaryFolder folder;
    test::TestFiles files(folder.path(), folder.path());
    const platform::Path target = folder.path() / "deep/inside/unpacked";
    // Written before `beforeChange` is set, because the archive itself lies outside `target` and
    // must not count as an escape.
    files.writeScratch(folder.path() / "pack.zip", input);

    bool escaped = false;
    files.beforeChange = [&](const platform::Path& path) {
        // An entry "game/../../escaped" normalises to "deep/inside/escaped", which does not begin
        // with "deep/inside/unpacked". Once set, the flag stays set.
        escaped |= !path.lexically_normal().string().starts_with(target.string());
    };
    // Success and refusal count alike: 0 means that no end was reported, and 2 that one was
    // reported twice.
    int outcomes = 0;
    core::Scope scope;
    platform::Unzipper unzipper(files, workers);
    unzipper.unpack(
        scope, folder.path() / "pack.zip", target,
        {.onComplete = [&] { ++outcomes; }, .onError = [&](const std::string&, std::error_code) { ++outcomes; }});
    // The work has to be finished before the flag and the count are read.
    workers.finishAll();
    if (escaped || outcomes != 1)
        throw std::runtime_error(escaped ? "An entry left its folder" : "The unpacking did not end exactly once");
}

} // namespace

std::vector<Target> fileTargets() {
    // A font is cut among its characters, so its closing text ends that list and adds a kerning
    // for 65 and 86, "A" and "V", a pair that `useFont` asks for.
    return {xmlTarget("atlas", "<TextureAtlas", "</TextureAtlas>", useAtlas),
            xmlTarget("font", "<font",
                      R"(</chars><kernings><kerning first="65" second="86" amount="-2"/></kernings></font>)", useFont),
            particleTarget(),
            {.name = "archive", .seeds = sampleArchives, .run = unpack}};
}

} // namespace korvane::fuzz
