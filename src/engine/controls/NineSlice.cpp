#include "engine/controls/NineSlice.hpp"

#include "engine/render/Painter.hpp"
#include "engine/texture/Texture.hpp"

#include <algorithm>
#include <array>

namespace korvane::engine {
namespace {

constexpr std::size_t SLICES = 3;
/// Filtering reads half a pixel beyond a slice, which stretching would smear across the control.
constexpr double HALF_PIXEL = 0.5;
constexpr double THINNEST_CENTRE = 0.01;

/// One slice along one axis: where it lies in the texture, and where it is drawn.
struct Span {
    double source;
    double sourceLength;
    double target;
    double targetLength;
};

std::array<Span, SLICES> slice(double textureLength, double gridBegin, double gridEnd, double begin, double length) {
    const double head = std::clamp(gridBegin, 0.0, textureLength);
    const double tail = textureLength - std::clamp(gridEnd, head, textureLength);
    const double scale = head + tail > length ? length / (head + tail) : 1;
    const double centre = textureLength - head - tail;
    const double inset = std::min(HALF_PIXEL, (centre - THINNEST_CENTRE) / 2);
    return {{
        {0, head, begin, head * scale},
        {head + inset, centre - 2 * inset, begin + head * scale, length - (head + tail) * scale},
        {textureLength - tail, tail, begin + length - tail * scale, tail * scale},
    }};
}

} // namespace

void drawNineSlice(Painter& painter, const Texture& texture, const Rect& grid, const Rect& area) {
    if (area.empty())
        return;
    const auto columns = slice(texture.width(), grid.x, grid.right(), area.x, area.width);
    for (const Span& row : slice(texture.height(), grid.y, grid.bottom(), area.y, area.height))
        for (const Span& column : columns)
            if (const Rect target{column.target, row.target, column.targetLength, row.targetLength}; !target.empty())
                painter.drawRegion(texture, {column.source, row.source, column.sourceLength, row.sourceLength}, target);
}

} // namespace korvane::engine
