/*
 * Declares one mediator for each display interface, holding the view, the models it reads and the
 * signals it hears. The members are references, so they are bound when the mediator is created,
 * cannot be pointed elsewhere later, and must refer to objects that outlive it. Models are const
 * here: data flows from them and the signals to the view, not back. `initialize` starts that flow.
 */
#pragma once

#include "core/Mediator.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "game/signal/SessionEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "net/model/UserModel.hpp"
#include "ui/view/display/DisplayContracts.hpp"

namespace korvane::ui {

struct IDisplayCreditsMediator : core::Mediator {
    IDisplayCredits& view;
    const lobby::CurrencyChanger& changer;
    const lobby::CreditModel& credits;
    lobby::BalanceUpdated& balanceUpdated;

    void initialize();
};

struct IDisplayWinMediator : core::Mediator {
    IDisplayWin& view;
    const lobby::CurrencyChanger& changer;
    const lobby::CreditModel& credits;
    game::WinUpdated& winUpdated;

    void initialize();
};

struct IDisplayTotalBetMediator : core::Mediator {
    IDisplayTotalBet& view;
    const lobby::CurrencyChanger& changer;
    const lobby::CreditModel& credits;
    game::BetUpdated& betUpdated;

    void initialize();
};

// Has neither a model nor a signal: it only prepares the view for amounts that come by another
// way.
struct IDisplayLastWinMediator : core::Mediator {
    IDisplayLastWin& view;
    const lobby::CurrencyChanger& changer;

    void initialize();
};

struct IDisplaySelectedLinesMediator : core::Mediator {
    IDisplaySelectedLines& view;
    const lobby::CreditModel& credits;
    game::LinesSelectedUpdated& linesSelectedUpdated;

    void initialize();
};

// The first id comes from the locale model, later ones from the signal.
struct IDisplayGameIDMediator : core::Mediator {
    IDisplayGameID& view;
    const game::GameLocaleModel& locale;
    game::GameIDUpdated& gameIDUpdated;

    void initialize();
};

// No model stands behind the bar, so it shows nothing new until the first message arrives.
struct IDisplayInfoStatusBarMediator : core::Mediator {
    IDisplayInfoStatusBar& view;
    game::InfoStatusMessageUpdated& messageUpdated;

    void initialize();
};

// Can get its text from two sources: a message waiting in the model, or one signalled while the
// pop-up is already there.
struct IDisplayGamePopUpMediator : core::Mediator {
    IDisplayGamePopUp& view;
    const game::GameLocaleModel& locale;
    game::ShowGamePopUpMessage& showMessage;
    game::RemoveDisplayPopUp& removePopUp;

    void initialize();
};

// Listens to nothing: the name is read once.
struct IGameUsernameMediator : core::Mediator {
    IGameUsername& view;
    const net::UserModel& user;

    void initialize();
};

struct IDisplayLocaleMediator : core::Mediator {
    IDisplayLocale& view;
    const game::GameLocaleModel& locale;

    void initialize();
};

} // namespace korvane::ui
