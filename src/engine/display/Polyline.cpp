/*
 * Collects points and turns them into one continuous strip of quads with faded edges. Drawing goes
 * from the start cap through a join at each inner point to the end cap. A straight segment has no
 * step of its own: it is the strip between the last section of one corner and the first of the
 * next, so the order of calls matters.
 */
#include "engine/display/Polyline.hpp"

#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane::engine {
namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;
constexpr double ARC_STEP = QUARTER_TURN / 5;

Point turned(Point direction, double angle) {
    return Matrix::rotation(angle).apply(direction);
}

Point unit(Point vector) {
    return vector * (1 / vector.length());
}

/// Draws a line as a run of cross-sections, each joined to the one before by a solid core between two fading rims.
/// Sections share their edges, so a translucent line is nowhere drawn twice.
class Stroke {
public:
    // The fade straddles the true edge: width 3 with pixel 1 gives a core of 1 and a rim of 2
    // either side of 1.5. A line thinner than a pixel keeps a full pixel's fade and loses alpha
    // instead, so width 0.5 draws at half alpha. `_rim` reads `_core`, which must stay declared
    // before it.
    Stroke(Painter& painter, const LineStyle& style, double pixel)
        : _painter(painter), _core(std::max(style.width - pixel, 0.0) / 2), _rim(_core + pixel),
          _solid(Tint::of(style.color, style.alpha * std::min(style.width / pixel, 1.0))) {}

    /// Sweeps from `from` to `to`, each the angle between an edge and the heading.
    void cap(Point at, Point heading, double from, double to) {
        const int steps = stepsFor(to - from);
        for (int step = 0; step <= steps; ++step) {
            const double angle = std::lerp(from, to, static_cast<double>(step) / steps);
            section(at, turned(heading, -angle), turned(heading, angle));
        }
    }

    /// The outer edge sweeps round the corner while the inner one stays where the two inner edges meet.
    void join(Point before, Point at, Point after) {
        const Point in = unit(at - before);
        const Point out = unit(after - at);
        // The signed angle from one heading to the next, positive when the line turns clockwise on
        // the screen.
        const double turn = std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
        const double inwards = std::copysign(QUARTER_TURN, turn);
        // Stretches the inner corner to where the offset edges cross: for a right angle, 1 /
        // cos(45°), about 1.41 times the offset.
        const double reach = 1 / std::cos(turn / 2);
        const double room = std::min((at - before).length(), (after - at).length());
        // The crossing lies rim * tan(turn / 2) back along both segments. If the shorter one
        // cannot hold it, as in a near reversal, the sections go straight across instead.
        const bool edgesMeet = _rim * std::abs(std::tan(turn / 2)) <= room;
        const int steps = stepsFor(turn);
        for (int step = 0; step <= steps; ++step) {
            const Point outer = turned(in, turn * step / steps - inwards);
            const Point inner = edgesMeet ? turned(in, turn / 2 + inwards) * reach : outer * -1;
            // Sections must run from left to right throughout, or the strip would twist; the inner
            // side is the right one in a clockwise turn.
            inwards > 0 ? section(at, outer, inner) : section(at, inner, outer);
        }
    }

private:
    using Section = std::array<Corner, 4>;

    // At least one, because callers divide by it even where the line goes straight on.
    static int stepsFor(double angle) { return std::max(1, static_cast<int>(std::ceil(std::abs(angle) / ARC_STEP))); }

    void section(Point at, Point left, Point right) {
        constexpr Tint CLEAR{.alpha = 0};
        const Section next{{{at + left * _rim, CLEAR},
                            {at + left * _core, _solid},
                            {at + right * _core, _solid},
                            {at + right * _rim, CLEAR}}};
        // Three bands: fade, core, fade. The first section has none before it and is only
        // remembered.
        for (std::size_t band = 0; _last && band + 1 < next.size(); ++band) {
            _painter.fillQuad({(*_last)[band], (*_last)[band + 1], next[band], next[band + 1]});
        }
        _last = next;
    }

    Painter& _painter;
    double _core;
    double _rim;
    Tint _solid;
    std::optional<Section> _last;
};

} // namespace

Polyline::Polyline(const std::vector<Point>& points, LineStyle style) : _style(style) {
    for (const Point& point : points) {
        lineTo(point);
    }
}

void Polyline::lineTo(Point point) {
    const double length = (_points.empty() ? point : point - _points.back()).length();
    // Later points need a normal, nonzero distance because `unit` divides by it. The first is only
    // tested for being finite, so the origin is a valid start.
    if (_points.empty() ? std::isfinite(length) : std::isnormal(length)) {
        _points.push_back(point);
        invalidate();
    }
}

Rect Polyline::localBounds() const {
    if (_points.empty()) {
        return {};
    }
    // Starts at the first point, as an empty rectangle would pull the origin into the bounds.
    Rect all{_points.front().x, _points.front().y};
    for (const Point& point : _points) {
        all = all.united({point.x, point.y});
    }
    return all.inflated(_style.width / 2);
}

void Polyline::draw(Painter& painter) {
    const std::size_t count = _points.size();
    if (count < 2 || !(_style.width > 0) || !(painter.pixelScale() > 0)) {
        return;
    }
    Stroke stroke(painter, _style, 1 / painter.pixelScale());
    // At a half turn both edges meet behind the start, and they open until square to the line; the
    // last cap closes them ahead of the end.
    stroke.cap(_points[0], unit(_points[1] - _points[0]), 2 * QUARTER_TURN, QUARTER_TURN);
    for (std::size_t i = 1; i + 1 < count; ++i) {
        stroke.join(_points[i - 1], _points[i], _points[i + 1]);
    }
    stroke.cap(_points[count - 1], unit(_points[count - 1] - _points[count - 2]), QUARTER_TURN, 0);
}

} // namespace korvane::engine
