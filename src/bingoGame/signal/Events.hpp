#pragma once

#include "bingoGame/model/vo/Numbers.hpp"
#include "bingoGame/model/vo/ServerConfig.hpp"
#include "bingoGame/signal/SharedEvents.hpp"
#include "core/Signal.hpp"
#include "game/model/vo/Credits.hpp"

namespace korvane::bingoGame {

// Each is raised on entering its state.

struct BingoGameSuspended : core::Signal<> {};
struct BingoGameIdle : core::Signal<> {};
struct BingoBonusResumed : core::Signal<> {};
struct BingoGameStarted : core::Signal<> {};
struct BingoNumbersAvailable : core::Signal<> {};
struct BingoStartDisplayingNumbers : core::Signal<> {};
struct BingoWinningsDisplayComplete : core::Signal<> {};
struct BingoAskForGamble : core::Signal<> {};
struct BingoStartBonus : core::Signal<> {};
struct BingoGameEnded : core::Signal<> {};

// What the player does.

struct BingoExitClicked : core::Signal<> {};
struct BingoBetClicked : core::Signal<game::BetClickedVO> {};
/// Raised for each single step, also of an erase or a quick tip.
struct SelectedNumbersCountChanged : core::Signal<SelectedNumbersCountChangedVO> {};
struct QuickTipClicked : core::Signal<> {};
struct NumbersErased : core::Signal<> {};

// The showing of pays and of a draw.

struct UpdateBingoPays : core::Signal<UpdateBingoPaysVO> {};
struct DrawResultAvailable : core::Signal<DrawResultVO> {};
struct WonNumbersAvailable : core::Signal<WonNumbersVO> {};
struct OneNumberResultDisplayComplete : core::Signal<DisplayedNumberVO> {};
/// The last number is held back, because it could be the power ball.
struct PowerStarted : core::Signal<> {};
/// The strip has shown and the grid has marked every drawn number.
struct AllNumberAnimationUpdatedOnNumberAvailable : core::Signal<> {};

} // namespace korvane::bingoGame
