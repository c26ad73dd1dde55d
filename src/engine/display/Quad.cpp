/*
 * Fills one rectangle in a single colour, its top left corner at the object's origin.
 */
#include "engine/display/Quad.hpp"

#include "engine/render/Painter.hpp"

namespace korvane::engine {

Quad::Quad(double width, double height, Color color) : _area{0, 0, width, height}, _color(color) {}

void Quad::draw(Painter& painter) {
    painter.fillRect(_area, Tint::of(_color));
}

} // namespace korvane::engine
