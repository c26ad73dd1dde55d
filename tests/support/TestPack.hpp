/*
 * Builds a small game pack in memory. The constructor fills a map of paths and contents, and each
 * call for an archive zips that map anew, so a test can change the files in between.
 */
#pragma once

#include "core/Json.hpp"
#include "lobby/service/ZipUtilService.hpp"
#include "platform/Image.hpp"
#include "support/ZipArchive.hpp"

#include <map>
#include <string>

namespace korvane::test {

/// The least that loads as a slot game, designed for 2427 by 1536 with textures at 0.5.
struct TestPack {
    explicit TestPack(std::string gameId) : id(std::move(gameId)) {
        const core::Json config = core::parseJson(R"({
            "gameType": "slotGame", "game": {}, "payLines": {"type": "animateAndShowOneAtATime"},
            "slotReels": {"rows": 3}, "symbols": {"symbolList": []},
            "ui": {"ui": {"width": 2427, "height": 1536, "scaleTextures": [0.5], "fps": 30},
                   "layers": [{"id": "${slotReelsLayer}", "name": "reels"},
                              {"id": "${buttonLayer}", "name": "buttonStart", "upState": {"texture": "tile"}},
                              {"id": "${buttonLayer}", "name": "buttonExit", "upState": {"texture": "tile"}}]}})");
        // The parameter has been moved from by now, so the paths are built from the member.
        files[configFile()] = config.dump();
        files["locale/" + id + "Locale+eng.json"] = "{}";
        files["assets/0.5/tile.png"] = platform::encodePng(platform::Image::blank(4, 4));
        files["sounds/silence.txt"] = "";
    }

    std::string configFile() const { return "config/" + id + ".json"; }

    /// Padded to exactly `size` bytes.
    std::string archive(std::size_t size = lobby::ZipUtilService::MIN_PACK_BYTES,
                        std::vector<ZipEntry> entries = {}) const {
        // The caller's entries stay in front and keep their paths as given, without the id.
        for (const auto& [path, bytes] : files)
            entries.push_back({id + "/" + path, bytes});
        entries.push_back({id + "/padding", ""});
        // The padding entry is added empty first, so that its own overhead is counted. If the
        // archive then takes 900 bytes and `size` is 1000, it gets 100 zero bytes. `size` must not
        // be below that first length, as the subtraction is unsigned.
        entries.back().bytes.resize(size - zipArchive(entries).size());
        return zipArchive(entries);
    }

    std::string id;
    /// By their paths below the game's folder.
    std::map<std::string, std::string> files;
};

} // namespace korvane::test
