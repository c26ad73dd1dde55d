/*
 * Declares the two mediators between a slot game's screen and the rest of the application. One
 * drives the screen from models and signals, the other passes the player's input outward. Both
 * hold references, so the view, models and signals must outlive them.
 */
#pragma once

#include "core/CommandMap.hpp"
#include "core/Mediator.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/signal/BonusEvents.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "game/signal/SessionEvents.hpp"
#include "game/signal/StateEvents.hpp"
#include "game/slotGame/view/SlotGame.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "net/model/UserModel.hpp"

namespace korvane::baseGame {
// Naming the class is enough here, as the mediator holds it only through core::Lazy; the source
// file includes the full definition.
class IBaseGameStateModel;
}

namespace korvane::game {

struct ISlotGameMediator : core::Mediator {
    ISlotGame& view;
    // The models are read when a signal arrives, not when the mediator is made, so their contents
    // may be filled in between.
    const SlotConfigModel& config;
    const FreeSpinModel& freeSpins;
    const lobby::GameManagerModel& gameManager;
    const net::UserModel& user;
    WinLineBoxManager& boxes;
    core::CommandMap& commands;
    // Tested before use, since the idle handler must also work when there is no state model.
    core::Lazy<baseGame::IBaseGameStateModel> state;

    InitializeGame& initializeGame;
    GameInitialized& gameInitialized;

    GameIdle& gameIdle;
    GameStarted& gameStarted;
    PayLinesStarted& payLinesStarted;
    AskForGamble& askForGamble;
    GambleDelayExpired& gambleDelayExpired;
    StartBonus& startBonus;
    GameEnded& gameEnded;
    baseGame::AutoPlayChanged& autoPlayChanged;
    NoMoreCredits& noMoreCredits;

    FreeSpinActive& freeSpinActive;
    FreeSpinResumed& freeSpinResumed;
    DisplayGamePopUp& displayGamePopUp;
    ShowExtraScatterPopUp& showExtraScatterPopUp;
    ShowFreeSpinPopUp& showFreeSpinPopUp;
    // Unlike its neighbours, this signal is dispatched by the mediator, when the view has no
    // free-spin pop-up to show.
    FreeSpinPopUpAnimationFinished& freeSpinPopUpFinished;
    FreeSpinBackgroundUpdated& backgroundUpdated;

    void initialize();
    void destroy() const { view.destroy(); }

private:
    void buildScreen() const;
    void showIdle() const;
    void followRound();
    void followFreeSpins();
};

/// Passes on what the player asks of the screen.
struct SlotInputMediator : core::Mediator {
    // ISlotGame derives from SlotInput, so one screen object can serve as the view of both
    // mediators.
    SlotInput& view;
    StartClicked& startClicked;
    CollectClicked& collectClicked;
    baseGame::AutoPlayClicked& autoPlayClicked;
    ExitClicked& exitClicked;
    GambleClicked& gambleClicked;
    BetClicked& betClicked;
    LinesClicked& linesClicked;
    MaxBetClicked& maxBetClicked;
    GameSoundChanged& soundChanged;

    void initialize();
};

} // namespace korvane::game
