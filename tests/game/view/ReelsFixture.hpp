/*
 * Gives tests five reels that run on simulated time, with pictures written to a temporary folder
 * and loaded from there. The constructor fills strips and symbols and loads the pictures. A test
 * then adjusts the shared configuration, calls build() and drives a spin with startGame(), reply()
 * and runToHalt(), or with spinTo(), which does all three. Signals of the set fill landings and
 * spinsEnded, from which the helpers and tests tell how far a spin has come.
 */
#pragma once

#include "engine/assets/AssetManager.hpp"
#include "engine/display/PopUps.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "game/slotGame/view/reel/Reel.hpp"
#include "game/slotGame/view/reel/SlotReels.hpp"
#include "platform/Image.hpp"
#include "platform/Inbox.hpp"
#include "platform/Workers.hpp"
#include "platform/storage/DiskFiles.hpp"
#include "support/EngineFixture.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/TestStore.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace korvane::game {

/// Five reels without mediators. Each normal strip is "a" to "t", and each free strip "A" to "T". Every symbol has a
/// picture, one grey square, since a pack without it is refused; so do the glow's frames "glow0" to "glow3", and "a0"
/// and "a1".
class ReelsFixture : public test::EngineFixture {
protected:
    static constexpr int REELS = 5;
    static constexpr double CELL = 100;

    static Symbols idsOf(std::string_view letters) {
        Symbols ids;
        for (const char letter : letters)
            ids.push_back({letter});
        return ids;
    }

    // The symbols are listed before loadPictures(), which writes an atlas entry for each of them.
    // "W" lies on no strip, so it appears only where a test puts it. Warnings are gathered from
    // after the loading on.
    ReelsFixture() {
        strips.normal.assign(REELS, idsOf("abcdefghijklmnopqrst"));
        strips.free.assign(REELS, idsOf("ABCDEFGHIJKLMNOPQRST"));
        for (const std::string& id : idsOf("abcdefghijklmnopqrstABCDEFGHIJKLMNOPQRSTW"))
            symbols->symbolList.push_back({.name = id, .id = id});
        for (int reel = 0; reel < REELS; ++reel)
            config->reelPositions.push_back({.x = reel * CELL});
        loadPictures();
        logger.logged.add(scope, [this](const core::LogLine& line) {
            if (line.level >= core::LogLevel::Warn)
                warnings.push_back(line.message);
        });
    }

    void loadPictures() {
        std::string atlas = R"(<TextureAtlas imagePath="pictures.png">)";
        for (const SymbolConfigVO& symbol : symbols->symbolList)
            atlas += R"(<SubTexture name=")" + symbol.name + R"(" x="0" y="0" width="4" height="4"/>)";
        for (const char* frame : {"glow0", "glow1", "glow2", "glow3", "a0", "a1"})
            atlas += R"(<SubTexture name=")" + std::string(frame) + R"(" x="0" y="0" width="4" height="4"/>)";
        // The temporary streams close at the end of their statements, so both files are complete
        // when the folder is enqueued.
        std::ofstream(folder.path() / "pictures.xml") << atlas << "</TextureAtlas>";
        platform::Image grey{.width = 4, .height = 4};
        grey.pixels.assign(std::size_t{4} * 4 * 4, 0x80);
        std::ofstream(folder.path() / "pictures.png", std::ios::binary) << platform::encodePng(grey);
        assets.enqueue(folder.path());
        assets.loadQueue(scope, {});
        while (assets.loading()) {
            workers.finishAll();
            inbox.deliver();
        }
    }

    // The id has to be in symbolList. The reference leads into the shared configuration, so a
    // change made through it before build() counts for the new reels.
    SymbolConfigVO& symbol(std::string_view id) {
        return *std::ranges::find(symbols->symbolList, id, &SymbolConfigVO::id);
    }

    /// Builds the set anew from the configuration as it is now, resting on the stop index 7.
    void build(bool freeSpinResumed = false) {
        if (set) {
            set->destroy();
            set->dispose();
        }
        set = stage.add<SlotReels>(engine);
        set->initialize({assets, boxes, config, symbols, strips, std::vector(REELS, 7), freeSpinResumed, true});
        for (const auto& each : set->reels())
            each->initialize(boxes);
        set->reelStopped.add(scope, [this](const ReelStoppedVO& landing) { landings.push_back(landing); });
        set->allReelsStopped.add(scope, [this] { ++spinsEnded; });
    }

    Reel& reel(int id) { return *set->reels().at(id); }

    /// What the server's reply does: the reels learn their stops and may stop.
    void reply(const std::vector<int>& stops) {
        for (const auto& each : set->reels()) {
            const Symbols& strip = strips.normal[each->reelId()];
            SymbolPositionsVO positions{.random = stops[each->reelId()]};
            // The first row takes the symbol before the stop index. Stop 0 on 20 symbols gives (0
            // + 20 - 1 + row) % 20, that is 19, 0 and 1, or "tab"; adding the size first keeps the
            // sum from going below zero. The strip must not be empty. The normal strip is used
            // here in free spins too.
            for (int row = 0; row < config->rows; ++row)
                positions.main.push_back(strip[(positions.random + strip.size() - 1 + row) % strip.size()]);
            each->reelPositionsAvailable(positions);
        }
        // Cleared before the reels may stop, so that landings holds this spin alone, in the order
        // of landing.
        landings.clear();
        set->stopAvailable();
    }

    /// Gives the time that it took.
    double runUntil(const std::function<bool()>& condition, double frame = FRAME_SECONDS) {
        // In simulated seconds. The condition is tested before the first step, so one that already
        // holds gives 0; otherwise the result can be late by up to a frame.
        constexpr double PATIENCE = 60;
        double time = 0;
        for (; !condition(); time += frame) {
            if (time > PATIENCE)
                throw std::runtime_error("The reels did not get there");
            step(frame);
        }
        return time;
    }

    // Waits for the next halt after the call. If the spin has already ended and no other is under
    // way, it runs into the time limit.
    void runToHalt(double frame = FRAME_SECONDS) {
        runUntil([this, before = spinsEnded] { return spinsEnded > before; }, frame);
    }

    void spinTo(const std::vector<int>& stops) {
        set->startGame();
        run(0.2);
        reply(stops);
        runToHalt();
    }

    /// The symbols that lie in the reel's main rows, read from where they are on the stage.
    std::string shownOn(int reelId) {
        std::string rows(config->rows, ' ');
        for (const auto& item : reel(reelId).column().children()) {
            // An item's position is its middle, so a y of 150 gives (150 - 50) / 100 = row 1. An
            // item between two rows is passed over and leaves a blank, and one without a name
            // shows as '_'. The exact comparison suits reels at rest and at full scale.
            const double row = (item->parent()->localToGlobal(item->position()).y - CELL / 2) / CELL;
            if (row >= 0 && row < config->rows && row == std::floor(row))
                rows[static_cast<std::size_t>(row)] = item->name.empty() ? '_' : item->name.front();
        }
        return rows;
    }

    std::size_t onPopUpLayer() { return engine.popUps().numChildren(); }

    // The order of these members matters: later ones are built from earlier ones and destroyed
    // before them, so the folder outlasts the assets that were loaded from it.
    test::TemporaryFolder folder;
    platform::DiskFiles files{folder.path(), folder.path()};
    platform::Inbox inbox{logger};
    platform::Workers workers{inbox, 0};
    test::TestStore store{inbox};
    engine::AssetManager assets{engine, files, store, workers};
    WinLineBoxManager boxes;

    // With these values a column holds 1 + 3 + 1 = 5 items, a symbol passes in 0.05 s, and the
    // reels are told to stop 1.0, 1.3, 1.6, 1.9 and 2.2 s after the start.
    std::shared_ptr<SlotReelsConfigVO> config =
        std::make_shared<SlotReelsConfigVO>(SlotReelsConfigVO{.rows = 3,
                                                              .columns = REELS,
                                                              .aboveItems = 1,
                                                              .belowItems = 1,
                                                              .baseDelay = 1,
                                                              .reelDelay = 0.3,
                                                              .symbolWidth = CELL,
                                                              .symbolHeight = CELL,
                                                              .oneSymbolSpeed = 0.05});
    std::shared_ptr<SymbolsConfigVO> symbols = std::make_shared<SymbolsConfigVO>();
    ReelStripsVO strips;

    std::shared_ptr<SlotReels> set;
    std::vector<ReelStoppedVO> landings;
    // Not reset by build() or reply(); runToHalt() compares it with its value at the call.
    int spinsEnded = 0;
    std::vector<std::string> warnings;
};

} // namespace korvane::game
