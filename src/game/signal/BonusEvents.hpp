#pragma once

#include "core/Signal.hpp"
#include "game/model/vo/Bonus.hpp"

namespace korvane::game {

/// The offer to gamble has run out or was turned down.
struct GambleDelayExpired : core::Signal<> {};
struct BonusStarted : core::Signal<BonusStartedVO> {};
struct BonusItemClicked : core::Signal<BonusItemClickedVO> {};
struct BonusButtonClicked : core::Signal<BonusButtonClickedVO> {};
struct BonusResponseReceived : core::Signal<BonusResponseVO> {};
struct UpdateBonus : core::Signal<UpdateBonusVO> {};
struct BonusCollectReceived : core::Signal<> {};
struct BonusEnded : core::Signal<> {};
struct Stream : core::Signal<StreamVO> {};

} // namespace korvane::game
