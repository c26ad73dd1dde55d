#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextBlock.hpp"

namespace korvane::engine {

class Engine;

/// UTF-8 text in a box. Its bounds are the box, whatever the text.
class TextField : public DisplayObject {
public:
    TextField(Engine& engine, double width, double height, std::string text = {}, TextFormat format = {});

    const std::string& text() const { return _block.text(); }
    void setText(std::string text);

    const TextFormat& format() const { return _block.format(); }
    void setFormat(TextFormat format);

    /// A line around the box, in the text's colour.
    bool border() const { return _border; }
    void setBorder(bool border) { change(_border, border); }
    /// Whether the font shrinks until the text fits. Off at first. The words always wrap.
    bool autoScale() const { return _block.fit().shrink; }
    void setAutoScale(bool autoScale);

    /// Around the lines, in the field's coordinates.
    Rect textBounds() const { return _block.layout().bounds; }

    /// These resize the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rect localBounds() const override { return _block.box(); }
    void draw(Painter& painter) override;

private:
    void redrawIf(bool changed);

    TextBlock _block;
    bool _border = false;
};

} // namespace korvane::engine
