#pragma once

#include "core/Record.hpp"
#include "core/Scope.hpp"
#include "game/model/vo/Credits.hpp"
#include "game/model/vo/FreeSpin.hpp"
#include "game/model/vo/Pays.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace korvane::core {
class FrameClock;
class Logger;
} // namespace korvane::core

namespace korvane::baseGame {
struct SpecialWinApplied;
}

namespace korvane::game {
struct BalanceTweenStarted;
struct BetUpdated;
struct LinesSelectedUpdated;
struct SymbolsConfigVO;
struct WinUpdated;
} // namespace korvane::game

namespace korvane::lobby {

struct BalanceUpdated;

/// The money of the running game, of either kind: balance, bet, lines, and a play's result on its way to the balance.
class CreditModel {
public:
    CreditModel(core::Logger& logger, core::FrameClock& clock, BalanceUpdated& balanceUpdated,
                game::BetUpdated& betUpdated, game::WinUpdated& winUpdated,
                game::LinesSelectedUpdated& linesSelectedUpdated, game::BalanceTweenStarted& balanceTweenStarted,
                baseGame::SpecialWinApplied& specialWinApplied);

    /// The win that the server reported for this play, not shown yet.
    core::Money pendingWin = 0;
    /// A balance pushed during a play; the next idle applies it.
    std::optional<core::Money> pendingDeposit;
    /// A number game's power win.
    core::Money specialWin = 0;
    int maxNumberOfLines = 0;
    std::string betType; // a game::BetType
    game::SymbolPaysVO symbolPaysVO;
    std::shared_ptr<const game::SymbolsConfigVO> symbolsConfig;

    /// Forgets what the last game left behind. Raises nothing.
    void enterGame();
    /// Takes the balance of the server's init reply. Only an entry that got one hands a balance back.
    void initializeBalance(core::Money balance);
    /// Starts at the minimum bet. A step of 0 or less counts as 1.
    void initializeBetPerLineGame(core::Money minBetPerLine, core::Money maxBetPerLine, core::Money betStep);
    /// Stops the count and gives the balance for `LobbyBalanceModel::takeOver`: the deposit, else the target of an
    /// unfinished count, else the balance. A reply whose balance no count has begun to show counts as a count cut
    /// short, unless its win is staked again. Nothing without an init reply. Call it after the state model has ended,
    /// with `pendingDeposit` as it was before.
    std::optional<core::Money> leaveGame(std::optional<core::Money> heldDeposit);
    /// Clears the pending values, wins, lines and bet limits. Raises nothing.
    void destroy();

    core::Money balance() const { return _balance; }
    /// Raises `BalanceUpdated` on a change.
    void setBalance(core::Money balance);
    BalanceUpdated& balanceUpdated() const { return _balanceUpdated; }

    int linesSelected() const { return _linesSelected; }
    /// Raises only `BetUpdated` on a change; the four operations below raise `LinesSelectedUpdated` before it.
    void setLinesSelected(int lines);
    void increaseLinesSelected();
    void decreaseLinesSelected();
    void circularLinesIncrease();
    void changeLinesSelected(int lines);

    core::Money betPerLine() const { return _betPerLine; }
    /// Raises `BetUpdated` every time.
    void setBetPerLine(core::Money bet);
    /// Never goes past the affordable maximum, and so may lower the bet.
    void increaseBetPerLine(bool toMaximum = false);
    void decreaseBetPerLine(bool toMinimum = false);
    core::Money minBetPerLine() const { return _minBetPerLine; }
    /// The largest bet that the balance covers, in whole steps down from the game's maximum; 0 when there is none.
    core::Money maxBetPerLine() const;
    core::Money totalBet() const { return overAllLines(_betPerLine); }
    core::Money minTotalBet() const { return overAllLines(_minBetPerLine); }
    core::Money maxTotalBet() const { return overAllLines(maxBetPerLine()); }
    game::BetVO betVO() const { return {.betPerLine = _betPerLine, .totalBet = totalBet()}; }

    /// The win on display.
    core::Money win() const { return _win; }
    /// Raises `WinUpdated` on a change.
    void setWin(core::Money win);
    /// The win that the last count moved into the balance.
    core::Money lastWin() const { return _lastWin; }
    core::Money pendingBalance() const { return _pendingBalance; }

    /// Takes the total bet from the balance.
    void betCurrent();
    /// Gives the balance back what the last `betCurrent` took, once: the server refused the round it paid for.
    void refundStake();
    /// Notes the win and the new balance that the server reported.
    void creditsWon(core::Money won, core::Money balance);
    /// Notes a round's reply, which is newer than any balance pushed before it; `credits` leave out the play's
    /// `totalWin`. A series of free rounds keeps its win until its last round, so the reply's balance is the player's
    /// only then, but its credits are at once: the next idle shows what was deposited meanwhile.
    void roundReplied(core::Money won, core::Money credits, core::Money totalWin,
                      const std::optional<game::FreeSpinReportVO>& freeRound);
    /// The last reply's balance is not the player's: a gamble stakes its win, a series of free rounds keeps it, or a
    /// newer balance was pushed.
    void dropReplyBalance() { _unshownBalance.reset(); }
    /// Shows the open win of a resumed round, which the balance is yet to take in.
    void showResumedWin(core::Money win);
    void applyPendingWin();
    void applySpecialWin();
    void clearPendingBalance();
    /// Moves the win into the balance, at once or by a count. `callback` runs after the count, or at once when the
    /// balance is the pending one already.
    void applyPendingBalance(bool tween = false, double seconds = 0, std::function<void()> callback = {});

private:
    core::Money overAllLines(core::Money perLine) const;
    void countToPendingBalance(double seconds, std::function<void()> callback);
    void clearPlay();

    core::Logger& _logger;
    core::FrameClock& _clock;
    BalanceUpdated& _balanceUpdated;
    game::BetUpdated& _betUpdated;
    game::WinUpdated& _winUpdated;
    game::LinesSelectedUpdated& _linesSelectedUpdated;
    game::BalanceTweenStarted& _balanceTweenStarted;
    baseGame::SpecialWinApplied& _specialWinApplied;

    core::Money _balance = 0;
    core::Money _betPerLine = 0;
    core::Money _minBetPerLine = 0;
    core::Money _maxBetPerLine = 0;
    core::Money _betStep = 1;
    core::Money _win = 0;
    core::Money _lastWin = 0;
    core::Money _pendingBalance = 0;
    int _linesSelected = 1;
    bool _balanceInitialized = false;
    /// Outlives a purge of the clock, which is how a teardown learns where the count was going.
    std::optional<core::Money> _countTarget;
    /// The balance of the last reply, with its win, until a count or a set has taken it up.
    std::optional<core::Money> _unshownBalance;
    /// What the last bet took, until it is given back.
    core::Money _stake = 0;
    /// The running count, the whole win that it moves, and what runs after it.
    core::Subscription _count;
    core::Money _countedWin = 0;
    bool _countStepped = false;
    std::function<void()> _afterCount;
    core::Scope _counts;
};

} // namespace korvane::lobby
