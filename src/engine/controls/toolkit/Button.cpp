/*
 * Turns touches and keys into taps, and lays out an icon and a label as one centred group. The
 * press rule gives the next state, and entering or leaving `Down` refreshes the button. Measuring
 * sets the label's format before asking for its natural size, which the layout then uses again.
 */
#include "engine/controls/toolkit/Button.hpp"

#include "engine/Engine.hpp"

namespace korvane::engine::toolkit {

Button::Button(Engine& engine, std::string label)
    : StyledControl(engine), _label(engine.fonts(), {.wordWrap = false, .shrink = true}) {
    _label.setText(std::move(label));
}

void Button::setLabel(std::string label) {
    if (_label.setText(std::move(label)))
        refresh();
}

void Button::draw(Painter& painter) {
    style().skin.draw(painter, localBounds(), controlState());
    drawFitted(painter, style().icon, _iconArea);
    _label.draw(painter);
    if (_focused)
        style().focusIndicator.draw(painter, localBounds());
}

void Button::consumeKey(const platform::KeyInput& key) {
    if (!key.repeat && (key.code == platform::KeyCode::SPACE || key.code == platform::KeyCode::ENTER))
        tap();
}

ControlState Button::controlState() const {
    return {.enabled = enabled(), .down = _state == ButtonState::Down};
}

Point Button::measure() {
    // Dropped before the state is read below, so that a disabled button does not look pressed and
    // a later release does not tap.
    if (!enabled())
        letGo();
    TextFormat format = style().label.in(controlState());
    format.hAlign = HAlign::Center;
    format.vAlign = VAlign::Center;
    _label.setFormat(std::move(format));

    const Point text = _label.naturalSize();
    const Point content{iconRoom() + text.x, std::max(text.y, sizeOf(style().icon).y)};
    return atLeast(style().padding.around(content), style().skin.minSize);
}

void Button::layOut() {
    const Rect room = style().padding.inside(localBounds());
    // In a room 100 wide, an icon of 20, a gap of 5 and a text of 45 make 70, starting 15 in. A
    // text of 100 is cut to the 75 beside the icon.
    const Rect content = centeredIn(room, {std::min(room.width, iconRoom() + _label.naturalSize().x), room.height});
    _iconArea = {content.x, content.y, sizeOf(style().icon).x, content.height};
    _label.setBox(Rect::fromEdges(content.x + iconRoom(), content.y, content.right(), content.bottom()));
}

void Button::onTouch(TouchEvent& touch) {
    if (!enabled())
        return;
    const Press::Step step = _press.follow(touch, touchArea().contains(globalToLocal(touch.position)), _state);
    // `Up` and `Over` give the same control state, so hovering needs no refresh.
    const bool wasDown = std::exchange(_state, step.state) == ButtonState::Down;
    if (wasDown != (_state == ButtonState::Down))
        refresh();
    if (step.tapped && shown())
        tap();
}

void Button::onRemovedFromStage() {
    Control::onRemovedFromStage();
    letGo();
    refresh();
}

void Button::letGo() {
    _press = {};
    _state = ButtonState::Up;
}

double Button::iconRoom() const {
    // The gap counts only between an icon and a label; an icon alone stays centred.
    return sizeOf(style().icon).x + (style().icon && !label().empty() ? style().gap : 0);
}

void ToggleButton::setSelected(bool selected) {
    if (std::exchange(_selected, selected) == selected)
        return;
    refresh();
    changed.dispatch();
}

ControlState ToggleButton::controlState() const {
    ControlState state = Button::controlState();
    state.selected = _selected;
    return state;
}

void ToggleButton::tap() {
    // The selection flips first, so whoever hears the trigger already finds the new value.
    setSelected(!_selected);
    Button::tap();
}

} // namespace korvane::engine::toolkit
