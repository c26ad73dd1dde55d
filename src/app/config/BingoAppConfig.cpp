/*
 * Adds the number game's events, models, mediators and services to the injector, command map,
 * mediator map and event registry that the struct refers to. One call to configure runs five
 * private steps, which write into those objects and keep nothing of their own. The event types tie
 * the steps together: mapSignals gives each a command or a shared instance, and nameEvents puts it
 * under a package. BingoGameServerInitReceived and BingoStartClicked are registered as singletons
 * by AppConfig::declareEvents, so they get a command here but are not in the singleton list.
 */
#include "app/config/BingoAppConfig.hpp"

#include "bingoGame/command/Bets.hpp"
#include "bingoGame/command/Draw.hpp"
#include "bingoGame/command/Session.hpp"
#include "bingoGame/command/Start.hpp"
#include "bingoGame/model/BingoConfigModel.hpp"
#include "bingoGame/model/BingoExtraGameModel.hpp"
#include "bingoGame/model/BingoGameStateModel.hpp"
#include "bingoGame/model/BingoNumberModel.hpp"
#include "bingoGame/model/BingoNumberPayModel.hpp"
#include "bingoGame/service/RoundServices.hpp"
#include "bingoGame/signal/Events.hpp"
#include "bingoGame/view/BingoGame.hpp"
#include "bingoGame/view/Mediators.hpp"
#include "bingoGame/view/NumberPay.hpp"
#include "bingoGame/view/NumberResult.hpp"
#include "bingoGame/view/NumberSelect.hpp"
#include "core/CommandMap.hpp"
#include "core/EventRegistry.hpp"
#include "core/Logger.hpp"
#include "core/MediatorMap.hpp"

namespace korvane::app {

using namespace bingoGame;

// Can be const although it fills the tables, because const does not reach through reference
// members. The five objects referred to must therefore outlive the call.
void BingoAppConfig::configure() const {
    logger.debug("Configuring Mappings");
    mapSignals();
    nameEvents();
    mapModels();
    mapMediators();
    mapServices();
}

void BingoAppConfig::mapSignals() const {
    // None of these five has a command below. As singletons, the same event object is handed to
    // those that send it and those that listen.
    injector
        .singletons<OneNumberResultDisplayComplete, UpdateBingoPays, QuickTipClicked, NumbersErased, PowerStarted>();

    commands.map<BingoGameServerInitReceived, BingoGameServerInitReceivedCommand>();
    commands.map<BingoExitClicked, BingoExitClickedCommand>();
    // The one guarded mapping in this table: a start press that the guard turns down never reaches
    // the command. Bet and exit presses get no such check here.
    commands.map<BingoStartClicked, BingoStartClickedCommand>().guardedBy<SelectedNumbersInAvailableRangeGuard>();
    commands.map<BingoGameIdle, BingoGameIdleCommand>();
    commands.map<BingoGameSuspended, BingoGameSuspendedCommand>();
    commands.map<BingoNumbersAvailable, BingoNumbersAvailableCommand>();
    commands.map<BingoBetClicked, BingoBetClickedCommand>();
    commands.map<BingoGameStarted, BingoGameStartedCommand>();
    commands.map<BingoStartDisplayingNumbers, BingoStartDisplayingNumbersCommand>();
    commands.map<BingoWinningsDisplayComplete, WinningsDisplayCompleteCommand>();
    commands.map<BingoGameEnded, BingoGameEndedCommand>();
    commands.map<BingoStartBonus, BingoStartBonusCommand>();
    commands.map<BingoAskForGamble, BingoAskForGambleCommand>();
    commands.map<BingoBonusResumed, BingoBonusResumedCommand>();
    commands.map<AllNumberAnimationUpdatedOnNumberAvailable, AllNumberAnimationUpdatedOnNumberAvailableCommand>();
    commands.map<SelectedNumbersCountChanged, SelectedNumbersCountChangedCommand>();
}

void BingoAppConfig::nameEvents() const {
    constexpr std::string_view PACKAGE = "com.korvane.bingoGame.signal";
    // Every event that mapSignals uses is also in one of these three lists, so a new event needs
    // an entry in both methods.
    events.add<BingoGameSuspended, BingoGameIdle, BingoBonusResumed, BingoGameStarted, BingoNumbersAvailable,
               BingoStartDisplayingNumbers, BingoWinningsDisplayComplete, BingoAskForGamble, BingoStartBonus,
               BingoGameEnded>(PACKAGE);
    events.add<BingoGameServerInitReceived, BingoStartClicked, BingoExitClicked, BingoBetClicked,
               SelectedNumbersCountChanged, QuickTipClicked, NumbersErased>(PACKAGE);
    events.add<UpdateBingoPays, DrawResultAvailable, WonNumbersAvailable, OneNumberResultDisplayComplete, PowerStarted,
               AllNumberAnimationUpdatedOnNumberAvailable>(PACKAGE);
}

void BingoAppConfig::mapModels() const {
    injector.singletons<BingoExtraGameModel, BingoNumberPayModel, BingoNumberModel, BingoConfigModel>();
    // Kept out of the singleton list above because its lifetime differs: do not rely on two
    // holders seeing the same state object.
    injector.transient<IBingoGameStateModel>();
}

void BingoAppConfig::mapMediators() const {
    mediators.map<IBingoGame, IBingoGameMediator>();
    mediators.map<INumberSelect, INumberSelectMediator>();
    mediators.map<INumberResult, INumberResultMediator>();
    mediators.map<INumberPay, INumberPayMediator>();
}

void BingoAppConfig::mapServices() const {
    injector.singleton<IBingoStartGameService, BingoStartGameService>();
    injector.singleton<IBingoCollectService, BingoCollectService>();
}

} // namespace korvane::app
