/*
 * Works on plain values with no shared state; rectangles that miss each other give an empty one,
 * and a flattening matrix has no inverse.
 */
#include "engine/display/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::engine {

double Point::length() const {
    return std::hypot(x, y);
}

bool Rect::contains(Point point) const {
    // The right and bottom edges lie outside, so a point on the line between two adjoining
    // rectangles belongs to only one.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersection(const Rect& other) const {
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    // Rectangles that lie apart give crossed edges and so a negative size.
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Matrix Matrix::rotation(double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {.a = cosine, .b = sine, .c = -sine, .d = cosine};
}

// Adds the two edge vectors to one mapped corner. A quarter turn takes 4 by 2 at the origin to x
// -2, y 0, width 2, height 4.
Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double scale = determinant();
    // Refuses subnormal, infinite and NaN determinants as well as zero, since every entry is
    // divided by it.
    if (!std::isnormal(scale)) {
        return std::nullopt;
    }
    return Matrix{d / scale, -b / scale, -c / scale, a / scale, (c * ty - d * tx) / scale, (b * tx - a * ty) / scale};
}

} // namespace korvane::engine
