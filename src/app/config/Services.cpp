/*
 * Registers the services behind their interfaces and connects the two asset loaders to the events
 * that report their progress and completion. Most are plain singletons; the eager ones are built
 * without waiting for someone to ask for them. The block that calls get in the middle is different
 * from the rest, since it uses objects at once and so depends on what has been registered before
 * it.
 */
#include "app/config/AppConfig.hpp"
#include "core/Injector.hpp"
#include "game/service/BonusService.hpp"
#include "game/service/GameChannel.hpp"
#include "game/service/GameExitService.hpp"
#include "game/service/GameInitService.hpp"
#include "game/service/SpinService.hpp"
#include "game/service/TargetCodeService.hpp"
#include "game/signal/SessionEvents.hpp"
#include "lobby/preloader/Preloader.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "lobby/service/DeviceServices.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/service/SoundService.hpp"
#include "lobby/service/StageListenerService.hpp"
#include "lobby/service/ZipUtilService.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "net/service/Cashier.hpp"
#include "net/service/Connectivity.hpp"
#include "net/service/DeviceInfoService.hpp"
#include "net/service/HTTPWebService.hpp"
#include "net/service/HelloSocketService.hpp"
#include "net/service/LoggerReportService.hpp"
#include "net/service/LoginService.hpp"
#include "net/service/Pushes.hpp"
#include "net/service/SocketService.hpp"
#include "social/service/FacebookService.hpp"
#include "social/service/InAppBillingService.hpp"
#include "social/service/SocialService.hpp"

namespace korvane::app {

void AppConfig::mapServices() const {
    using namespace game;
    using namespace lobby;
    using namespace net;

    injector.singleton<ISocketService, SocketService>();
    // Eager suits a service that has to be at work even if no other object injects it; turning
    // such an entry into a plain singleton would leave it unbuilt until first asked for.
    injector.eager<ILoggerReportService, LoggerReportService>();
    injector.singleton<IHTTPWebService, HTTPWebService>();
    injector.singleton<ILoginService, LoginService>();
    injector.singleton<ILogoutService, LogoutService>();
    // SoundService is registered twice, here for the lobby and below as IGameSoundService, so a
    // change to the class affects both.
    injector.singleton<ILobbySoundService, SoundService>();
    injector.eager<ISocketConnectionService, SocketConnectionService>();
    injector.singleton<IDeviceInfoService, MobileDeviceInfoService>();
    injector.singleton<IGameSoundService, SoundService>();
    // The same class serves two roles, and each gets its own completion event further down. With
    // one loader for both, lobby and game loads would compete for a single target.
    injector.eager<ILobbyLoaderService, LoaderService>();
    injector.eager<IGameLoaderService, LoaderService>();
    injector.eager<IBalanceSocketService, BalanceSocketService>();
    injector.eager<IHelloSocketService, HelloSocketService>();
    injector.eager<IServerRequestedActionsService, ServerRequestedActionsService>();
    injector.eager<IMessageService, MessageService>();
    injector.singleton<ICashierService, RequestCashierPinService>();
    injector.singleton<IGetAppVersionService, GetAppVersionService>();
    injector.singleton<IWebsiteService, WebsiteService>();
    injector.singleton<StageListenerService>();
    injector.singleton<INetworkInfoService, NetworkInfoService>();
    injector.singleton<IApplicationService, ApplicationService>();
    injector.singleton<IZipUtilService, ZipUtilService>();
    injector.singleton<IApplicationRaterService, ApplicationRaterService>();
    injector.eager<social::IFacebookService, social::FacebookService>();
    // This and the next two are keyed by their own class, with no interface, so those who inject
    // them name the class itself.
    injector.eager<social::InAppBillingService>();
    injector.eager<social::SocialService>();
    injector.eager<social::SendToServerDebugService>();

    // Taken by reference so that both loaders and the preloader get the very event object that
    // listeners are injected with. It is a singleton from declareEvents.
    auto& loadingProgress = injector.get<LobbyAssetLoadingProgress>();
    injector.get<ILobbyLoaderService>().reportTo(injector.get<LobbyAssetsLoaded>(), loadingProgress);
    injector.get<Preloader>().onLoadProgress(loadingProgress);
    // Game loading ends in GameAssetsLoaded, which mapSlotCommands binds to a guarded command,
    // while the lobby loader above ends in LobbyAssetsLoaded. Progress goes to the same event for
    // both.
    injector.get<IGameLoaderService>().reportTo(injector.get<GameAssetsLoaded>(), loadingProgress);

    injector.singleton<GameChannel>();
    injector.singleton<IGameInitService, GameInitService>();
    injector.eager<IGameExitService, GameExitService>();
    injector.singleton<ISpinService, SpinService>();
    injector.singleton<IBonusService, BonusService>();
    injector.singleton<ITargetService, TargetCodeService>();
}

} // namespace korvane::app
