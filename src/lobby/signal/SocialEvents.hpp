#pragma once

#include "core/Signal.hpp"
#include "platform/store/Purchase.hpp"
#include "social/model/vo/Facebook.hpp"
#include "social/model/vo/Product.hpp"
#include "social/model/vo/SocialData.hpp"

namespace korvane::lobby {

/// The social login opened, was found disabled, or was closed at logout.
struct FacebookSessionOpened : core::Signal<social::FacebookSessionOpenedVO> {};
struct FacebookLoginDataReceived : core::Signal<social::FacebookAPILoginResponseVO> {};
struct FacebookPermissionsDataReceived : core::Signal<social::FacebookPermissionsVOs> {};
struct FacebookFriendsDataReceived : core::Signal<social::FacebookFriendVOs> {};
struct FacebookInviteFriendsDataReceived : core::Signal<social::FacebookInviteFriendsVO> {};
struct FacebookShareOnWallDataReceived : core::Signal<social::FacebookShareOnWallVO> {};
struct FriendsUpdated : core::Signal<social::SharedFriends> {};

struct UpdateFacebookModelWithSocialData : core::Signal<social::SocialDataVO> {};
struct UpdateFacebookModelWithScoresData : core::Signal<social::FacebookScoresVO> {};
/// The server credited a social action or a purchase.
struct SocialCreditObjectReceived : core::Signal<social::SocialCreditVO> {};

struct ShowPopUpFreeCoinsClicked : core::Signal<> {};
struct InviteFriendsClicked : core::Signal<> {};
struct ShareOnWallClicked : core::Signal<> {};
struct CollectBonusClicked : core::Signal<> {};
struct LikeUsClicked : core::Signal<> {};
struct ScoreBoardClicked : core::Signal<> {};

struct BuyCreditClicked : core::Signal<> {};
struct RestoreInAppPurchaseClicked : core::Signal<> {};
struct InAppBillingSetupSuccess : core::Signal<> {};
struct InAppBillingProductsLoaded : core::Signal<> {};
struct InAppPurchaseRequested : core::Signal<social::ProductDataVO> {};
/// The store reports a purchase as paid; the server has yet to credit it.
struct InAppBillingPurchaseFinished : core::Signal<platform::Purchase> {};

} // namespace korvane::lobby
