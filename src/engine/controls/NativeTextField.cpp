#include "engine/controls/NativeTextField.hpp"

#include "core/Clock.hpp"
#include "core/Text.hpp"
#include "engine/Engine.hpp"
#include "engine/display/BoxSize.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "engine/render/Painter.hpp"
#include "platform/Window.hpp"

#include <cmath>

namespace korvane::engine {
namespace {

using platform::KeyCode;

constexpr char32_t PASSWORD_MARK = U'\u2022';
constexpr double CARET_WIDTH = 2;
constexpr double BLINK_MILLISECONDS = 530;
constexpr double SELECTION_ALPHA = 0.3;
constexpr Color PROMPT_COLOR = 0x8A8A8A;
constexpr TextFit ONE_LINE{.wordWrap = false};

} // namespace

NativeTextField::NativeTextField(Engine& engine)
    : _engine(engine), _line(engine.fonts(), ONE_LINE), _prompt(engine.fonts(), ONE_LINE) {
    layOut();
}

std::string NativeTextField::text() const {
    return core::encodeUtf8(_buffer.text());
}

void NativeTextField::setText(std::string_view text) {
    _buffer.setText(core::decodeUtf8(text));
    layOut();
}

void NativeTextField::setPrompt(std::string prompt) {
    _prompt.setText(std::move(prompt));
    layOut();
}

void NativeTextField::setFormat(TextFormat format) {
    _format = std::move(format);
    layOut();
}

void NativeTextField::setEditable(bool editable) {
    if (change(_editable, editable) && _focused)
        restartBlinking();
}

void NativeTextField::setPassword(bool password) {
    _password = password;
    layOut();
}

void NativeTextField::focus() {
    _engine.focus().give(*this);
}

void NativeTextField::setStageArea(const Rect& area) {
    const Point unit = _engine.touches().stageToScreen({1, 1});
    setPosition(area.x * unit.x, area.y * unit.y);
    setScaleX(unit.x);
    setScaleY(unit.y);
    _box = {0, 0, area.width, area.height};
    layOut();
}

Rect NativeTextField::stageArea() const {
    const Point unit = _engine.touches().screenToStage({1, 1});
    return Matrix::scaling(unit.x, unit.y).apply(stageBounds());
}

void NativeTextField::setWidth(double width) {
    _box.width = boxExtent(width, scaleX());
    layOut();
}

void NativeTextField::setHeight(double height) {
    _box.height = boxExtent(height, scaleY());
    layOut();
}

void NativeTextField::draw(Painter& painter) {
    painter.clipTo(_box);
    (_buffer.text().empty() ? _prompt : _line).draw(painter);
    if (!_focused)
        return;

    const double height = _line.font().lineHeight() * _format.size;
    const double top = (_box.height - height) * leadingShare(_format.vAlign);
    const double left = _origin + _stops[_buffer.selectionBegin()];
    const double right = _origin + _stops[_buffer.selectionEnd()];
    if (!_buffer.selection().empty())
        painter.fillRect({left, top, right - left, height}, Tint::of(_format.color, SELECTION_ALPHA));
    else if (_caretShown)
        painter.fillRect({left, top, CARET_WIDTH, height}, Tint::of(_format.color));
}

void NativeTextField::onFocusChanged(bool focused) {
    change(_focused, focused);
    restartBlinking();
    if (!focused)
        focusLost.dispatch();
}

void NativeTextField::consumeKey(const platform::KeyInput& key) {
    if (key.control)
        useClipboard(key.code);
    else if (key.code == KeyCode::ENTER && !key.repeat)
        enterPressed.dispatch();
    else if (key.code == KeyCode::BACKSPACE)
        edit([this] { _buffer.eraseBackward(); });
    else if (key.code == KeyCode::DELETE)
        edit([this] { _buffer.eraseForward(); });
    else
        moveCaret(key);
}

void NativeTextField::consumeText(const std::string& text) {
    edit([&] { _buffer.insert(core::decodeUtf8(text), limits); });
}

void NativeTextField::onTouch(TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began)
        focus();
    if (!_focused || (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved))
        return;
    const double x = globalToLocal(touch.position).x - _origin;
    const auto nearest = std::ranges::min_element(_stops, {}, [x](double stop) { return std::abs(stop - x); });
    _buffer.moveTo(static_cast<std::size_t>(nearest - _stops.begin()), touch.phase == TouchPhase::Moved);
    scrollToCaret();
    restartBlinking();
}

void NativeTextField::onRemovedFromStage() {
    if (_focused)
        _engine.focus().takeFrom(*this);
}

void NativeTextField::moveCaret(const platform::KeyInput& key) {
    if (key.code == KeyCode::LEFT)
        _buffer.moveLeft(key.shift);
    else if (key.code == KeyCode::RIGHT)
        _buffer.moveRight(key.shift);
    else if (key.code == KeyCode::HOME || key.code == KeyCode::END)
        _buffer.moveTo(key.code == KeyCode::HOME ? 0 : _buffer.text().size(), key.shift);
    scrollToCaret();
    restartBlinking();
}

void NativeTextField::useClipboard(int keyCode) {
    if (keyCode == KeyCode::A) {
        _buffer.selectAll();
        scrollToCaret();
    } else if (keyCode == KeyCode::V) {
        consumeText(_engine.window().clipboardText());
    } else if ((keyCode == KeyCode::C || keyCode == KeyCode::X) && !_password && !_buffer.selection().empty()) {
        _engine.window().setClipboardText(core::encodeUtf8(_buffer.selection()));
        if (keyCode == KeyCode::X)
            edit([this] { _buffer.eraseSelection(); });
    }
}

template <typename Edit>
void NativeTextField::edit(Edit apply) {
    if (!_editable)
        return;
    const std::u32string before = _buffer.text();
    apply();
    layOut();
    restartBlinking();
    if (_buffer.text() != before)
        changed.dispatch();
}

void NativeTextField::layOut() {
    TextFormat format = _format;
    format.color = PROMPT_COLOR;
    _prompt.setFormat(format);
    _prompt.setBox(_box);

    const std::u32string shown = _password ? std::u32string(_buffer.text().size(), PASSWORD_MARK) : _buffer.text();
    format.color = _format.color;
    format.hAlign = HAlign::Left;
    _line.setFormat(std::move(format));
    _line.setText(core::encodeUtf8(shown));

    _stops.assign(1, 0);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const double kerning = index + 1 < shown.size() ? _line.font().kerning(shown[index], shown[index + 1]) : 0;
        _stops.push_back(_stops.back() + (_line.font().advance(shown[index]) + kerning) * _format.size);
    }
    scrollToCaret();
}

void NativeTextField::scrollToCaret() {
    const double room = _box.width - CARET_WIDTH;
    const double spare = room - _stops.back();
    const double caret = _stops[_buffer.caret()];
    if (spare >= 0)
        _origin = spare * leadingShare(_format.hAlign);
    else
        _origin = std::min({std::max({_origin, -caret, spare}), room - caret, 0.0});
    _line.setBox({_origin, 0, _box.width, _box.height});
    invalidate();
}

void NativeTextField::restartBlinking() {
    const bool typing = _focused && _editable;
    _engine.window().setTextInputActive(typing);
    _blinking.clear();
    if (typing)
        blink(true);
    else
        change(_caretShown, false);
}

void NativeTextField::blink(bool caretShown) {
    change(_caretShown, caretShown);
    _engine.timerClock().after(_blinking, BLINK_MILLISECONDS, [this, caretShown] { blink(!caretShown); });
}

} // namespace korvane::engine
