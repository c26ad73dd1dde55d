#pragma once

#include "core/Record.hpp"
#include "game/model/vo/FreeSpin.hpp"
#include "game/model/vo/PayLine.hpp"
#include "game/model/vo/Reels.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korvane::game {

/// The outcome of one spin, paid or free.
struct SpinResponseVO {
    std::string gsid;         // the game id to show
    core::Money credits = 0;  // after the stake and before the win
    core::Money totalWin = 0; // in free spins, of the whole series so far
    ReelPositions stops;
    std::vector<int> randoms;
    /// What the reels show once a wild or the special symbol has expanded.
    std::optional<ReelPositions> expanded;
    std::vector<PayLineVO> payLines;
    std::optional<FreeSpinReportVO> freeSpin;
};

} // namespace korvane::game
