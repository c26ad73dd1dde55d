#pragma once

#include "engine/display/DisplayObject.hpp"

namespace korvane::engine {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE);

    Color color() const { return _color; }
    void setColor(Color color) { change(_color, color); }

    /// Changes the rectangle itself and leaves the scale alone, so it also works from a size of 0.
    void resize(double width, double height) { change(_area, Rect{0, 0, width, height}); }

    Rect localBounds() const override { return _area; }
    void draw(Painter& painter) override;

private:
    Rect _area;
    Color _color;
};

} // namespace korvane::engine
