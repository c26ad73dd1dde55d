#pragma once

#include "bingoGame/model/vo/Numbers.hpp"
#include "core/Record.hpp"
#include "game/model/vo/FreeSpin.hpp"

#include <optional>
#include <string>

namespace korvane::bingoGame {

/// A win with the power ball.
struct SpecialWinVO {
    bool ombrisk = false;
    int powerNumber = 0;
    core::Amount originalWin; // before the power ball multiplied it
};
BOOST_DESCRIBE_STRUCT(SpecialWinVO, (), (ombrisk, powerNumber, originalWin))

/// The server's answer to the start of a round.
struct DrawResponseVO {
    std::string gsid;
    core::Money credits = 0;  // after the stake, before the win
    core::Money totalWin = 0; // in free rounds, that of the series so far
    DrawResultVO drawResult;
    WonNumbersVO wonNumbers;
    std::optional<SpecialWinVO> specialWin;
    core::Amount bingoTotalWin; // with `specialWin`: the multiplied win
    std::optional<game::FreeSpinReportVO> freeSpin;
};

} // namespace korvane::bingoGame
