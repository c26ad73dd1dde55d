#pragma once

#include "core/Signal.hpp"
#include "game/model/vo/FreeSpin.hpp"
#include "game/model/vo/GameLocale.hpp"

namespace korvane::game {

/// A series of free spins has begun or ended.
struct FreeSpinActive : core::Signal<FreeSpinActiveVO> {};
struct FreeSpinUpdated : core::Signal<FreeSpinUpdatedVO> {};
struct FreeSpinBackgroundUpdated : core::Signal<FreeSpinBackgroundUpdatedVO> {};
struct ShowExtraScatterPopUp : core::Signal<MessageVO> {};
/// The pop-up that counts up the series' win is due.
struct ShowFreeSpinPopUp : core::Signal<> {};
struct FreeSpinPopUpAnimationFinished : core::Signal<> {};

} // namespace korvane::game
