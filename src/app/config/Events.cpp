#include "lobby/signal/Events.hpp"

#include "app/config/AppConfig.hpp"
#include "core/Injector.hpp"

namespace korvane::app {

void AppConfig::declareEvents() const {
    using namespace lobby;

    injector.singletons<InitializeViews, ShowNotification, ShowScreen, StartGame, GameDestroyed, BalanceUpdated,
                        DeviceTokenAvailable, LobbyBalanceUpdated, NotificationButtonClicked, HTTPServiceActive,
                        LoginEnabled, PinReceived, DepositorLoginRequested, LobbyAssetLoadingProgress, FriendsUpdated,
                        GameListChanged, GameDownloadProgress>();
}

} // namespace korvane::app
