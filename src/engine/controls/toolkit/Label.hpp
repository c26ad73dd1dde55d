/*
 * Makes a control of a single text block, which supplies its size and its drawing.
 */
#pragma once

#include "engine/controls/toolkit/Control.hpp"
#include "engine/text/TextBlock.hpp"

namespace korvane::engine::toolkit {

/// A themed text.
class Label : public StyledControl<LabelStyle, &Theme::label> {
public:
    explicit Label(Engine& engine, std::string text = {});

    const std::string& text() const { return _block.text(); }
    void setText(std::string text);

    void draw(Painter& painter) override { _block.draw(painter); }

protected:
    Point measure() override;
    // Uses the final bounds, so a width or height set by the owner replaces the measured one.
    void layOut() override { _block.setBox(localBounds()); }

private:
    TextBlock _block;
};

} // namespace korvane::engine::toolkit
