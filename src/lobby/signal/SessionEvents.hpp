#pragma once

#include "core/Signal.hpp"
#include "lobby/model/vo/EventRecords.hpp"
#include "net/model/vo/Http.hpp"
#include "net/model/vo/ReAuth.hpp"
#include "net/model/vo/Session.hpp"

namespace korvane::lobby {

/// The socket opened. A request held while it was closed goes out right after this event.
struct SocketServiceConnected : core::Signal<> {};
/// The connection is lost, or a request found none. In that case it is raised inside the send.
struct SocketDisconnected : core::Signal<> {};
/// One message from the server, a frame after it arrived. The socket service owns the only instance.
struct SocketDataReceived : core::Signal<net::SocketDataReceivedVO> {};
/// The server, or the network, became reachable or unreachable.
struct NetworkStatusChanged : core::Signal<net::NetworkStatusChangedVO> {};
struct ConnectionStatusChanged : core::Signal<net::ConnectionStatusVO> {};
struct SocketReAuthed : core::Signal<net::ReAuthVO> {};

struct DeviceTokenAvailable : core::Signal<> {};
struct LoginRequested : core::Signal<net::LoginVO> {};
struct GuestLoginRequested : core::Signal<> {};
struct FacebookLoginRequested : core::Signal<> {};
struct LoginEnabled : core::Signal<LoginEnabledVO> {};
/// A login reply set the user type.
struct LoginDataRecieved : core::Signal<net::LoginDataVO> {};
struct DepositorLoginRequested : core::Signal<> {};
/// The hello was answered; its switches are in the user model by now.
struct HelloAvailable : core::Signal<net::HelloVO> {};
/// The player asks to log out.
struct LogoutRequested : core::Signal<> {};

struct NewBalanceReceived : core::Signal<net::BalanceVO> {};
struct CanPlayGameModified : core::Signal<net::SwitcherValueVO> {};
/// The server closed (false) or reopened (true) the casino.
struct CasinoDisabled : core::Signal<net::SwitcherValueVO> {};
struct LogoutRequestedFromServer : core::Signal<net::LogoutRequestVO> {};

struct ShowCashierButtonClicked : core::Signal<> {};
struct CashierPinRequested : core::Signal<> {};
struct PinReceived : core::Signal<net::PinReceivedVO> {};

struct HTTPServiceActive : core::Signal<net::HTTPServiceActiveVO> {};
/// A parsed HTTP reply. The HTTP service owns the only instance.
struct HTTPDataReceived : core::Signal<net::HTTPDataReceivedVO> {};

} // namespace korvane::lobby
