#pragma once

#include "core/Record.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

/// For each reel, an entry a row; the entry `STICKY_WILD` marks a wild that stays for the series.
using StickyWildPositions = std::vector<std::vector<std::string>>;
inline constexpr std::string_view STICKY_WILD = "W";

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
