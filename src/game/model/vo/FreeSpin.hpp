#pragma once

#include "core/Record.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

/// For each reel, an entry a row; the entry `STICKY_WILD` marks a wild that stays for the series.
using StickyWildPositions = std::vector<std::vector<std::string>>;
inline constexpr std::string_view STICKY_WILD = "W";

/// The `freeSpin` object of a round's reply or of a resumed game.
struct FreeSpinReportVO {
    int freeSpinLeft = 0;
    int freeSpinWon = 0;
    int totalFreeSpinWon = 0; // only of a resumed game
    core::Amount totalWin;    // only of a resumed game
    std::optional<std::string> extraScatter;
    std::optional<StickyWildPositions> stickyWildPositions;

    int played() const { return std::max(totalFreeSpinWon, 0) - std::max(freeSpinLeft, 0); }
};
BOOST_DESCRIBE_STRUCT(FreeSpinReportVO, (),
                      (freeSpinLeft, freeSpinWon, totalFreeSpinWon, totalWin, extraScatter, stickyWildPositions))

struct FreeSpinActiveVO {
    bool active = false;
};
BOOST_DESCRIBE_STRUCT(FreeSpinActiveVO, (), (active))

struct FreeSpinUpdatedVO {
    bool active = false; // the mode after the counters changed
};
BOOST_DESCRIBE_STRUCT(FreeSpinUpdatedVO, (), (active))

struct FreeSpinBackgroundUpdatedVO {
    bool updated = false; // true: the free-spin background shows now
};
BOOST_DESCRIBE_STRUCT(FreeSpinBackgroundUpdatedVO, (), (updated))

} // namespace korvane::game
