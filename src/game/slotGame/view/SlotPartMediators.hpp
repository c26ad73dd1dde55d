/*
 * Declares one mediator for each small view, holding references to the view, the models that feed
 * it and the signals it follows. None of these is owned, so they must outlive the mediator.
 * initialize() fills the view, and destroy() is added where the view has to be told of the end.
 */
#pragma once

#include "core/Logger.hpp"
#include "core/Mediator.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/PayLineModel.hpp"
#include "game/model/TargetCodeModel.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "game/slotGame/view/debug/GameDebugWindow.hpp"
#include "game/slotGame/view/freeSpin/ExtraScatterViews.hpp"
#include "game/slotGame/view/payLine/PayLines.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "game/slotGame/view/payTable/InfoSymbol.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"

/// The mediators of the smaller views on a slot game's screen.
namespace korvane::game {

struct IPayLinesMediator : core::Mediator {
    IPayLines& view;
    const lobby::GameManagerModel& gameManager;
    const PayLineModel& payLines;
    WinLineBoxManager& boxes;
    DisplayPayLine& displayPayLine;
    PayLinesEnded& payLinesEnded;
    TerminatePayLine& terminatePayLine;

    void initialize();
};

// The view's name must match a symbol in the credits' pay data; the logger is there for the case
// that it does not.
struct IInfoSymbolMediator : core::Mediator {
    IInfoSymbol& view;
    core::Logger& logger;
    const lobby::CreditModel& credits;
    const lobby::CurrencyChanger& changer;
    BetUpdated& betUpdated;

    void initialize();
};

struct ISpecialSymbolPopUpMediator : core::Mediator {
    ISpecialSymbolPopUp& view;
    const FreeSpinModel& freeSpins;
    StopExtraScatterPopUpSequence& stopSequence;

    void initialize();
};

// Follows no signal: the special symbol is handed over once, at the start, and only if it is known
// by then.
struct IExtraScatterHolderMediator : core::Mediator {
    IExtraScatterHolder& view;
    const FreeSpinModel& freeSpins;

    void initialize() const;
    void destroy() const { view.uninit(); }
};

// The way back from the window: the numbers chosen in it go into testCodes, while payLines
// supplies the wins it lists.
struct IGameDebugWindowMediator : core::Mediator {
    IGameDebugWindow& view;
    const PayLineModel& payLines;
    TargetCodeModel& testCodes;

    void initialize();
    void destroy() const { view.unInitialize(); }
};

} // namespace korvane::game
