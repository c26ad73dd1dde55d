/*
 * Declares the handlers for devices, logins, greetings, reconnects, pins and client log lines,
 * which the route table calls.
 */
#pragma once

#include "sandbox/service/House.hpp"

namespace korvane::sandbox {

Json registerDevice(Call& call);
Json logInByPassword(Call& call);
Json logInAsGuest(Call& call);
Json logInByFacebook(Call& call);
Json logOut(Call& call);
Json hello(Call& call);
Json reconnect(Call& call);
Json issuePin(Call& call);
Json takeLogLine(Call& call);

} // namespace korvane::sandbox
