#pragma once

#include "core/Record.hpp"

namespace korvane::game {

/// A point of a game's configuration, in design units.
struct PointVO {
    double x = 0;
    double y = 0;
};
BOOST_DESCRIBE_STRUCT(PointVO, (), (x, y))

} // namespace korvane::game
