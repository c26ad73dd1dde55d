#pragma once

#include "simulator/World.hpp"

#include <optional>
#include <string>

namespace korvane::test::simulator {

/// While auto play is on, its button stops it: it shows, is enabled, and a touch on it reaches it. Auto play stakes
/// round after round, so a stop that does not respond takes the player's credit. A box or the pay table may lie over
/// it for a while; the game's own screen may not take its touches away.
class ControlCheck {
public:
    explicit ControlCheck(World& world);

private:
    void onFrame();
    bool autoPlays();
    bool stopResponds();

    void fail();

    World& _world;
    double _lookedAt = 0;
    /// The state that the stop was last looked for in.
    std::string _state;
    std::optional<double> _deadSince;
    core::Scope _scope;
};

} // namespace korvane::test::simulator
