#pragma once

#include "core/Signal.hpp"

namespace korvane::game {

// The slot game's state model raises one of these on entering each state.

struct GameSuspended : core::Signal<> {};
struct GameIdle : core::Signal<> {};
/// Raised by the number game's state model too.
struct FreeSpinResumed : core::Signal<> {};
struct BonusResumed : core::Signal<> {};
struct GameStarted : core::Signal<> {};
/// The spin's result is known, so the reels may stop.
struct StopAvailable : core::Signal<> {};
struct ReelsStopped : core::Signal<> {};
/// Expanded symbols are to be swapped onto the stopped reels.
struct SpecialReelStateStart : core::Signal<> {};
struct PayLinesStarted : core::Signal<> {};
/// The expanded symbols are to be swapped back.
struct SpecialReelStateEnd : core::Signal<> {};
struct AskForGamble : core::Signal<> {};
struct StartBonus : core::Signal<> {};
/// The round is over; the game itself goes on.
struct GameEnded : core::Signal<> {};

} // namespace korvane::game
