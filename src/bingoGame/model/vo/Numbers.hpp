#pragma once

#include "core/Record.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::bingoGame {

/// The player's picks, as the decimal texts that name the grid's buttons and that the server is sent.
struct SelectedNumberVO {
    std::vector<std::string> selectedNumbers;

    int selectedCount() const { return static_cast<int>(selectedNumbers.size()); }
};

struct SelectedNumbersCountChangedVO {
    int selectedButtonsCount = 0;
};
BOOST_DESCRIBE_STRUCT(SelectedNumbersCountChangedVO, (), (selectedButtonsCount))

/// The drawn numbers, in the order in which they are shown.
struct DrawResultVO {
    std::vector<int> drawResultVector;
};

/// The drawn numbers that were picked.
struct WonNumbersVO {
    std::vector<int> wonNumbersVector;

    int count() const { return static_cast<int>(wonNumbersVector.size()); }
    bool contains(int number) const { return std::ranges::find(wonNumbersVector, number) != wonNumbersVector.end(); }
};

/// How a drawn number counts.
struct NumberMark {
    static constexpr std::string_view HIT = "true";
    static constexpr std::string_view MISS = "false";
    static constexpr std::string_view POWER = "power";
};

/// A drawn number that has landed in the strip.
struct DisplayedNumberVO {
    int number = 0;
    int wonCountDisplayed = 0; // the hits so far, this number included
    std::string numberIsWin;   // a NumberMark

    std::string name() const { return std::to_string(number); }
};
BOOST_DESCRIBE_STRUCT(DisplayedNumberVO, (), (number, name, wonCountDisplayed, numberIsWin))

} // namespace korvane::bingoGame
