/*
 * Stores a new user type before announcing it, so listeners already find it in the model, and
 * empties the session's fields at logout.
 */
#include "net/model/UserModel.hpp"

namespace korvane::net {

void UserModel::setUserType(std::string_view userType) {
    _userType = userType;
    _loginDataReceived.dispatch({.userType = _userType});
}

void UserModel::destroy() {
    username.clear();
    password.clear();
    userToken.clear();
    userVO.reset();
    switchers.reset();
    csrf.clear();
    automaticLoginOwed = {};
}

} // namespace korvane::net
