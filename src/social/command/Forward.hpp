#pragma once

// What the social and store commands are made of, declared only.

namespace korvane::core {
class CommandMap;
class IWallClock;
class Logger;
} // namespace korvane::core

namespace korvane::platform {
struct Purchase;
}

namespace korvane::net {
class ILoginService;
class UserModel;
struct BalanceVO;
} // namespace korvane::net

namespace korvane::lobby {
class IApplicationService;
class LobbyBalanceModel;
class LobbyLocaleModel;
class NotificationModel;
struct FacebookLoginRequested;
struct LoginEnabled;
struct NewBalanceReceived;
struct ShowNotification;
} // namespace korvane::lobby

namespace korvane::social {
class FacebookModel;
class IFacebookService;
class InAppBillingService;
class SocialService;
struct FacebookAPILoginResponseVO;
struct FacebookFriendVOs;
struct FacebookPermissionsVOs;
struct FacebookScoresVO;
struct FacebookSessionOpenedVO;
struct FacebookShareOnWallVO;
struct ProductDataVO;
struct SocialCreditVO;
struct SocialDataVO;
} // namespace korvane::social
