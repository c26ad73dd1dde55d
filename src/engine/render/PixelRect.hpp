/*
 * Represents areas of whole pixels for clipping, and cuts an area into the rectangles that a set
 * of holes leaves uncovered. Since the right and bottom edges are exclusive, rectangles that share
 * an edge share no pixel.
 */
#pragma once

#include "engine/display/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace korvane::engine {

/// Whole pixels, from the top left. The right and bottom edges lie outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Every pixel that the rectangle touches.
    static PixelRect around(const Rect& rect) {
        return {whole(std::floor(rect.x)), whole(std::floor(rect.y)), whole(std::ceil(rect.right())),
                whole(std::ceil(rect.bottom()))};
    }
    /// The pixels whose centres lie in the rectangle.
    static PixelRect nearest(const Rect& rect) {
        // Edges at 1.4 and 3.6 become 1 and 4, which takes in the centres 1.5, 2.5 and 3.5.
        return {whole(std::round(rect.x)), whole(std::round(rect.y)), whole(std::round(rect.right())),
                whole(std::round(rect.bottom()))};
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    // Multiplied as doubles, because the product of two large sides can exceed an `int`.
    double area() const { return empty() ? 0 : static_cast<double>(width()) * height(); }
    Rect toRect() const { return Rect::fromEdges(left, top, right, bottom); }

    bool contains(const PixelRect& other) const {
        return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
    }
    PixelRect intersection(const PixelRect& other) const {
        // Rectangles that do not meet give edges in the wrong order and a negative size, so check
        // `empty` before using the result.
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    bool operator==(const PixelRect&) const = default;

private:
    static int whole(double value) {
        constexpr double LIMIT = 1 << 24;
        // Converting NaN or a value out of range to `int` is undefined. The limit also keeps the
        // difference of two edges within range.
        return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -LIMIT, LIMIT));
    }
};

/// Visits rectangles that do not overlap and together make up what the holes leave of the area.
template <typename Visit>
void forEachPartOutside(const PixelRect& area, std::span<const PixelRect> holes, const Visit& visit) {
    if (area.empty()) {
        return;
    }
    for (; !holes.empty(); holes = holes.subspan(1)) {
        const PixelRect hole = holes.front().intersection(area);
        if (!hole.empty()) {
            const auto others = holes.subspan(1);
            // A hole from (2, 3) to (6, 7) in a 10 by 10 area leaves rows 0 to 3 and 7 to 10 at
            // full width, and beside it columns 0 to 2 and 6 to 10. Earlier holes missed the area,
            // so only the later ones can cut these parts.
            forEachPartOutside({area.left, area.top, area.right, hole.top}, others, visit);
            forEachPartOutside({area.left, hole.top, hole.left, hole.bottom}, others, visit);
            forEachPartOutside({hole.right, hole.top, area.right, hole.bottom}, others, visit);
            forEachPartOutside({area.left, hole.bottom, area.right, area.bottom}, others, visit);
            return;
        }
    }
    visit(area);
}

} // namespace korvane::engine
