#pragma once

#include "core/Record.hpp"

namespace korvane::ui {

/// A placement, in design units: first the alignment against the builder's root, then the offsets.
struct PositionVO {
    double x = 0;
    double y = 0;
    std::string hAlign; // "left", "center" or "right"
    std::string vAlign; // "top", "center" or "bottom"
    double pivotX = 0;
    double pivotY = 0;
};
BOOST_DESCRIBE_STRUCT(PositionVO, (), (x, y, hAlign, vAlign, pivotX, pivotY))

struct RectangleVO {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};
BOOST_DESCRIBE_STRUCT(RectangleVO, (), (x, y, width, height))

} // namespace korvane::ui
