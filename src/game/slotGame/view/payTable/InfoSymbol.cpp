/*
 * Writes into each text field what its number of symbols pays at the current stake. Bets may
 * arrive before the pay configuration: they are stored, and nothing is written until
 * setSymbolConfig supplies both the pays and the currency changer.
 */
#include "game/slotGame/view/payTable/InfoSymbol.hpp"

#include "core/Logger.hpp"
#include "core/Number.hpp"
#include "engine/text/TextField.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"

#include <stdexcept>
#include <utility>

namespace korvane::game {

void InfoSymbol::addTextField(std::shared_ptr<engine::TextField> field) {
    addChild(_fields.emplace_back(std::move(field)));
}

void InfoSymbol::setBetPerLine(core::Money betPerLine) {
    // exchange returns the old bet, so the texts are rewritten only when the bet differs.
    if (std::exchange(_betPerLine, betPerLine) != betPerLine)
        showPays();
}

void InfoSymbol::setTotalBet(core::Money totalBet) {
    if (std::exchange(_totalBet, totalBet) != totalBet)
        showPays();
}

void InfoSymbol::setSymbolConfig(const SymbolPayVO& pays, const lobby::CurrencyChanger& changer) {
    _pays = pays;
    _changer = &changer;
    showPays();
}

core::Money InfoSymbol::stake() const {
    // Scatters pay on the total bet, other symbols on the bet per line.
    if (_pays->type == SymbolType::SCATTER)
        return _totalBet != 0 ? _totalBet : minTotalBet;
    return _betPerLine != 0 ? _betPerLine : minBetPerLine;
}

void InfoSymbol::showPays() {
    if (!_pays)
        return;
    for (const auto& field : _fields) {
        try {
            // A field named "5" with a root win of 20 at a stake of 10 shows "5 - " and the
            // formatted 200. A name that is no number asks for 0.
            const double pay = _pays->getRootWin(core::truncated(core::parseNumber(field->name).value_or(0)));
            field->setText(field->name + " - " + _changer->formatByModel(pay * static_cast<double>(stake())));
        } catch (const std::out_of_range& missing) {
            _logger.error("{}", missing.what());
            field->setText("");
        }
    }
}

} // namespace korvane::game
