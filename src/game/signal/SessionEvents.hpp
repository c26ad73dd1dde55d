#pragma once

#include "core/Signal.hpp"
#include "game/model/vo/GameLocale.hpp"
#include "game/model/vo/Session.hpp"

namespace korvane::game {

/// The game's loader has completed a batch.
struct GameAssetsLoaded : core::Signal<> {};
struct SlotGameServerInitReceived : core::Signal<GameServerInitReceivedVO> {};
/// The assets and the server's configuration are both there: the screen can be built.
struct InitializeGame : core::Signal<> {};
/// The screen has been built.
struct GameInitialized : core::Signal<> {};
/// The server no longer knows the game's session.
struct LogOutOnError : core::Signal<ErrorVO> {};

struct GameIDUpdated : core::Signal<GameIDVO> {};
struct InfoStatusMessageUpdated : core::Signal<MessageVO> {};

} // namespace korvane::game
