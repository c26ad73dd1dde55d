/*
 * The loaded JSON is turned block by block into typed records, checked, and handed to the models
 * that the game's views and rules draw on. Effects need a second pass over the raw JSON, because
 * how they are read depends on what carries them, a layer or a symbol. A key that fails its check
 * ends the whole run by throwing, so blocks after it are not read.
 */
#include "game/command/SlotConfiguration.hpp"

#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "game/command/ConfigBlocks.hpp"
#include "game/model/BonusModel.hpp"
#include "game/model/PayLineModel.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/model/SlotReelsModel.hpp"
#include "game/model/vo/Bonus.hpp"
#include "game/model/vo/GameConfig.hpp"
#include "game/model/vo/PayLinesConfig.hpp"
#include "game/model/vo/ReelsConfig.hpp"
#include "game/model/vo/Symbols.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "lobby/model/vo/EventRecords.hpp"
#include "ui/model/vo/Effects.hpp"
#include "ui/model/vo/UILayer.hpp"

#include <fmt/core.h>

namespace korvane::game {
namespace {

/// Far above any real game's counts. The views make an object for each thing counted.
constexpr int MAX_REEL_COUNT = 32;
constexpr int MAX_POOL_COUNT = 1000;

ui::UIConfigVO readUI(const core::Json& file, core::Logger& logger) {
    auto config = readBlock<ui::UIConfigVO>(file, "ui");
    // Adds the effects to the layers that the first pass has made, so the block has to be read
    // before this.
    ui::readLayerEffects(config.layers, core::at(file, "ui.layers"), ui::EffectHost::SlotLayer, logger, "ui.layers");
    return config;
}

SlotReelsConfigVO readReels(const core::Json& file) {
    auto reels = readBlock<SlotReelsConfigVO>(file, "slotReels");
    // At least one row is needed, while the hidden items above and below may be 0. Rows of 1 to 32
    // pass; 0 and 33 are refused under the key's name.
    requireKey(reels.rows > 0 && reels.rows <= MAX_REEL_COUNT, "slotReels.rows");
    requireKey(reels.aboveItems >= 0 && reels.aboveItems <= MAX_REEL_COUNT, "slotReels.aboveItems");
    requireKey(reels.belowItems >= 0 && reels.belowItems <= MAX_REEL_COUNT, "slotReels.belowItems");
    return reels;
}

// The path in where is used only for messages: the fourth symbol's effects are reported under
// symbols.symbolList[3].reelItemComponents.
void readComponents(SymbolConfigVO& symbol, const core::Json& entry, const std::string& where, core::Logger& logger) {
    symbol.reelItemComponents = ui::readEffects(core::at(entry, "reelItemComponents"), ui::EffectHost::Symbol, logger,
                                                where + ".reelItemComponents");
}

SymbolsConfigVO readSymbols(const core::Json& file, core::Logger& logger) {
    auto symbols = readBlock<SymbolsConfigVO>(file, "symbols");
    const core::Json& entries = core::at(file, "symbols.symbolList");
    // Has to hold before the loop, which takes entries by index.
    requireKey(entries.is_array(), "symbols.symbolList");
    requireKey(symbols.defaultInitial <= MAX_POOL_COUNT, "symbols.defaultInitial");

    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The record and the raw entry share one index, as both come from the same list. Filtering
        // or sorting the records before this loop would give symbols the wrong effects.
        SymbolConfigVO& symbol = symbols.symbolList[index];
        requireKey(symbol.initial <= MAX_POOL_COUNT, "symbols.symbolList.initial");
        // Only entries with this animation type have their components read; the others keep what
        // the first pass gave them.
        if (core::asText(core::at(entries[index], "animationType")) == ui::AnimationType::OBSOLETE)
            readComponents(symbol, entries[index], fmt::format("symbols.symbolList[{}]", index), logger);
    }
    // The extra scatter is optional, and its components are read whatever its animation type.
    if (symbols.extraScatter)
        readComponents(*symbols.extraScatter, core::at(file, "symbols.extraScatter"), "symbols.extraScatter", logger);
    return symbols;
}

} // namespace

void ConfigureSlotGameWithLoadedConfig::execute() const {
    // The configuration object must be loaded before this command runs, as the pointer is followed
    // unchecked.
    const core::Json& file = *loaded.gameConfigObject;
    config.gameConfig = readBlock<GameConfigVO>(file, "game");

    const auto payLinesConfig = readBlock<PayLinesConfigVO>(file, "payLines");
    // Relies on the game block having been read above.
    payLines.freeSpinPopUpActive = config.gameConfig->freeSpinPopUpActive;
    payLines.configure(payLinesConfig);
    boxes.active = payLinesConfig.boxActive;
    boxes.payLines = payLinesConfig.payLines;

    config.uiConfig = std::make_shared<ui::UIConfigVO>(readUI(file, logger));
    reels.setSlotReelsConfig(readReels(file));
    config.setSymbolsConfig(readSymbols(file, logger));
    bonus.config = readKey<BonusConfigVO>(file, "bonus");
}

} // namespace korvane::game
