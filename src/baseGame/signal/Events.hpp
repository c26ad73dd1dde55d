#pragma once

#include "baseGame/model/vo/GameState.hpp"
#include "core/Signal.hpp"

namespace korvane::baseGame {

struct AutoPlayClicked : core::Signal<> {};
/// Raised by every write of the flag, also when it keeps its value.
struct AutoPlayChanged : core::Signal<AutoPlayVO> {};
struct SpecialWinApplied : core::Signal<> {};
struct DebugActivated : core::Signal<> {};

} // namespace korvane::baseGame
