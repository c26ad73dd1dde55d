/*
 * Keeps the balance, bet and win of a game and signals their changes to the displays. A round
 * takes its stake with betCurrent; the reply then records the new balance and win without showing
 * them, applyPendingWin shows the win, and applyPendingBalance moves the balance, at once or by a
 * count. In between, the player's real balance can differ from the shown one, so _unshownBalance
 * and then _countTarget hold it for leaveGame.
 */
#include "lobby/model/CreditModel.hpp"

#include "baseGame/signal/Events.hpp"
#include "core/Clock.hpp"
#include "core/Logger.hpp"
#include "game/signal/CreditEvents.hpp"
#include "lobby/model/MoneyTrack.hpp"
#include "lobby/signal/LobbyEvents.hpp"

#include <algorithm>

namespace korvane::lobby {

using core::Money;

CreditModel::CreditModel(core::Logger& logger, core::FrameClock& clock, BalanceUpdated& balanceUpdated,
                         game::BetUpdated& betUpdated, game::WinUpdated& winUpdated,
                         game::LinesSelectedUpdated& linesSelectedUpdated,
                         game::BalanceTweenStarted& balanceTweenStarted, baseGame::SpecialWinApplied& specialWinApplied)
    : _logger(logger), _clock(clock), _balanceUpdated(balanceUpdated), _betUpdated(betUpdated), _winUpdated(winUpdated),
      _linesSelectedUpdated(linesSelectedUpdated), _balanceTweenStarted(balanceTweenStarted),
      _specialWinApplied(specialWinApplied) {}

void CreditModel::enterGame() {
    clearPlay();
    specialWin = 0;
    // Until initializeBalance runs, leaveGame has no balance to report for this game.
    _balanceInitialized = false;
}

void CreditModel::initializeBalance(Money balance) {
    _balanceInitialized = true;
    setBalance(balance);
}

void CreditModel::initializeBetPerLineGame(Money minBetPerLine, Money maxBetPerLine, Money betStep) {
    _minBetPerLine = minBetPerLine;
    _maxBetPerLine = maxBetPerLine;
    // maxBetPerLine divides by the step, so a step of 0 or less becomes 1.
    _betStep = std::max<Money>(betStep, 1);
    setBetPerLine(minBetPerLine);
}

// Returns what the player really has: the deposit that the caller holds, else the target of a
// running count, else a credited balance not yet shown, else the shown one. Leaving while a count
// from 900 to 1000 stands at 930 gives 1000. A second call returns nothing, since the first clears
// the initialized flag.
std::optional<Money> CreditModel::leaveGame(std::optional<Money> heldDeposit) {
    // The count is stopped and its callback dropped without being run, so nothing of the old game
    // moves the balance afterwards.
    _counts.clear();
    _afterCount = {};
    const auto countTarget = std::exchange(_countTarget, std::nullopt);
    const auto unshown = std::exchange(_unshownBalance, std::nullopt);
    if (!std::exchange(_balanceInitialized, false))
        return std::nullopt;
    return heldDeposit.value_or(countTarget.value_or(unshown.value_or(_balance)));
}

void CreditModel::destroy() {
    clearPlay();
    _linesSelected = 0;
    _minBetPerLine = 0;
    _maxBetPerLine = 0;
}

// Sets the fields directly, so no display hears of it. The balance, the bet per line and the lines
// stay as they are.
void CreditModel::clearPlay() {
    _counts.clear();
    _afterCount = {};
    _countTarget.reset();
    _unshownBalance.reset();
    pendingDeposit.reset();
    _stake = 0;
    pendingWin = 0;
    _pendingBalance = 0;
    _win = 0;
    _lastWin = 0;
}

void CreditModel::setBalance(Money balance) {
    if (std::exchange(_balance, balance) != balance)
        _balanceUpdated.dispatch({.balance = balance});
}

// Takes the number as given and signals only the bet, whereas changeLinesSelected also checks the
// range and signals the lines.
void CreditModel::setLinesSelected(int lines) {
    if (std::exchange(_linesSelected, lines) != lines)
        _betUpdated.dispatch(betVO());
}

void CreditModel::increaseLinesSelected() {
    if (_linesSelected < maxNumberOfLines)
        changeLinesSelected(_linesSelected + 1);
}

void CreditModel::decreaseLinesSelected() {
    // At one line this asks for 0, which changeLinesSelected ignores.
    changeLinesSelected(_linesSelected - 1);
}

void CreditModel::circularLinesIncrease() {
    changeLinesSelected(_linesSelected < maxNumberOfLines ? _linesSelected + 1 : 1);
}

void CreditModel::changeLinesSelected(int lines) {
    if (lines == _linesSelected || lines < 1 || lines > maxNumberOfLines)
        return;
    _linesSelected = lines;
    _linesSelectedUpdated.dispatch({.linesSelected = lines});
    _betUpdated.dispatch(betVO());
}

void CreditModel::setBetPerLine(Money bet) {
    _betPerLine = bet;
    _logger.debug("betChanged to {}", bet);
    _betUpdated.dispatch(betVO());
}

void CreditModel::increaseBetPerLine(bool toMaximum) {
    if (_betPerLine == _maxBetPerLine)
        return;
    const Money affordable = maxBetPerLine();
    setBetPerLine(toMaximum ? affordable : std::min(_betPerLine + _betStep, affordable));
}

void CreditModel::decreaseBetPerLine(bool toMinimum) {
    if (_betPerLine > _minBetPerLine)
        setBetPerLine(toMinimum ? _minBetPerLine : std::max(_betPerLine - _betStep, _minBetPerLine));
}

// The highest bet per line that the balance covers, counted down from the maximum in whole steps,
// or 0 when not even the minimum is covered. With no lines selected the balance sets no limit.
Money CreditModel::maxBetPerLine() const {
    if (_balance < 0)
        return 0;
    const Money covered = _linesSelected > 0 ? _balance / _linesSelected : _maxBetPerLine;
    if (covered >= _maxBetPerLine)
        return _maxBetPerLine;
    if (covered < _minBetPerLine)
        return 0;
    // Rounded up, so that the bet lands at or below what is covered. A balance of 1000 on 20 lines
    // covers 50; from a maximum of 100 in steps of 15 that takes 4 steps down, to 40.
    const Money stepsDown = (_maxBetPerLine - covered + _betStep - 1) / _betStep;
    // The last step may pass the minimum: with a maximum of 100, a step of 30, a minimum of 20 and
    // 25 covered, 3 steps give 10, which is raised to 20 and is still covered.
    return std::max({_maxBetPerLine - stepsDown * _betStep, _minBetPerLine, Money{0}});
}

Money CreditModel::overAllLines(Money perLine) const {
    return core::boundedProduct(perLine, _linesSelected);
}

void CreditModel::setWin(Money win) {
    if (std::exchange(_win, win) != win)
        _winUpdated.dispatch({.win = win});
}

void CreditModel::betCurrent() {
    _logger.debug("BetCurrent {}", totalBet());
    _unshownBalance.reset();
    // Remembered apart from the bet, so that refundStake gives back exactly what was taken even if
    // the bet or the lines change meanwhile.
    _stake = totalBet();
    setBalance(_balance - _stake);
}

void CreditModel::refundStake() {
    _logger.debug("Stake given back {}", _stake);
    // The stake becomes 0 as it is read, so a second refund adds nothing.
    setBalance(_balance + std::exchange(_stake, 0));
}

void CreditModel::creditsWon(Money won, Money balance) {
    _pendingBalance = balance;
    _unshownBalance = balance;
    pendingWin = won;
    _logger.debug("Pending balance {}, pending win {}", balance, won);
}

void CreditModel::roundReplied(Money won, Money credits, Money totalWin,
                               const std::optional<game::FreeSpinReportVO>& freeRound) {
    // A deposit from the reply before does not outlive this one. It is set anew only while free
    // spins are left and the credits differ from the shown balance.
    pendingDeposit.reset();
    creditsWon(won, credits + totalWin);
    if (freeRound && freeRound->freeSpinLeft > 0) {
        dropReplyBalance();
        if (credits != _balance)
            pendingDeposit = credits;
    }
}

void CreditModel::showResumedWin(Money win) {
    // The shown balance is taken as not yet holding the win, so the win is added to make the
    // pending one.
    creditsWon(win, _balance + win);
    applyPendingWin();
}

void CreditModel::applyPendingWin() {
    setWin(pendingWin);
    pendingWin = 0;
}

void CreditModel::applySpecialWin() {
    setWin(specialWin);
    specialWin = 0;
    _specialWinApplied.dispatch();
}

void CreditModel::clearPendingBalance() {
    _unshownBalance.reset();
    // With both balances equal, a later applyPendingBalance finds nothing to move.
    _pendingBalance = _balance;
    pendingWin = 0;
    setWin(0);
}

void CreditModel::applyPendingBalance(bool tween, double seconds, std::function<void()> callback) {
    _unshownBalance.reset();
    // With nothing to move, the callback runs at once and the win stays on display.
    if (_balance == _pendingBalance) {
        if (callback)
            callback();
    } else if (tween) {
        countToPendingBalance(seconds, std::move(callback));
    } else {
        setBalance(_pendingBalance);
        setWin(0);
    }
}

// One tween moves both amounts: with a win of 100, the balance counts from 900 to 1000 while the
// win counts from 100 to 0.
void CreditModel::countToPendingBalance(double seconds, std::function<void()> callback) {
    _balanceTweenStarted.dispatch();
    _logger.debug("BalanceTweenStarted dispatched");
    _countTarget = _pendingBalance;
    // Read before the win is zeroed below, or the win would count from 0.
    const Money shownWin = _win;
    if (_count.active()) {
        // One count at a time: left running, the older one would go on after this one and overwrite any balance set
        // in between. This one goes on from where it was, with its win and its callback.
        _count.cancel();
        callback = [earlier = std::move(_afterCount), later = std::move(callback)] {
            if (earlier)
                earlier();
            if (later)
                later();
        };
    } else {
        // The win is zeroed silently, so that the count's first step is a change that the displays hear of.
        _countedWin = std::exchange(_win, 0);
    }
    _afterCount = std::move(callback);
    _countStepped = false;
    auto finish = [this] {
        // If the balance has ended elsewhere, the target is kept, and leaveGame still returns it.
        if (_countTarget == _balance)
            _countTarget.reset();
        _lastWin = _countedWin;
        // Emptied before the call, because the callback may start another count, which fills it
        // again.
        if (auto after = std::exchange(_afterCount, {}))
            after();
    };
    _count =
        _clock.tween(_counts, {.duration = seconds,
                               .tracks = {moneyTrack(_balance, _pendingBalance, [this](Money now) { setBalance(now); }),
                                          moneyTrack(shownWin, 0,
                                                     [this](Money now) {
                                                         // The displays hear of the first step also where it leaves the
                                                         // silent zero as it was: a frame as long as the count ends it
                                                         // there.
                                                         if (!std::exchange(_countStepped, true) && now == _win)
                                                             _winUpdated.dispatch({.win = now});
                                                         else
                                                             setWin(now);
                                                     })},
                               .onComplete = std::move(finish)});
}

} // namespace korvane::lobby
