#pragma once

#include "simulator/World.hpp"

namespace korvane::test::simulator {

/// Whenever the menu or a game has settled, the balance on the screen is the ledger's.
class BalanceCheck {
public:
    explicit BalanceCheck(World& world);

private:
    void onFrame();
    void compare(std::string_view display);

    World& _world;
    double _lastLook = 0;
    core::Scope _scope;
};

} // namespace korvane::test::simulator
