#include "engine/controls/Button.hpp"

#include "engine/text/TextField.hpp"

namespace korvane::engine {

Button::Button(Engine& engine, TexturePtr upTexture, std::string text)
    : _content(add<Sprite>()), _skin(_content->add<Image>(upTexture)),
      _label(std::make_shared<TextField>(engine, _skin->width(), _skin->height())), _textures{std::move(upTexture)} {
    touchGroup = true;
    _label->touchable = false;
    _label->setAutoScale(true);
    setText(std::move(text));
}

void Button::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    _press = {};
    setState(enabled ? ButtonState::Up : ButtonState::Disabled);
}

void Button::setState(ButtonState state) {
    if (!_enabled)
        state = ButtonState::Disabled;
    else if (state == ButtonState::Disabled)
        state = ButtonState::Up;
    if (std::exchange(_state, state) != state)
        showState();
}

void Button::setTexture(ButtonState state, TexturePtr texture) {
    _textures[static_cast<std::size_t>(state)] = std::move(texture);
    showState();
}

void Button::setScaleWhenDown(double scale) {
    _scaleWhenDown = scale;
    showState();
}

void Button::setScaleWhenOver(double scale) {
    _scaleWhenOver = scale;
    showState();
}

void Button::setAlphaWhenDisabled(double alpha) {
    _alphaWhenDisabled = alpha;
    showState();
}

const std::string& Button::text() const {
    return _label->text();
}

// An empty label stays out of the content, so that it has no part in the button's bounds.
void Button::setText(std::string text) {
    _label->setText(std::move(text));
    if (_label->text().empty())
        _label->removeFromParent();
    else if (!_label->parent())
        _content->addChildAt(_label, _overlay ? _content->childIndex(*_overlay).value_or(0) : _content->numChildren());
}

const TextFormat& Button::textFormat() const {
    return _label->format();
}

void Button::setTextFormat(TextFormat format) {
    _label->setFormat(std::move(format));
}

Rect Button::textBounds() const {
    return _label->bounds();
}

void Button::setTextBounds(const Rect& bounds) {
    _label->setPosition(bounds.x, bounds.y);
    _label->setSize(bounds.width, bounds.height);
}

Sprite& Button::overlay() {
    if (!_overlay)
        _overlay = _content->add<Sprite>();
    return *_overlay;
}

void Button::setVisible(bool visible) {
    if (!visible && this->visible())
        letGo();
    Container::setVisible(visible);
}

void Button::onTouch(TouchEvent& touch) {
    if (!_enabled)
        return;
    // A pressed button may have shrunk away from under the finger, so its size at rest counts as well.
    const bool inside = localBounds().united(_content->localBounds()).contains(globalToLocal(touch.position));
    const Press::Step step = _press.follow(touch, inside, _state);
    setState(step.state);
    if (step.tapped && shown())
        trigger();
}

void Button::onRemovedFromStage() {
    letGo();
}

void Button::showState() {
    _skin->setTexture(texture(_state) ? texture(_state) : texture(ButtonState::Up));
    _content->setAlpha(_state == ButtonState::Disabled ? _alphaWhenDisabled : 1);

    const double scaleWhenDown = _scaleWhenDown.value_or(texture(ButtonState::Down) ? 1 : DEFAULT_SCALE_WHEN_DOWN);
    const double scale = _state == ButtonState::Down ? scaleWhenDown : _state == ButtonState::Over ? _scaleWhenOver : 1;
    _content->setScale(scale);
    _content->setPosition(_skin->bounds().center() * (1 - scale));
}

void Button::letGo() {
    _press = {};
    if (_state != ButtonState::Disabled)
        setState(ButtonState::Up);
}

} // namespace korvane::engine
