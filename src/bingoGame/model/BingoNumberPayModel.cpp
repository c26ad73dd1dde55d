/*
 * Keeps the server's pays as one table for each pick count and answers questions about wins from
 * them. Sorting on arrival puts the most hits first, and the highest and lowest paying hit counts
 * are then simply read from the two ends.
 */
#include "bingoGame/model/BingoNumberPayModel.hpp"

#include "bingoGame/signal/Events.hpp"
#include "core/Number.hpp"

#include <algorithm>
#include <functional>
#include <utility>

namespace korvane::bingoGame {

void BingoNumberPayModel::setServerPayConfig(const BingoPays& pays) {
    _tables.clear();
    for (const auto& paysByHits : pays) {
        // Added before the keys are read, so a pick count without usable pays still holds its
        // place and the later tables keep their index.
        std::vector<BingoPayVO>& table = _tables.emplace_back();
        for (const auto& [key, pay] : paysByHits) {
            if (const auto hits = core::parseNumber(key))
                table.emplace_back(pay).numberOfBalls = core::truncated(*hits);
        }
        std::ranges::sort(table, std::greater(), &BingoPayVO::numberOfBalls);
    }
}

void BingoNumberPayModel::selectedCountChanged(int picks, core::Money totalBet) const {
    const auto pays = paysFor(picks);
    _updatePays.dispatch(
        {.bingoPayVOs = {pays.begin(), pays.end()}, .totalBet = totalBet, .selectedButtonsCount = picks});
}

core::Money BingoNumberPayModel::maxWinForBet(int picks, core::Money totalBet) const {
    const auto pays = paysFor(picks);
    // Pay 100, bet 20 and multiplier 4 give 2000, then 8000. A multiplier of 0 is skipped, as it
    // would wipe out the win.
    const core::Money win = pays.empty() ? 0 : core::boundedProduct(pays.front().bingoPay, totalBet);
    return powerMultiplier == 0 ? win : core::boundedProduct(win, powerMultiplier);
}

int BingoNumberPayModel::minimumWinCountForSelectedNumbers(int picks) const {
    const auto pays = paysFor(picks);
    return pays.empty() ? 0 : pays.back().numberOfBalls;
}

void BingoNumberPayModel::destroy() {
    payConfig.reset();
    _tables.clear();
}

std::span<const BingoPayVO> BingoNumberPayModel::paysFor(int picks) const {
    // With 10 tables, 10 picks read index 9, while 0, -1 and 11 give an empty span. A returned
    // span is valid only until the tables are refilled or cleared.
    if (picks < 1 || std::cmp_greater(picks, _tables.size()))
        return {};
    return _tables[picks - 1];
}

} // namespace korvane::bingoGame
