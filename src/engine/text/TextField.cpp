/*
 * Puts a TextBlock on the display list: setters pass their values to the block, and redrawIf()
 * invalidates the object only when the block reports a change. The block's box always starts at
 * the field's own origin, so the position comes from the display object alone.
 */
#include "engine/text/TextField.hpp"

#include "engine/Engine.hpp"
#include "engine/display/BoxSize.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::engine {
namespace {

/// One unit thick, and never thinner than a pixel.
void drawBorder(Painter& painter, const Rect& box, Tint tint) {
    // At a pixel scale of 0.5 the line becomes 2 units thick, which is one pixel; at 2 it stays
    // one unit.
    const double thickness = std::max(1.0, 1 / painter.pixelScale());
    // A scale of zero makes the thickness infinite, and nothing is drawn.
    if (!std::isfinite(thickness))
        return;
    const Rect inner = box.inflated(-thickness);
    painter.fillRect({box.x, box.y, box.width, thickness}, tint);
    painter.fillRect({box.x, inner.bottom(), box.width, thickness}, tint);
    // The sides run only between the two horizontal bars, so no corner is painted twice.
    painter.fillRect({box.x, inner.y, thickness, inner.height}, tint);
    painter.fillRect({inner.right(), inner.y, thickness, inner.height}, tint);
}

} // namespace

TextField::TextField(Engine& engine, double width, double height, std::string text, TextFormat format)
    : _block(engine.fonts()) {
    _block.setBox({0, 0, width, height});
    _block.setText(std::move(text));
    _block.setFormat(std::move(format));
}

void TextField::setText(std::string text) {
    redrawIf(_block.setText(std::move(text)));
}

void TextField::setFormat(TextFormat format) {
    redrawIf(_block.setFormat(std::move(format)));
}

void TextField::setAutoScale(bool autoScale) {
    redrawIf(_block.setFit({.shrink = autoScale}));
}

void TextField::setWidth(double width) {
    redrawIf(_block.setBox({0, 0, boxExtent(width, scaleX()), _block.box().height}));
}

void TextField::setHeight(double height) {
    redrawIf(_block.setBox({0, 0, _block.box().width, boxExtent(height, scaleY())}));
}

void TextField::draw(Painter& painter) {
    _block.draw(painter);
    if (_border)
        drawBorder(painter, _block.box(), Tint::of(format().color));
}

void TextField::redrawIf(bool changed) {
    if (changed)
        invalidate();
}

} // namespace korvane::engine
