/*
 * Keeps the bet in line with what the picked numbers can win. A bet click and a changed pick count
 * both end in `CheckForMaxWinCommand`, which reads the bet and the stored pick count and lowers
 * the bet if needed. The guard separately decides whether the number of picks permits a start.
 */
#include "bingoGame/command/Bets.hpp"

#include "bingoGame/model/BingoConfigModel.hpp"
#include "bingoGame/model/BingoNumberModel.hpp"
#include "bingoGame/model/BingoNumberPayModel.hpp"
#include "core/CommandMap.hpp"
#include "game/command/Bets.hpp"
#include "lobby/model/CreditModel.hpp"

namespace korvane::bingoGame {

namespace {

/// A bet that is further above the cap than this goes straight to the minimum.
constexpr int MAX_STEPS_DOWN = 10'000;

} // namespace

void BingoBetClickedCommand::execute() const {
    game::stepBet(credits, clicked);
    commands.execute<CheckForMaxWinCommand>();
}

void SelectedNumbersCountChangedCommand::execute() const {
    pays.selectedCountChanged(changed.selectedButtonsCount, credits.totalBet());
    // Stored before the check runs, since the check reads the count from this model.
    numbers.selectedNumbersCount = changed.selectedButtonsCount;
    if (changed.selectedButtonsCount != 0)
        commands.execute<CheckForMaxWinCommand>();
}

void CheckForMaxWinCommand::execute() const {
    const auto exceedsCap = [this](core::Money totalBet) {
        return pays.maxWinForBet(numbers.selectedNumbersCount, totalBet) >
               config.serverConfig.value().bingoServerMaxWin;
    };
    // If even the minimum bet exceeds the cap, stepping cannot help, so the loop is skipped and
    // the drop below goes straight to the minimum. It also catches a bet still too high after the
    // last permitted step.
    if (!exceedsCap(credits.minTotalBet())) {
        for (int steps = 0; steps < MAX_STEPS_DOWN && exceedsCap(credits.totalBet()); ++steps)
            credits.decreaseBetPerLine();
    }
    if (exceedsCap(credits.totalBet()))
        credits.decreaseBetPerLine(true);
}

bool SelectedNumbersInAvailableRangeGuard::approve() const {
    if (!numbers.selectedNumbers || !config.serverConfig)
        return false;
    // Both limits are inclusive: with 2 and 10, picks of 2 and 10 pass while 1 and 11 do not.
    const int picks = numbers.selectedNumbers->selectedCount();
    // A server that allows no picks at all still gets no draw without numbers.
    return picks > 0 && picks >= config.serverConfig->bingoPlayerMinDrawNumbers &&
           picks <= config.serverConfig->bingoPlayerMaxDrawNumbers;
}

} // namespace korvane::bingoGame
