/*
 * Carries out what the server pushes unasked: a new balance, games switched on or off, an ordered
 * logout, and the closing or reopening of the casino. The screen in view decides how much there is
 * to undo. An ordered logout and a closing share throwOut, which ends the game and then the login.
 * PanicModel keeps the overlay from the closing until the reopening takes it down.
 */
#include "net/command/ServerActions.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "core/CommandMap.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/controls/WebView.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "game/command/Idle.hpp"
#include "game/command/Teardown.hpp"
#include "game/model/BonusModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/signal/CreditEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/LobbyScreenManagerModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/service/SoundService.hpp"
#include "net/command/Logout.hpp"
#include "net/model/PanicModel.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "net/service/HelloSocketService.hpp"

namespace korvane::net {

namespace {

using game::SlotGameState;
using lobby::GameMessageID;
using lobby::LobbyMessageID;
using lobby::LobbyScreenName;

bool inGame(const lobby::LobbyScreenManagerModel& screens) {
    return screens.currentScreen() == LobbyScreenName::GAME;
}

/// Ends the running game and the login. On the start screen there is neither.
void throwOut(core::CommandMap& commands, const lobby::LobbyScreenManagerModel& screens) {
    if (screens.currentScreen() == LobbyScreenName::LOBBY)
        return;
    // The game has to go first: the logout sets the start screen, after which inGame() would no
    // longer find a game to destroy.
    if (inGame(screens))
        commands.execute<game::DestroyGameCommand>(game::DestroyGameVO{.force = true, .sendExitGame = false});
    commands.execute<LogoutRequestedCommand>();
}

// Empties the model's pointer before disposing of the object, and does nothing for an overlay that
// was not up, so a reopening without a closing is harmless here.
void takeDown(std::shared_ptr<engine::DisplayObject>& overlay) {
    if (overlay)
        std::exchange(overlay, nullptr)->dispose();
}

} // namespace

void NewBalanceReceivedCommand::execute() const {
    // The game screen alone is not enough: without a game state there is nothing to ask whether
    // the game rests, and only the lobby takes the balance.
    if (inGame(screens) && gameState)
        applyToGame();
    lobbyBalance.tweenBalance(pushed.balance);
}

void NewBalanceReceivedCommand::applyToGame() const {
    const std::string& state = gameState->state();
    // A settled gamble is about to count to the balance of its last reply, which is older than this one.
    if (state == SlotGameState::GAME_IDLE || (state == SlotGameState::BONUS && !bonus.settled())) {
        applyToRestingGame();
    } else if (state == SlotGameState::GAME_SUSPENDED) {
        lobbyBalance.setBalance(pushed.balance);
        credits.dropReplyBalance();
        credits.setBalance(pushed.balance);
    } else {
        // In any other state the amount waits. It is a whole balance and not a difference, so a
        // later push replaces an earlier one: after 500 and then 700, 700 is left pending.
        credits.pendingDeposit = pushed.balance;
    }
}

void NewBalanceReceivedCommand::applyToRestingGame() const {
    // Read before the new balance is set, since the last branch depends on whether the old one
    // allowed a bet. Going from a highest total bet of 0 to enough credits resets the bet per line
    // to its minimum and lifts the notice; a player who could bet already keeps the chosen bet.
    const bool couldBet = credits.maxTotalBet() != 0;
    credits.dropReplyBalance();
    credits.setBalance(pushed.balance);
    // Free spins left need no stake, and a resumed series waits for the start button that this would disable.
    if (game::outOfCredits(credits, freeSpins)) {
        // As at an idle: the screen takes its stop away, so auto play ends before it.
        if (gameState->autoPlay())
            gameState->setAutoPlay(false);
        noMoreCredits.dispatch({.noMoreCredits = true});
        // A number game repeats its idle messages, which would replace this one at once.
        gameLocale.showInfo(GameMessageID::NO_CREDITS, {}, {.clear = true});
    } else if (!couldBet) {
        credits.setBetPerLine(credits.minBetPerLine());
        noMoreCredits.dispatch({.noMoreCredits = false});
        gameLocale.showInfo(GameMessageID::GAME_IDLE);
    }
}

void CanPlayGameModifiedCommand::execute() const {
    if (canPlayGame.value) {
        // Without a player the hello's reply would be dropped, so none is sent.
        if (lobbyState.playerLoggedIn)
            hello.sendHello();
        return;
    }
    if (screens.currentScreen() == LobbyScreenName::LOBBY)
        return;
    if (inGame(screens))
        commands.execute<game::DestroyGameCommand>(game::DestroyGameVO{.force = true, .sendExitGame = false});
    notifications.showNotificationMessage(locale.getMessage(LobbyMessageID::GAMES_DISABLED));
}

void HandleLogoutRequestFromServerCommand::execute() const {
    if (!request.logout)
        return;
    throwOut(commands, screens);
    // The notice is shown on the start screen too, where throwOut has nothing to end. An action
    // other than these two logs out without a word.
    if (request.action == SocketActionProperities::CAN_LOGIN)
        notifications.showNotificationMessage(locale.getMessage(LobbyMessageID::LOGIN_DISABLED));
    else if (request.action == SocketActionProperities::FORCE_LOGOUT)
        notifications.showNotificationMessage(locale.getMessage(LobbyMessageID::FORCE_LOGOUT));
}

// The logout in close() reconnects the socket, and the new connection is told of the closed casino
// again. With the overlay up and no game in view that repeat is ignored; a game entered in spite
// of the overlay is still ended.
void CasinoDisabledCommand::execute() const {
    if (open.value)
        reopen();
    else if (inGame(screens) || !panic.overlayUp())
        close();
}

void CasinoDisabledCommand::close() const {
    // An empty name means no screen has been set yet. throwOut spares only the start screen, so
    // without this test it would run a logout here.
    if (!screens.currentScreen().empty())
        throwOut(commands, screens);
    // close() also runs for a game in view while the overlay is up. A second overlay would
    // overwrite the pointer to the first, which reopen() could then no longer dispose of.
    if (!panic.overlayUp())
        putUpOverlay();
    lobbySounds.disableSounds();
}

void CasinoDisabledCommand::reopen() const {
    takeDown(panic.webView);
    takeDown(panic.image);
    engine.nativeOverlay().setVisible(true);
    // The lobby's sounds return only if they are switched on in the model, and not over a game.
    if (lobbyModel.soundActive && !inGame(screens))
        lobbySounds.enableSounds();
}

void CasinoDisabledCommand::putUpOverlay() const {
    // Without an asset manager or a texture for the picture, a web page takes its place.
    const auto texture =
        lobbyModel.assetManager ? lobbyModel.assetManager->texture(lobbyModel.emergencyImage) : nullptr;
    if (texture) {
        panic.image = engine.stage().add<engine::Image>(texture);
        engine.nativeOverlay().setVisible(false); // the password form's fields would lie over the picture
    } else {
        // The page is itself a child of the native overlay, which therefore has to stay visible
        // here.
        panic.webView = engine.nativeOverlay().add<engine::WebView>(engine, lobbyModel.getRandomWebsite());
    }
}

} // namespace korvane::net
