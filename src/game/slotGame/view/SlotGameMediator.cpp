/*
 * Joins the slot game's screen to the application's signals. ISlotGameMediator builds the view
 * when initializeGame arrives, then turns each signal of the round and of the free spins into a
 * call on it. SlotInputMediator works the other way and relays the player's input from the view to
 * the application.
 */
#include "game/slotGame/view/SlotGameMediator.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/view/ScreenMediatorSteps.hpp"

namespace korvane::game {

void ISlotGameMediator::initialize() {
    listen(initializeGame, [this] { buildScreen(); });
    followRound();
    followFreeSpins();
}

void ISlotGameMediator::buildScreen() const {
    // Building can throw, so it is handed over as a callback. assetManager and uiConfig are
    // dereferenced inside it and must be set before initializeGame is dispatched.
    buildScreenOrRefusePack(commands, gameInitialized, [this] {
        view.initialize({.assets = *gameManager.assetManager,
                         .ui = *config.uiConfig,
                         .boxes = boxes,
                         .loginType = user.loginType,
                         .soundActive = gameManager.soundActive});
    });
}

// Without the second look at the state, the screen would stay idle while a round is running. The
// idle call still comes first, because a changed free-spin look is applied there.
void ISlotGameMediator::showIdle() const {
    view.gameIdle();
    // Should a listener ahead of the screen have begun the next round already, the screen follows it.
    if (state && state->state() == SlotGameState::GAME_STARTED)
        view.startGame();
}

void ISlotGameMediator::followRound() {
    // Before the idle's command, which locks the controls again when the balance covers no stake.
    listen(
        gameIdle, [this] { showIdle(); }, core::BEFORE_COMMANDS);
    listen(gameStarted, [this] { view.startGame(); });
    listen(payLinesStarted, [this] { view.paylinesStarted(); });
    listen(askForGamble, [this] { view.askForGamble(); });
    // An expired gamble offer closes the round on the screen just as gameEnded does, so the view
    // must bear a second call if both signals come in one round.
    listen(gambleDelayExpired, [this] { view.gameEnded(); });
    listen(startBonus, [this] { view.bonusStarted(); });
    listen(gameEnded, [this] { view.gameEnded(); });
    listen(autoPlayChanged, [this](const baseGame::AutoPlayVO& autoPlay) { view.setAutoPlay(autoPlay.active); });
    listen(noMoreCredits, [this](const NoMoreCreditsVO& credits) { view.noMoreCredits(credits.noMoreCredits); });
}

void ISlotGameMediator::followFreeSpins() {
    listen(freeSpinActive, [this](const FreeSpinActiveVO& series) { view.freeSpinActive(series.active); });
    listen(freeSpinResumed, [this] {
        // Set before the call, so the view already knows the special symbol while it resumes.
        view.extraScatter = freeSpins.extraScatter;
        view.freeSpinResumed();
    });
    listen(displayGamePopUp, [this] { view.displayGamePopUp(); });
    // Here the order is reversed: during the call the view still holds its earlier extraScatter
    // and has only the message to go by.
    listen(showExtraScatterPopUp, [this](const MessageVO& message) {
        view.showExtraScatterPopUp(message);
        view.extraScatter = freeSpins.extraScatter;
    });
    // With no pop-up to play, its end is announced at once, so that whatever waits for it can go
    // on.
    listen(showFreeSpinPopUp, [this] {
        if (!view.showFreeSpinPopUp())
            freeSpinPopUpFinished.dispatch();
    });
    relay(view.fsBackgroundUpdated, backgroundUpdated);
}

void SlotInputMediator::initialize() {
    relay(view.startClicked, startClicked);
    relay(view.collectClicked, collectClicked);
    relay(view.autoPlayClicked, autoPlayClicked);
    relay(view.exitClicked, exitClicked);
    relay(view.gambleClicked, gambleClicked);
    relay(view.betClicked, betClicked);
    relay(view.linesClicked, linesClicked);
    relay(view.maxBetClicked, maxBetClicked);
    relay(view.soundChanged, soundChanged);
}

} // namespace korvane::game
