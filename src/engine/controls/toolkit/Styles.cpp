/*
 * Places rectangles and textures for the toolkit's styles; `drawFitted` and `Padding::inside` both
 * build on `centeredIn`.
 */
#include "engine/controls/toolkit/Styles.hpp"

#include "engine/controls/NineSlice.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>

namespace korvane::engine::toolkit {

Point sizeOf(const TexturePtr& texture) {
    return texture ? Point{texture->width(), texture->height()} : Point{};
}

Point atLeast(Point size, Point least) {
    return {std::max(size.x, least.x), std::max(size.y, least.y)};
}

Rect centeredIn(const Rect& area, Point size) {
    const Point corner = area.center() - size * 0.5;
    return {corner.x, corner.y, size.x, size.y};
}

void drawFitted(Painter& painter, const TexturePtr& texture, const Rect& area) {
    const Point size = sizeOf(texture);
    if (size.x <= 0 || size.y <= 0 || area.empty())
        return;
    // The 1.0 stops enlarging: 100 by 50 in an area of 50 by 50 scales by 0.5 to 50 by 25. The
    // check above keeps the divisors from being 0.
    painter.drawTexture(*texture, centeredIn(area, size * std::min({1.0, area.width / size.x, area.height / size.y})));
}

void Skin::draw(Painter& painter, const Rect& area, ControlState state) const {
    const TexturePtr& texture = textures.in(state);
    if (texture && scale9Grid)
        drawNineSlice(painter, *texture, *scale9Grid, area);
    else if (texture)
        painter.drawTexture(*texture, area);
}

Rect Padding::inside(const Rect& area) const {
    // Padding wider than the area leaves 0, not a negative width: 10 wide with 8 on each side
    // would be -6.
    return centeredIn(area, atLeast({area.width - 2 * horizontal, area.height - 2 * vertical}, {}));
}

} // namespace korvane::engine::toolkit
