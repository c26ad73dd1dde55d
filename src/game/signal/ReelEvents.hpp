#pragma once

#include "core/Signal.hpp"
#include "game/model/vo/Reels.hpp"
#include "game/model/vo/ReelsConfig.hpp"
#include "game/model/vo/SpinResponse.hpp"
#include "net/model/vo/Session.hpp"

namespace korvane::game {

struct ReelSpinStarted : core::Signal<> {};
/// Mapped, but not raised: the spin service runs its command directly.
struct SpinResponseReceived : core::Signal<SpinResponseVO, net::BalanceVO> {};
/// The server has said where the reels stop.
struct SymbolsPositionUpdated : core::Signal<ReelPositions> {};
struct SpecialSpinStarted : core::Signal<SpecialSpinSymbolOptionsVO> {};
/// A reel begins to land.
struct ReelStopStarted : core::Signal<ReelStoppedVO> {};
/// A reel begins to land and its symbols have been counted. Its listeners may have priorities.
struct ReelStopped : core::Signal<ReelStoppedVO> {};
struct SymbolStopped : core::Signal<ReelSymbolVO> {};
struct AllReelsStopped : core::Signal<> {};

struct ApplyNewSymbolsToReels : core::Signal<ReelPositions> {};
/// The reels have swapped the expanded symbols in, or back.
struct NewSymbolsApplyFinished : core::Signal<> {};

} // namespace korvane::game
