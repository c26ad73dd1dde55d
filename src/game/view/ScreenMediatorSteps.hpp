#pragma once

#include "core/CommandMap.hpp"
#include "game/command/GameAssets.hpp"
#include "game/model/vo/Session.hpp"
#include "game/signal/SessionEvents.hpp"

#include <exception>

namespace korvane::game {

/// For the mediator of a game's screen: reports the game as initialised, or refuses its pack when `build` throws.
/// The screen is built only from the pack and the server's game, before the player sees it and before any stake, so
/// anything that it cannot find or use there is the pack's fault.
template <class Build>
void buildScreenOrRefusePack(core::CommandMap& commands, GameInitialized& initialized, Build build) {
    try {
        build();
    } catch (const std::exception& fault) {
        return commands.execute<RefusePackCommand>(PackRefusedVO{.fault = fault.what(), .whileBuilding = true});
    }
    initialized.dispatch();
}

} // namespace korvane::game
