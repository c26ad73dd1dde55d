/*
 * Fills the store and score boxes from their models and passes requests and taps on to the shared
 * signals.
 */
#include "lobby/view/box/SocialBoxMediators.hpp"

namespace korvane::lobby {

void IInAppBillingProductBoxMediator::initialize() {
    view.setProducts(products.productsCollection());
    relay(view.inAppPurchaseRequested, purchaseRequested);
}

void IFreeCoinsBoxMediator::initialize() {
    relayTap(scope, view.inviteFriends(), inviteClicked);
    relayTap(scope, view.shareOnWall(), shareClicked);
}

void IScoreBoardBoxMediator::initialize() {
    // Must precede `addFriends`, which copies the changer into its row function.
    view.currencyChanger = currency;
    view.addFriends(facebook.friendsVOS());
    listen(friendsUpdated, [this](const social::SharedFriends& friends) { view.addFriends(friends); });
}

} // namespace korvane::lobby
