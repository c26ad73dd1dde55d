#pragma once

#include "engine/display/DisplayObject.hpp"

#include <vector>

namespace korvane::engine {

struct LineStyle {
    double width = 1;
    Color color = BLACK;
    double alpha = 1;

    bool operator==(const LineStyle&) const = default;
};

/// Straight segments through a list of points, with smooth edges and round joins and ends.
class Polyline : public DisplayObject {
public:
    explicit Polyline(const std::vector<Point>& points = {}, LineStyle style = {});

    const LineStyle& lineStyle() const { return _style; }
    void setLineStyle(const LineStyle& style) { change(_style, style); }

    /// Repeated points are held once.
    const std::vector<Point>& points() const { return _points; }
    /// Adds a segment; the first call gives the start.
    void lineTo(Point point);

    Rect localBounds() const override;
    void draw(Painter& painter) override;

private:
    std::vector<Point> _points;
    LineStyle _style;
};

} // namespace korvane::engine
