#pragma once

#include "engine/display/DisplayObject.hpp"

#include <vector>

namespace korvane::engine {

struct LineStyle {
    double width = 1;
    Color color = BLACK;
    double alpha = 1;
};

/// Straight segments through a list of points, with smooth edges and round joins and ends.
class Polyline : public DisplayObject {
public:
    explicit Polyline(const std::vector<Point>& points = {}, LineStyle style = {});

    /// Adds a segment; the first call gives the start. A point that repeats the last, or is not finite, is left out.
    void lineTo(Point point);

    Rect localBounds() const override;
    void draw(Painter& painter) override;

private:
    std::vector<Point> _points;
    LineStyle _style;
};

} // namespace korvane::engine
