/*
 * Puts a native text field inside a skinned box: `layOut` passes style, place and state on to the
 * field, and touches go straight to it.
 */
#include "engine/controls/toolkit/TextInput.hpp"

namespace korvane::engine::toolkit {
namespace {

/// The width of an input that is given none, in font sizes.
constexpr double DEFAULT_WIDTH = 10;
/// Its height, in font sizes.
constexpr double DEFAULT_HEIGHT = 1.4;

} // namespace

TextInput::TextInput(Engine& engine) : StyledControl(engine), _editor(add<NativeTextField>(engine)) {
    _editor->setEditable(true);
}

void TextInput::setEditable(bool editable) {
    _editable = editable;
    // The wish is kept apart from the enabled state, so an input that was disabled and is enabled
    // again gets its editing back at the next layout.
    _editor->setEditable(editable && enabled());
}

void TextInput::draw(Painter& painter) {
    style().skin.draw(painter, localBounds(), {.enabled = enabled()});
    Container::draw(painter);
}

Point TextInput::measure() {
    const Point line = Point{DEFAULT_WIDTH, DEFAULT_HEIGHT} * style().text.size;
    return atLeast(style().padding.around(line), style().skin.minSize);
}

void TextInput::layOut() {
    const Rect room = style().padding.inside(localBounds());
    _editor->setFormat(style().text);
    _editor->setPosition(room.x, room.y);
    _editor->setSize(room.width, room.height);
    _editor->selectable = enabled();
    setEditable(_editable);
}

DisplayObject* TextInput::hitTestContent(Point point) {
    // A touch on the padding reaches the editor too, not just one on the text.
    return touchArea().contains(point) ? _editor.get() : nullptr;
}

} // namespace korvane::engine::toolkit
