/*
 * Takes a running game down and brings the player back to the lobby. The exit click, an abort and
 * a log-out on error all go through DestroyGameCommand, which hands over to the teardown of the
 * game's kind. The last three commands are the steps that both kinds share: play stops and the
 * balance moves to the lobby, the session closes, and the current game is given up. Whatever is
 * needed from the game afterwards therefore has to be read before the teardown starts.
 */
#include "game/command/Teardown.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "bingoGame/command/Session.hpp"
#include "core/Clock.hpp"
#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "core/ScopeExit.hpp"
#include "core/Text.hpp"
#include "game/command/GameAssets.hpp"
#include "game/command/Idle.hpp"
#include "game/command/SlotSession.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/GameTokenModel.hpp"
#include "game/model/TeardownModel.hpp"
#include "game/service/GameExitService.hpp"
#include "game/service/TargetCodeService.hpp"
#include "lobby/command/GamePacks.hpp"
#include "lobby/command/Guards.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/EventRecords.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/service/SoundService.hpp"
#include "net/command/Logout.hpp"
#include "net/model/vo/Session.hpp"
#include "social/command/Friends.hpp"
#include "social/model/FacebookModel.hpp"

namespace korvane::game {

void DestroyGameCommand::execute() const {
    if (teardown.running || !gameManager.currentGame())
        return;
    teardown.running = true;
    // Resets the flag on every way out, an exception included. Otherwise one failed teardown would
    // block all later ones.
    const core::ScopeExit finished([this] { teardown.running = false; });

    // The scores go out while the credit model still holds the game's balance, which
    // StopPlayCommand hands over later.
    if (facebook.sessionOpened) {
        commands.execute<social::UpdateFacebookScoresCommand, lobby::HasPublishActionPermissionGuard>(
            net::BalanceVO{credits.balance()});
    }
    // Were it left, the next tap would enter it again rather than offer its download.
    const bool packUnusable = state && state->packUnusable;
    // Filled in now, like the flag above: the teardown unbinds the state model and ends the
    // current game, so neither could be asked when the pack is discarded.
    const lobby::GameDownloadVO pack{.gameId = gameManager.currentGame()->name};
    // Any type other than SLOT_GAME is torn down as bingo.
    if (gameManager.currentGame()->type == lobby::GameType::SLOT_GAME)
        commands.execute<DestroySlotGameCommand>(request);
    else
        commands.execute<bingoGame::DestroyBingoGameCommand>(request);
    if (packUnusable)
        commands.execute<lobby::DiscardGamePackCommand>(pack);
}

void AbortGameCommand::execute() const {
    // The fault flag only picks the log level; the teardown is the same for both.
    if (abort.fault)
        logger.error("{}", abort.reason);
    else
        logger.info("{}", abort.reason);
    if (!gameManager.currentGame())
        return;
    const bool packTakenAway = state && state->packUnusable;
    // A text given by the caller wins over the one looked up by id. It is built before the
    // teardown because the lookup needs the current game's name.
    const std::string notice = !abort.noticeText.empty()
                                   ? abort.noticeText
                                   : lobbyLocale.getMessageAboutGame(abort.notice, gameManager.currentGame()->name);
    commands.execute<DestroyGameCommand>(DestroyGameVO{.force = true, .sendExitGame = abort.sendExitGame});
    if (!packTakenAway)
        notifications.showNotificationMessage(notice);
}

void SlotGameExitClickedCommand::execute() const {
    commands.execute<DestroyGameCommand>(DestroyGameVO());
}

void LogOutOnErrorCommand::execute() const {
    logger.debug("SPIN TIMEOUT COMMAND");
    // A log-out can also come without a game. The id then stays empty and DestroyGameCommand
    // returns at once, but the log-out and the message still follow.
    const std::string gameId = gameManager.currentGame() ? gameManager.currentGame()->name : "";
    const std::string message = core::replacedFirst(lobbyLocale.getMessageAboutGame(error.messageID, gameId),
                                                    lobby::LobbyMessageWildChar::GAME_ID, gameId);

    // With sendExitGame off, CloseGameSessionCommand skips the exit call; the log-out comes right
    // after.
    commands.execute<DestroyGameCommand>(DestroyGameVO{.force = true, .sendExitGame = false});
    commands.execute<net::LogoutRequestedCommand>();
    notifications.showNotificationMessage(message);
}

void StopPlayCommand::execute() const {
    // An unforced end can pass through idle, which spends the deposit, and can start a count of the balance.
    const auto heldDeposit = credits.pendingDeposit;
    // The clock is purged on both sides of endGame: first of the work that play has left under
    // way, then of whatever the ending itself has started.
    clock.purge();
    // Without a bound state model there is nothing to end, but the balance still goes to the
    // lobby.
    if (state)
        state->endGame(request.force);
    clock.purge();
    lobbyBalance.takeOver(credits.leaveGame(heldDeposit));
}

void CloseGameSessionCommand::execute() const {
    sounds.endGameService();
    // The exit call needs the game's type, so this step has to run before ReturnToLobbyCommand
    // ends the current game.
    if (request.sendExitGame && gameManager.currentGame())
        exitService.exitGame(gameManager.currentGame()->type);
    testCodes.destroy();
    token.destroy();
    locale.destroy();
    freeSpins.destroy();
}

void ReturnToLobbyCommand::execute() const {
    injector.unbind<baseGame::IBaseGameStateModel>();
    // Auto play ends with the game, however it ended, and the lobby lets the device sleep.
    commands.execute<SetKeepAwakeCommand>();
    commands.execute<RemoveStagePreloaderCommand>();
    // From here on there is no current game, so steps that need its name or type belong above this
    // line.
    gameManager.endGame();
    loader.unloadAssets();
}

} // namespace korvane::game
