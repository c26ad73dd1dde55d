/*
 * Declares mediators that hold nothing but references, so the views, models and signals must
 * outlive them. Listening starts in initialize(), not on construction.
 */
#pragma once

#include "core/Mediator.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/InputEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "ui/view/widget/Selectors.hpp"
#include "ui/view/widget/TriggerButton.hpp"

namespace korvane::ui {

// One type serves both the total bet and the bet per line, told apart by the view's name.
struct ISelectorBetMediator : core::Mediator {
    ISelectorBet& view;
    const lobby::CreditModel& credits;
    game::BetUpdated& betUpdated;

    void initialize();
};

struct IBetPerLineMediator : core::Mediator {
    IBetPerLine& view;
    const lobby::CreditModel& credits;
    game::BetUpdated& betUpdated;

    void initialize();
};

// The locale is not const, unlike the credits above, because a trigger writes the chosen locale
// back.
struct ILanguageTriggerButtonMediator : core::Mediator {
    ILanguageTriggerButton& view;
    lobby::LobbyLocaleModel& locale;

    void initialize();
};

struct IPayLineHolderBetPerLineMediator : core::Mediator {
    IPayLineHolderBetPerLine& view;
    game::RequestPayLineDisplay& requestPayLineDisplay;

    void initialize();
};

struct IPayLineHolderLineNumberMediator : core::Mediator {
    IPayLineHolderLineNumber& view;
    game::LinesClicked& linesClicked;

    void initialize();
};

} // namespace korvane::ui
