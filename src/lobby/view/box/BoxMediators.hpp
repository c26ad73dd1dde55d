/*
 * Declares the mediators that couple the boxes and the cashier button to the lobby's models and
 * signals. A mediator holds its view, models and signals by reference, so it owns none of them and
 * they must outlive its use of them. `initialize` does the wiring, and the two that declare
 * `destroy` pass it on to their view.
 */
#pragma once

#include "core/Mediator.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/signal/Events.hpp"
#include "lobby/view/box/PopUpBoxes.hpp"
#include "net/model/DeviceModel.hpp"

namespace korvane::lobby {

/// Every box has this mediator before its own, which therefore finds the box built.
struct INotificationBoxMediator : core::Mediator {
    // The boxes inherit `INotification` virtually, so a box has a single such base and converts to
    // this reference without ambiguity.
    INotification& view;
    ShowNotification& showNotification;
    NotificationButtonClicked& buttonClicked;
    const LobbyModel& lobby;
    core::Logger& logger;

    void initialize();
    void destroy() const { view.destroy(); }
};

using INotificationMediator = INotificationBoxMediator;

struct IInfoBoxMediator : core::Mediator {
    IInfoBox& view;
    const net::DeviceModel& device;
    SupportClicked& supportClicked;
    TermOfServiceClicked& termsClicked;
    PrivacyPolicyClicked& privacyPolicyClicked;

    void initialize();
};

struct ISettingsBoxMediator : core::Mediator {
    ISettingsBox& view;
    LogoutRequested& logoutRequested;
    RestoreInAppPurchaseClicked& restoreClicked;

    void initialize();
};

struct IGameDownloadConfirmBoxMediator : core::Mediator {
    IGameDownloadConfirmBox& view;
    const GameListModel& gameList;
    const GameManagerModel& gameManager;
    GameDownloadConfirmed& downloadConfirmed;
    ShowNotification& showNotification;

    void initialize();
    // The picture belongs to one showing. The box keeps the layer it was built from, so a later
    // `setGameDownloadVO` can build the next one.
    void destroy() const { view.cleanUp(); }
};

/// An alternative for the download box, which leaves it open after the confirmation. It is not mapped.
struct IDownloadBoxMediator : core::Mediator {
    IGameDownloadConfirmBox& view;
    const GameListModel& gameList;
    GameDownloadConfirmed& downloadConfirmed;

    void initialize();
};

struct ICashierBoxMediator : core::Mediator {
    ICashierBox& view;
    CashierPinRequested& pinRequested;
    PinReceived& pinReceived;

    void initialize();
};

struct IShowCashierButtonMediator : core::Mediator {
    IShowCashierButton& view;
    ShowCashierButtonClicked& buttonClicked;

    void initialize() { relay(view.buttonClicked, buttonClicked); }
};

} // namespace korvane::lobby
