/*
 * Connects the signals and models of a round to the screen, the grid, the strip and the pay table,
 * and passes what these views report back out as signals. The mediators of the three number views
 * configure their view first, then listen, and at the end show a draw that the models already
 * hold. Listener priorities matter: `FIRST` runs ahead of the screen's idle handling, which itself
 * runs ahead of the commands.
 */
#include "bingoGame/view/Mediators.hpp"

#include "baseGame/signal/Events.hpp"
#include "bingoGame/model/BingoConfigModel.hpp"
#include "bingoGame/model/BingoGameStateModel.hpp"
#include "bingoGame/model/BingoNumberModel.hpp"
#include "bingoGame/model/BingoNumberPayModel.hpp"
#include "bingoGame/signal/Events.hpp"
#include "bingoGame/view/BingoGame.hpp"
#include "bingoGame/view/NumberPay.hpp"
#include "bingoGame/view/NumberResult.hpp"
#include "bingoGame/view/NumberSelect.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "game/signal/SessionEvents.hpp"
#include "game/signal/StateEvents.hpp"
#include "game/view/ScreenMediatorSteps.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "net/model/UserModel.hpp"

namespace korvane::bingoGame {

namespace {

/// Before the event's command and its guards, and before the screen.
constexpr core::Priority FIRST{core::BEFORE_COMMANDS.value + 1};

} // namespace

void IBingoGameMediator::initialize() {
    // Set ahead of the listeners, because the view reads it when `initializeGame` has the screen
    // built.
    view.loginType = user.loginType;
    listen(initializeGame, [this] { buildScreen(); });
    // Before the idle's command, which locks the screen again when the balance covers no bet.
    listen(
        idle, [this] { showIdle(); }, core::BEFORE_COMMANDS);
    started.add(scope, &view, &IBingoGame::bingoGameStarted);
    listen(noMoreCredits, [this](const game::NoMoreCreditsVO& credits) { view.noMoreCredits(credits.noMoreCredits); });
    autoPlayChanged.add(scope, &view, &IBingoGame::autoPlayChanged);
    freeSpinResumed.add(scope, &view, &IBingoGame::freeSpinResumed);
    freeSpinUpdated.add(scope, &view, &IBingoGame::freeSpinUpdated);
    displayGamePopUp.add(scope, &view, &IBingoGame::displayGamePopUp);
    listen(showFreeSpinPopUp, [this] {
        // With no pop-up on show there is none to be closed, so its end is reported at once.
        if (!view.showFreeSpinPopUp())
            popUpFinished.dispatch();
    });

    relay(view.bingoExitClicked, exitClicked);
    relay(view.bingoStartClicked, startClicked);
    relay(view.betClicked, betClicked);
    relay(view.autoPlayClicked, autoPlayClicked);
    relay(view.numbersErased, numbersErased);
    relay(view.allNumberStateUpdatedOnNumberAvailable, drawShown);
}

void IBingoGameMediator::destroy() const {
    view.destroy();
}

void IBingoGameMediator::buildScreen() const {
    // The asset manager and the layout are dereferenced only when the building runs, and without a
    // test, so both must be set by then.
    game::buildScreenOrRefusePack(commands, gameInitialized,
                                  [this] { view.initialize(*gameManager.assetManager, *config.uiConfig); });
}

// In such a nested start the view can hear of the round before it hears of the idle. The idle
// would then leave the controls open during the round, and the second call locks them again.
void IBingoGameMediator::showIdle() const {
    view.bingoGameIdle();
    // Should a listener ahead of the screen have begun the next round already, the screen follows it.
    if (state && state->state() == BingoGameState::GAME_STARTED)
        view.bingoGameStarted();
}

void INumberSelectMediator::initialize() {
    // `value()` throws for a missing configuration, so both must be in the models before this
    // mediator starts.
    view.initialize(numbers.numberSelectConfig.value(), config.serverConfig.value());
    // The screen has the last word on whether the grid takes touches.
    idle.add(scope, &view, &INumberSelect::gameIdle, FIRST);
    // The start's guard judges this copy.
    listen(
        startClicked, [this] { numbers.selectedNumbers = view.selectedNumbers(); }, FIRST);
    // The grid is given the model's copy of the picks, or an empty selection when there is none.
    listen(started, [this] { view.gameStarted(numbers.selectedNumbers.value_or(SelectedNumberVO{})); });
    listen(displaying, [this] { view.displayNumbers(numbers.drawResult.value()); });
    numberLanded.add(scope, &view, &INumberSelect::updateNumber);
    freeSpinUpdated.add(scope, &view, &INumberSelect::freeSpinUpdated);
    relay(view.selectedNumbersCountChanged, countChanged);
    relay(view.quickTipClicked, quickTipClicked);

    // The listener above hears only later changes, so a free series that is already running is
    // passed on here, before any picks are restored.
    view.freeSpinUpdated({.active = freeSpins.active()});
    if (numbers.selectedNumbers && numbers.wonNumbers)
        view.setSelectedNumbers(*numbers.selectedNumbers, *numbers.wonNumbers);
}

void INumberSelectMediator::destroy() const {
    view.destroy();
}

void INumberResultMediator::initialize() {
    view.initialize(numbers.numberResultConfig.value(), config.serverConfig.value());
    listen(displaying, [this] { showDraw(false); });
    idle.add(scope, &view, &INumberResult::gameIdle);
    started.add(scope, &view, &INumberResult::gameStarted);
    relay(view.oneNumberResultComplete, numberLanded);
    relay(view.powerSignal, powerStarted);

    // A draw that is already in the models is shown straight away and silently, while one
    // announced by `displaying` is shown with `silent` off.
    if (numbers.drawResult && numbers.wonNumbers)
        showDraw(true);
}

void INumberResultMediator::destroy() const {
    view.destroy();
}

// Gathers all that the strip needs from the models at the time of the call. The draw and its hits
// must be set, or `value()` throws; the lowest paying hit count is looked up for the current
// number of picks.
void INumberResultMediator::showDraw(bool silent) const {
    view.displayNumbers({.draw = numbers.drawResult.value(),
                         .hits = numbers.wonNumbers.value(),
                         .picks = numbers.selectedNumbersCount,
                         .lowestPayingHits = pays.minimumWinCountForSelectedNumbers(numbers.selectedNumbersCount),
                         .freeRoundsPlayed = freeSpins.played(),
                         .silent = silent});
}

void INumberPayMediator::initialize() {
    view.initialize(pays.payConfig.value(), config.serverConfig.value(), changer);
    updatePays.add(scope, &view, &INumberPay::updateBingoPays);
    betUpdated.add(scope, &view, &INumberPay::betUpdated);
    numberLanded.add(scope, &view, &INumberPay::oneNumberDisplayComplete);
    idle.add(scope, &view, &INumberPay::gameIdle);
    started.add(scope, &view, &INumberPay::gameStarted);

    if (numbers.selectedNumbers && numbers.wonNumbers) {
        // The pick count goes first, because the pays depend on it. With five picks of which three
        // were drawn, the model is told 5, and then the view marks the pay for 3 hits.
        pays.selectedCountChanged(numbers.selectedNumbers->selectedCount(), credits.totalBet());
        view.setPayAsWin(numbers.wonNumbers->count());
    }
}

void INumberPayMediator::destroy() const {
    view.destroy();
}

} // namespace korvane::bingoGame
