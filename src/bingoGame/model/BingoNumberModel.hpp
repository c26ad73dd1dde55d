#pragma once

#include "bingoGame/model/vo/Layout.hpp"
#include "bingoGame/model/vo/Numbers.hpp"

#include <optional>

namespace korvane::bingoGame {

/// The numbers of the round. Picks, draw and hits that are there when the screen is built are those of a resumed round.
class BingoNumberModel {
public:
    std::optional<NumberSelectConfigVO> numberSelectConfig;
    std::optional<NumberResultConfigVO> numberResultConfig;

    /// The picks at the last press on start. Every round sends them.
    std::optional<SelectedNumberVO> selectedNumbers;
    /// How many numbers are picked in the grid now.
    int selectedNumbersCount = 0;
    std::optional<DrawResultVO> drawResult;
    std::optional<WonNumbersVO> wonNumbers;

    /// The round was won with the power ball.
    bool ombrisk = false;
    int powerNumber = 0;

    void destroy() { *this = {}; }
};

} // namespace korvane::bingoGame
