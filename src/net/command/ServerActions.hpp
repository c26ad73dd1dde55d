#pragma once

#include "core/Injector.hpp"
#include "net/command/Forward.hpp"
#include "net/model/vo/Session.hpp"

namespace korvane::net {

/// The lobby counts to a pushed balance. A game takes it at once while it rests, and otherwise at its next idle.
struct NewBalanceReceivedCommand {
    const BalanceVO& pushed;
    lobby::CreditModel& credits;
    lobby::LobbyBalanceModel& lobbyBalance;
    const lobby::LobbyScreenManagerModel& screens;
    core::Lazy<baseGame::IBaseGameStateModel> gameState;
    const game::BonusModel& bonus;
    const game::FreeSpinModel& freeSpins;
    game::GameLocaleModel& gameLocale;
    game::NoMoreCredits& noMoreCredits;

    void execute() const;

private:
    void applyToGame() const;
    void applyToRestingGame() const;
};

/// Games switched off end the running one, with a notice. Switched on, they ask for fresh switches.
struct CanPlayGameModifiedCommand {
    const SwitcherValueVO& canPlayGame;
    core::CommandMap& commands;
    IHelloSocketService& hello;
    const lobby::LobbyStateModel& lobbyState;
    const lobby::LobbyScreenManagerModel& screens;
    const lobby::LobbyLocaleModel& locale;
    lobby::NotificationModel& notifications;

    void execute() const;
};

/// Ends the running game and the login, and tells the player why.
struct HandleLogoutRequestFromServerCommand {
    const LogoutRequestVO& request;
    core::CommandMap& commands;
    const lobby::LobbyScreenManagerModel& screens;
    const lobby::LobbyLocaleModel& locale;
    lobby::NotificationModel& notifications;

    void execute() const;
};

/// A closed casino logs the player out, falls silent and hides behind a picture or a web page until it reopens.
struct CasinoDisabledCommand {
    const SwitcherValueVO& open;
    core::CommandMap& commands;
    engine::Engine& engine;
    PanicModel& panic;
    const lobby::LobbyModel& lobbyModel;
    const lobby::LobbyScreenManagerModel& screens;
    lobby::ILobbySoundService& lobbySounds;

    void execute() const;

private:
    void close() const;
    void reopen() const;
    void putUpOverlay() const;
};

} // namespace korvane::net
