#pragma once

#include <cstdint>
#include <optional>

namespace korvane::engine {

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;
inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }

    bool contains(Point point) const;
    /// Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both, also around one without area.
    Rect united(const Rect& other) const;
    Rect inflated(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {.tx = x, .ty = y}; }
    static Matrix scaling(double x, double y) { return {.a = x, .d = y}; }
    /// Clockwise on the screen, in radians.
    static Matrix rotation(double angle);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounds of the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// None when the transform flattens the plane.
    std::optional<Matrix> inverted() const;
    double determinant() const { return a * d - b * c; }
    bool axisAligned() const { return b == 0 && c == 0; }

    /// The transform that applies `inner` first and `outer` after it.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }
    bool operator==(const Matrix&) const = default;
};

} // namespace korvane::engine
