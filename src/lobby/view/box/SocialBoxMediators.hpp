/*
 * Pairs the boxes of the store and the social network with the models and signals they use, all
 * held by reference and owned elsewhere.
 */
#pragma once

#include "core/Mediator.hpp"
#include "lobby/view/box/SocialBoxes.hpp"
#include "social/model/FacebookModel.hpp"
#include "social/model/InAppPurchaseProductsModel.hpp"

namespace korvane::lobby {

struct IInAppBillingProductBoxMediator : core::Mediator {
    IInAppBillingProductsBox& view;
    const social::InAppPurchaseProductsModel& products;
    InAppPurchaseRequested& purchaseRequested;

    void initialize();
    // Ends the taps that `setProducts` attached, so the priced buttons dispatch nothing until it
    // is called again.
    void destroy() const { view.destroy(); }
};

struct IFreeCoinsBoxMediator : core::Mediator {
    IFreeCoinsBox& view;
    InviteFriendsClicked& inviteClicked;
    ShareOnWallClicked& shareClicked;

    void initialize();
};

struct IScoreBoardBoxMediator : core::Mediator {
    IScoreBoardBox& view;
    const CurrencyChanger& currency;
    const social::FacebookModel& facebook;
    FriendsUpdated& friendsUpdated;

    void initialize();
};

} // namespace korvane::lobby
