#pragma once

#include "core/Signal.hpp"
#include "game/model/vo/Credits.hpp"
#include "lobby/model/vo/EventRecords.hpp"

namespace korvane::game {

struct BetUpdated : core::Signal<BetVO> {};
struct LinesSelectedUpdated : core::Signal<LinesSelectedVO> {};
struct WinUpdated : core::Signal<lobby::WinVO> {};
struct LastWinUpdated : core::Signal<lobby::WinVO> {};
/// The game's or the lobby's balance begins to count.
struct BalanceTweenStarted : core::Signal<> {};
struct NoMoreCredits : core::Signal<NoMoreCreditsVO> {};

} // namespace korvane::game
