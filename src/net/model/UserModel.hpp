#pragma once

#include "lobby/signal/SessionEvents.hpp"
#include "net/model/vo/Session.hpp"
#include "net/model/vo/User.hpp"

#include <string_view>

namespace korvane::net {

/// The user who is logged in.
class UserModel {
public:
    explicit UserModel(lobby::LoginDataRecieved& loginDataReceived) : _loginDataReceived(loginDataReceived) {}

    std::string username;
    std::string password;
    std::string userToken; // empty before a login
    std::optional<UserVO> userVO;
    std::optional<SwitchersVO> switchers; // from the hello reply until the logout
    std::string csrf;
    std::string loginType; // a LoginType; empty before the first player login
    /// The kind (a `LoginType`) of the automatic login, configured or social, that went out and has had no answer yet:
    /// one lost with its connection is sent again on the next. Empty when none is owed.
    std::string_view automaticLoginOwed;
    /// A login lost with its connection more than once to a reply that could not be read: the next connection tells
    /// the player that it failed, since the overlay of the lost one would hide the notice.
    bool loginFailureOwed = false;

    const std::string& userType() const { return _userType; }
    /// Raises `LoginDataRecieved` every time.
    void setUserType(std::string_view userType);

    /// Forgets the user, but for the user type and the login type.
    void destroy();

private:
    lobby::LoginDataRecieved& _loginDataReceived;
    std::string _userType;
};

} // namespace korvane::net
