#pragma once

#include "core/CommandMap.hpp"
#include "game/command/Teardown.hpp"
#include "game/signal/SessionEvents.hpp"

#include <exception>

namespace korvane::game {

/// For the mediator of a game's screen: reports the game as initialised, or ends it when `build` throws.
template <class Build>
void buildScreenOrAbort(core::CommandMap& commands, GameInitialized& initialized, Build build) {
    try {
        build();
    } catch (const std::exception& fault) {
        return commands.execute<AbortGameCommand>(AbortGameVO{
            .reason = fault.what(), .sendExitGame = false, .notice = lobby::LobbyMessageID::GAME_SCREEN_UNUSABLE});
    }
    initialized.dispatch();
}

} // namespace korvane::game
