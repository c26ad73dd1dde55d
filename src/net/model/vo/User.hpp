/*
 * Holds the account record that comes with a login, with its members listed for access by name.
 */
#pragma once

#include "core/Record.hpp"

namespace korvane::net {

/// The `user` of a login reply.
struct UserVO {
    std::string _id;
    std::string email;
    std::string isActive;
    bool isOnline = false;
    std::string username;
    std::string password;
    std::optional<double> random;
    std::string lastLoginTime;
    std::string lastPasswordChangeDate;
    std::string registrationDate;
    std::string timeCreated;
    // These three stay JSON, so their readers must check the shape themselves.
    core::SharedJson account;
    core::SharedJson roles;
    core::SharedJson search;
    std::uint32_t loginType = 0;
};
// A member added above but not here stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(UserVO, (),
                      (_id, email, isActive, isOnline, username, password, random, lastLoginTime,
                       lastPasswordChangeDate, registrationDate, timeCreated, account, roles, search, loginType))

} // namespace korvane::net
