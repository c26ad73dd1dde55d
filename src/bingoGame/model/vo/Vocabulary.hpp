#pragma once

#include <string_view>

namespace korvane::bingoGame {

/// The button layers that a number game must have.
struct BingoButtonName {
    static constexpr std::string_view EXIT = "bingoButtonExit";
    static constexpr std::string_view START = "bingoButtonStart";
    static constexpr std::string_view QUICK_TIP = "bingoButtonQuickTip";
    static constexpr std::string_view ERASE = "bingoButtonErase";
    /// A toggle button, which a long press on the start button puts in that button's place.
    static constexpr std::string_view AUTO_START = "bingoButtonAutoStart";
};

} // namespace korvane::bingoGame
