#pragma once

#include "simulator/World.hpp"

namespace korvane::test::simulator {

/// When a game starts to count a win into the balance, the win on its screen is the one that the server paid last: of
/// the round, of the series of free rounds so far, or what the gamble made of it. The pop-up that ends a series of
/// free rounds counts up to what the series paid in all.
class WinCheck {
public:
    explicit WinCheck(World& world);

private:
    void listenToClient();
    void onReply(const Json& reply);
    void onCount();
    void onSeriesCollected();

    World& _world;
    std::optional<core::Money> _paid;
    /// What the free rounds of this visit's series have paid so far, as their last reply said.
    std::optional<core::Money> _seriesPaid;
    bool _pushed = false;
    core::Scope _scope;
};

} // namespace korvane::test::simulator
