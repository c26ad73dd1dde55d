/*
 * Each setter stores a new shared record and then tries the join.
 */
#include "game/model/SlotConfigModel.hpp"

#include "game/model/vo/Symbols.hpp"

namespace korvane::game {

void SlotConfigModel::setSymbolsConfig(SymbolsConfigVO symbols) {
    _symbolsConfig = std::make_shared<SymbolsConfigVO>(std::move(symbols));
    joinPays();
}

void SlotConfigModel::setSymbolPays(SymbolPaysVO pays) {
    _symbolPays = std::make_shared<const SymbolPaysVO>(std::move(pays));
    joinPays();
}

void SlotConfigModel::joinPays() {
    // Writes into the record that earlier callers of `symbolsConfig` share, so they see the pays
    // too.
    if (_symbolsConfig && _symbolPays)
        _symbolsConfig->setSymbolPays(*_symbolPays);
}

} // namespace korvane::game
