/*
 * Declares mediators that each pair one view with the signals and models it needs, all held as
 * references. The references are bound when a mediator is made, so whatever they name has to
 * outlive it. Connections are made in `initialize`, not on construction.
 */
#pragma once

#include "bingoGame/model/BingoConfigModel.hpp"
#include "core/Mediator.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/signal/BonusEvents.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/signal/InputEvents.hpp"
#include "game/view/debug/GameDebugButton.hpp"
#include "game/view/freeSpin/FreeSpinCollectPopUp.hpp"
#include "game/view/gamble/BonusContainer.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"

/// The mediators of the views that both kinds of game use.
namespace korvane::game {

struct IBonusContainerMediator : core::Mediator {
    IBonusContainer& view;
    const lobby::CurrencyChanger& changer;
    BonusButtonClicked& buttonClicked;
    BonusItemClicked& itemClicked;
    Stream& stream;
    UpdateBonus& updateBonus;
    BonusStarted& bonusStarted;

    void initialize();
    // Cancels the view's pending enabling of its controls, so they do not come back on after the
    // mediator has gone.
    void destroy() const { view.endBonus(); }
};

// Holds the configs of both kinds of game, because the same pop-up serves either; which one
// supplies the delay is decided when `initialize` runs.
struct IFreeSpinCollectPopUpMediator : core::Mediator {
    IFreeSpinCollectPopUp& view;
    const lobby::CreditModel& credits;
    const lobby::CurrencyChanger& changer;
    const SlotConfigModel& slotConfig;
    const bingoGame::BingoConfigModel& bingoConfig;
    FreeSpinPopUpAnimationFinished& finished;

    void initialize();

private:
    double popUpDelay() const;
};

struct IGameDebugButtonMediator : core::Mediator {
    IGameDebugButton& view;
    GameDebugButtonClicked& clicked;

    void initialize();
};

} // namespace korvane::game
