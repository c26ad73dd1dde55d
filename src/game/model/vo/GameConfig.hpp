#pragma once

#include "core/Record.hpp"

#include <optional>

namespace korvane::game {

/// The `game` block of either kind of game: the pace of play, in seconds.
struct GameConfigVO {
    std::optional<double> autoPlayDelay; // from idle to the next automatic start
    std::optional<double> autoPlayBonusDelay;
    std::optional<double> freeSpinDelay; // from idle to the next free spin, and after a free spin's pay lines
    std::optional<double> freeSpinEndDelay;
    std::optional<double> askForGambleDelay; // how long the gamble is on offer
    std::optional<double> balanceTweenDuration;
    bool freeSpinPopUpActive = false;
    std::optional<double> freeSpinPopUpDelay;

    // The number game's own.
    std::optional<double> endGameDelay;
    std::optional<double> displayOfWinningsDelay;
    std::optional<double> ombriskMessageDelay;
};
BOOST_DESCRIBE_STRUCT(GameConfigVO, (),
                      (autoPlayDelay, autoPlayBonusDelay, freeSpinDelay, freeSpinEndDelay, askForGambleDelay,
                       balanceTweenDuration, freeSpinPopUpActive, freeSpinPopUpDelay, endGameDelay,
                       displayOfWinningsDelay, ombriskMessageDelay))

} // namespace korvane::game
