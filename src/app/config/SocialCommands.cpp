/*
 * Binds Facebook login, friends, rewards and store events to commands. Presses by the player are
 * mostly guarded by the kind of login, while data that comes back from Facebook or the store
 * mostly goes to its command unguarded. The exception is the login profile, which is checked again
 * on arrival.
 */
#include "app/config/AppConfig.hpp"
#include "core/CommandMap.hpp"
#include "lobby/command/Guards.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "lobby/signal/SocialEvents.hpp"
#include "social/command/FacebookLogin.hpp"
#include "social/command/Friends.hpp"
#include "social/command/Rewards.hpp"
#include "social/command/Store.hpp"

namespace korvane::app {

void AppConfig::mapSocialCommands() const {
    using namespace lobby;
    using namespace social;

    // Unlike guest and normal login in mapSessionCommands, this checks just that nobody is logged
    // in; a test of the connection is not made here.
    commands.map<FacebookLoginRequested, FacebookLoginRequestedCommand>().guardedBy<NoPlayerLoggedInGuard>();
    commands.map<FacebookSessionOpened, FacebookSessionOpenedCommand>();
    // The profile can come after a login of another kind has been made.
    commands.map<FacebookLoginDataReceived, FacebookLoginDataReceivedCommand>().guardedBy<NoPlayerLoggedInGuard>();
    commands.map<FacebookPermissionsDataReceived, FacebookPermissionsDataReceivedCommand>();
    commands.map<FacebookFriendsDataReceived, FacebookFriendsDataReceivedCommand>();
    commands.map<UpdateFacebookModelWithScoresData, UpdateFacebookModelWithScoresDataCommand>();
    commands.map<UpdateFacebookModelWithSocialData, UpdateFacebookModelWithSocialDataCommand>();

    // The reward presses share UserIsFacebookGuard, so a player logged in another way gets no
    // reaction from these commands.
    commands.map<ShowPopUpFreeCoinsClicked, ShowPopUpFreeCoinsClickedCommand>().guardedBy<UserIsFacebookGuard>();
    commands.map<InviteFriendsClicked, InviteFriendsClickedCommand>().guardedBy<UserIsFacebookGuard>();
    commands.map<ShareOnWallClicked, ShareOnWallClickedCommand>().guardedBy<UserIsFacebookGuard>();
    commands.map<FacebookInviteFriendsDataReceived, FacebookInviteFriendsDataReceivedCommand>();
    commands.map<FacebookShareOnWallDataReceived, FacebookShareOnWallDataReceivedCommand>();
    commands.map<SocialCreditObjectReceived, SocialCreditObjectReceivedCommand>();
    commands.map<ScoreBoardClicked, ScoreBoardClickedCommand>().guardedBy<UserIsFacebookGuard>();
    commands.map<CollectBonusClicked, CollectBonusClickedCommand>().guardedBy<UserIsFacebookGuard>();
    commands.map<LikeUsClicked, LikeUsClickedCommand>().guardedBy<UserIsFacebookGuard>();

    // Buying and restoring are ruled by different guards: this one and UserIsFacebookGuard on the
    // last mapping. A player allowed to buy is not thereby allowed to restore.
    commands.map<BuyCreditClicked, BuyCreditClickedCommand>().guardedBy<UserIsNotNormalLoginGuard>();
    commands.map<InAppBillingSetupSuccess, InAppGetCreditProductsCommand>();
    commands.map<InAppBillingProductsLoaded, InAppProductsLoadedCommand>();
    // The store's box can take a press that began before a logout.
    commands.map<InAppPurchaseRequested, InAppPurchaseRequestedCommand>().guardedBy<PlayerLoggedInGuard>();
    // Unguarded, unlike the request above: a purchase that finishes after a logout still reaches
    // its command, which must cope with having no player logged in.
    commands.map<InAppBillingPurchaseFinished, InAppPurchaseFinishedCommand>();
    commands.map<RestoreInAppPurchaseClicked, RestoreInAppPurchaseCommand>().guardedBy<UserIsFacebookGuard>();
}

} // namespace korvane::app
