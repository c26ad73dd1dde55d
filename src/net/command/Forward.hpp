#pragma once

// What the session's commands are made of, declared only, so that running one of them costs a caller no further header.

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::engine {
class Engine;
}

namespace korvane::baseGame {
class IBaseGameStateModel;
}

namespace korvane::game {
class BonusModel;
class FreeSpinModel;
class GameLocaleModel;
struct NoMoreCredits;
} // namespace korvane::game

namespace korvane::lobby {
class CreditModel;
class GameListModel;
class GameManagerModel;
class IApplicationService;
class ILobbySoundService;
class LobbyBalanceModel;
class LobbyLocaleModel;
class LobbyModel;
class LobbyScreenManagerModel;
class LobbyStateModel;
class NotificationModel;
struct FacebookLoginRequested;
struct GameChosen;
struct GameDownloadRequested;
struct LoginEnabled;
struct LoginRequested;
struct LogoutRequested;
struct UpdateFacebookModelWithSocialData;
} // namespace korvane::lobby

namespace korvane::net {
class DeviceModel;
class IBalanceSocketService;
class ICashierService;
class IDeviceInfoService;
class IHelloSocketService;
class ILoginService;
class ILogoutService;
class IMessageService;
class INetworkInfoService;
class IServerRequestedActionsService;
class ISocketConnectionService;
class ISocketService;
class UserModel;
struct PanicModel;
} // namespace korvane::net
