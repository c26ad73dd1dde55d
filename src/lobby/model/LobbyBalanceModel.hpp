#pragma once

#include "core/Record.hpp"
#include "core/Scope.hpp"

#include <optional>

namespace korvane::core {
class FrameClock;
}

namespace korvane::game {
struct BalanceTweenStarted;
}

namespace korvane::lobby {

struct LobbyBalanceUpdated;

/// The balance shown in the lobby. Every set, and every step of a count, raises `LobbyBalanceUpdated`.
class LobbyBalanceModel {
public:
    LobbyBalanceModel(core::FrameClock& clock, LobbyBalanceUpdated& updated, game::BalanceTweenStarted& tweenStarted)
        : _clock(clock), _updated(updated), _tweenStarted(tweenStarted) {}

    core::Money balance() const { return _balance; }
    /// Ends the running counts, so that none of them overwrites the new balance.
    void setBalance(core::Money balance);
    /// Counts to the value. An earlier count runs on beside it, and ends first.
    void tweenBalance(core::Money value);
    /// At a game's teardown: takes the game's balance or, without one, finishes the count that the teardown cut short.
    void takeOver(std::optional<core::Money> gameBalance);

private:
    void show(core::Money balance);

    core::FrameClock& _clock;
    LobbyBalanceUpdated& _updated;
    game::BalanceTweenStarted& _tweenStarted;
    core::Money _balance = 0;
    /// Where the latest count ends; the balance itself once that is over.
    core::Money _target = 0;
    core::Scope _counts;
};

} // namespace korvane::lobby
