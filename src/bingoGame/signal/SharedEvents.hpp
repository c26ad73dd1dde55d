#pragma once

#include "core/Signal.hpp"
#include "game/model/vo/Session.hpp"

namespace korvane::bingoGame {

// The number game's events that the services and commands of both kinds of game raise.

struct BingoGameServerInitReceived : core::Signal<game::GameServerInitReceivedVO> {};
struct BingoStartClicked : core::Signal<> {};

} // namespace korvane::bingoGame
