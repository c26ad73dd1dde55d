#pragma once

#include "core/Signal.hpp"
#include "game/model/vo/GameLocale.hpp"
#include "game/model/vo/PayLine.hpp"

namespace korvane::game {

struct RequestPayLineDisplay : core::Signal<RequestPayLineDisplayVO> {};
struct DisplayPayLine : core::Signal<PayLineVO> {};
struct TerminatePayLine : core::Signal<TerminatePayLineVO> {};
struct AnimateSymbols : core::Signal<PayLineVO> {};
struct StopSymbolAnimation : core::Signal<> {};
struct ApplyPendingWin : core::Signal<ApplyPendingWinVO> {};
struct PayLinesEnded : core::Signal<> {};

/// The pop-up that announces awarded free spins is due.
struct DisplayGamePopUp : core::Signal<PayLineVO> {};
struct ShowGamePopUpMessage : core::Signal<MessageVO> {};
struct RemoveDisplayPopUp : core::Signal<> {};

/// The free spins' special symbol is about to be drawn.
struct StartExtraScatterPopUpSequence : core::Signal<> {};
struct StopExtraScatterPopUpSequence : core::Signal<> {};

} // namespace korvane::game
