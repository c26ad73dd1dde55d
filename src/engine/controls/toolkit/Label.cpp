/*
 * Keeps a text block in step with its style: measuring sets the format first, because the natural
 * size depends on it.
 */
#include "engine/controls/toolkit/Label.hpp"

#include "engine/Engine.hpp"

namespace korvane::engine::toolkit {

Label::Label(Engine& engine, std::string text) : StyledControl(engine), _block(engine.fonts()) {
    _block.setText(std::move(text));
}

void Label::setText(std::string text) {
    if (_block.setText(std::move(text)))
        refresh();
}

Point Label::measure() {
    _block.setFormat(style().text.in({.enabled = enabled()}));
    return _block.naturalSize();
}

} // namespace korvane::engine::toolkit
