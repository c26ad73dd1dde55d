/*
 * Binds connection, login, logout, balance and cashier events to the commands that carry them out.
 * Requests to log in or out pass guards first, while news that has already arrived, such as a new
 * balance or a lost socket, goes straight to its command.
 */
#include "app/config/AppConfig.hpp"
#include "core/CommandMap.hpp"
#include "lobby/command/Guards.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/command/Cashier.hpp"
#include "net/command/Connection.hpp"
#include "net/command/Device.hpp"
#include "net/command/Hello.hpp"
#include "net/command/Login.hpp"
#include "net/command/Logout.hpp"
#include "net/command/ServerActions.hpp"

namespace korvane::app {

void AppConfig::mapSessionCommands() const {
    using namespace lobby;
    using namespace net;

    commands.map<DeviceTokenAvailable, DeviceTokenAvailableCommand>().once();
    commands.map<SocketServiceConnected, SocketServiceConnectedCommand>();
    // Guest and normal login carry the same three guards; change them together to keep the two
    // ways in alike. With no connection, for example, HasInternetConnectionGuard stops the request
    // before the command runs.
    commands.map<GuestLoginRequested, GuestLoginRequestedCommand>()
        .guardedBy<HasInternetConnectionGuard, DeviceResponseReceivedGuard, NoPlayerLoggedInGuard>();
    commands.map<LoginRequested, LoginRequestedCommand>()
        .guardedBy<HasInternetConnectionGuard, DeviceResponseReceivedGuard, NoPlayerLoggedInGuard>();
    commands.map<LoginDataRecieved, UserLoggedInCommand>();
    // The guard covers this request alone. LogoutRequestedFromServer below has a command of its
    // own and no guard, so a download does not hold it back here.
    commands.map<LogoutRequested, LogoutRequestedCommand>().guardedBy<NoDownloadAtLogoutGuard>();
    commands.map<HelloAvailable, HelloAvailableCommand>();
    commands.map<CasinoDisabled, CasinoDisabledCommand>();
    commands.map<CanPlayGameModified, CanPlayGameModifiedCommand>();
    commands.map<LogoutRequestedFromServer, HandleLogoutRequestFromServerCommand>();
    commands.map<NewBalanceReceived, NewBalanceReceivedCommand>();
    commands.map<ConnectionStatusChanged, ConnectionStatusChangedCommand>();
    commands.map<NetworkStatusChanged, NetworkStatusChangedCommand>();
    commands.map<SocketDisconnected, SocketDisconnectedCommand>();
    commands.map<CashierPinRequested, RequestCashierPinCommand>();
    commands.map<ShowCashierButtonClicked, CashierButtonClickedCommand>();
    commands.map<SocketReAuthed, SocketReAuthedCommand>();
}

} // namespace korvane::app
