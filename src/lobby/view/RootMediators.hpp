/*
 * Declares the mediators of the root view and the game container. Each holds references to its
 * view and to the signals it listens to.
 */
#pragma once

#include "core/Mediator.hpp"
#include "lobby/view/GameContainer.hpp"
#include "lobby/view/Lobby.hpp"

namespace korvane::lobby {

// Declarations suffice here, since the mediators hold mere references; the code that uses these
// types needs their full definitions.
class LobbyModel;
struct GameDestroyed;
struct InitializeViews;
struct ShowNotification;
struct ShowScreen;
struct StartGame;

struct ILobbyMediator : core::Mediator {
    ILobby& view;
    InitializeViews& initializeViews;
    const LobbyModel& lobby;

    void initialize();
};

struct IScreenManagerMediator : core::Mediator {
    IScreenManagerView& view;
    ShowNotification& showNotification;
    ShowScreen& showScreen;

    void initialize();
};

struct IGameContainerMediator : core::Mediator {
    IGameContainer& view;
    StartGame& startGame;
    GameDestroyed& gameDestroyed;

    void initialize();
};

} // namespace korvane::lobby
