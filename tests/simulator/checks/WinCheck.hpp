#pragma once

#include "simulator/World.hpp"

namespace korvane::test::simulator {

/// When a game starts to count a win into the balance, the win on its screen is the one that the server paid last: of
/// the round, of the series of free rounds so far, or what the gamble made of it.
class WinCheck {
public:
    explicit WinCheck(World& world);

private:
    void listenToClient();
    void onReply(const Json& reply);
    void onCount();

    World& _world;
    std::optional<core::Money> _paid;
    bool _pushed = false;
    core::Scope _scope;
};

} // namespace korvane::test::simulator
