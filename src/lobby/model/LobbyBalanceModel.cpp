/*
 * Shows a balance at once or through a timed count, and both ways end in `show`. The destination
 * is kept in `_target`, apart from the value on display, so that an interrupted count can still be
 * completed.
 */
#include "lobby/model/LobbyBalanceModel.hpp"

#include "core/Clock.hpp"
#include "game/signal/CreditEvents.hpp"
#include "lobby/model/MoneyTrack.hpp"
#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::lobby {
namespace {

constexpr double COUNT_SECONDS = 1.5;

} // namespace

void LobbyBalanceModel::setBalance(core::Money balance) {
    _counts.clear();
    _target = balance;
    show(balance);
}

void LobbyBalanceModel::tweenBalance(core::Money value) {
    _tweenStarted.dispatch();
    _target = value;
    _clock.tween(_counts, {.duration = COUNT_SECONDS,
                           .tracks = {moneyTrack(_balance, value, [this](core::Money now) { show(now); })}});
}

void LobbyBalanceModel::takeOver(std::optional<core::Money> gameBalance) {
    // If a count from 100 to 250 is stopped at 180, `_target` is still 250, so 250 is shown when
    // the game hands nothing back.
    setBalance(gameBalance.value_or(_target));
}

void LobbyBalanceModel::show(core::Money balance) {
    _balance = balance;
    _updated.dispatch({balance});
}

} // namespace korvane::lobby
