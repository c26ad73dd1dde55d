#pragma once

#include "core/Signal.hpp"
#include "game/model/vo/Credits.hpp"
#include "game/model/vo/Sound.hpp"

namespace korvane::game {

struct StartClicked : core::Signal<> {};
struct MaxBetClicked : core::Signal<> {};
struct BetClicked : core::Signal<BetClickedVO> {};
struct LinesClicked : core::Signal<LinesClickedVO> {};
/// The collect button, or any touch while the wins are presented.
struct CollectClicked : core::Signal<> {};
struct GambleClicked : core::Signal<> {};
struct ExitClicked : core::Signal<> {};
/// Carries the new setting and the name of the toggle that was pressed.
struct GameSoundChanged : core::Signal<SoundTransform, std::string> {};
struct GameDebugButtonClicked : core::Signal<> {};

} // namespace korvane::game
