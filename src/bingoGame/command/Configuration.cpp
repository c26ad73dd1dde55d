/*
 * Turns the loaded configuration file into the typed settings of the bingo models. Each helper
 * reads one named block and checks the keys that the game cannot do without, naming the full key,
 * such as "numberResultConfig.powerDelay". The command stores the results in the config, number
 * and pay models.
 */
#include "bingoGame/command/Configuration.hpp"

#include "bingoGame/model/BingoConfigModel.hpp"
#include "bingoGame/model/BingoNumberModel.hpp"
#include "bingoGame/model/BingoNumberPayModel.hpp"
#include "game/command/ConfigBlocks.hpp"
#include "lobby/model/vo/EventRecords.hpp"
#include "ui/model/vo/UILayer.hpp"

namespace korvane::bingoGame {

namespace {

using game::readBlock;
using game::requireKey;

template <class Layout>
Layout readCells(const core::Json& file, const std::string& key) {
    auto layout = readBlock<Layout>(file, key);
    requireKey(layout.numberRow > 0 && layout.numberRow <= MAX_NUMBERS, key + ".numberRow");
    // The row is checked first because it divides here. Dividing bounds the number of cells
    // without a product that could overflow: if `MAX_NUMBERS` were 80, 7 in `numberRow` would
    // allow up to 11 in `numberColumn`, 77 cells.
    requireKey(layout.numberColumn > 0 && layout.numberColumn <= MAX_NUMBERS / layout.numberRow, key + ".numberColumn");
    return layout;
}

NumberResultConfigVO readStrip(const core::Json& file) {
    auto strip = readCells<NumberResultConfigVO>(file, "numberResultConfig");
    // Tests presence, not size, so a delay given as 0 is accepted.
    requireKey(strip.numberShowDelay.has_value(), "numberResultConfig.numberShowDelay");
    requireKey(strip.numberImagePosition.has_value(), "numberResultConfig.numberImagePosition");
    // The delay is required only when a power texture is named.
    requireKey(strip.powerTexture.empty() || strip.powerDelay, "numberResultConfig.powerDelay");
    return strip;
}

NumberPayConfigVO readPayTable(const core::Json& file) {
    auto table = readBlock<NumberPayConfigVO>(file, "numberPayConfig");
    requireKey(table.numberImagePosition.has_value(), "numberPayConfig.numberImagePosition");
    return table;
}

} // namespace

void ConfigureBingoGameWithLoadedConfig::execute() const {
    // The command needs a loaded file: the pointer is followed without a check.
    const core::Json& file = *loaded.gameConfigObject;
    config.uiConfig = std::make_shared<ui::UIConfigVO>(readBlock<ui::UIConfigVO>(file, "ui"));
    numbers.numberSelectConfig = readCells<NumberSelectConfigVO>(file, "numberSelectConfig");
    numbers.numberResultConfig = readStrip(file);
    pays.payConfig = readPayTable(file);
    config.gameConfig = game::readKey<game::GameConfigVO>(file, "game");
}

} // namespace korvane::bingoGame
