/*
 * Runs the password form, whose buttons are children of the sprite while its text fields lie on
 * the native overlay. The constructor finds the parts, `init` puts the fields on the overlay and
 * listens, and `unInit` reverses that. Enter and the login button both end in `requestLogin`,
 * which either sends the texts or reports the first empty field. That field is remembered in
 * `_missing` and gets the focus when the form is next enabled.
 */
#include "lobby/view/screen/LoginScreen.hpp"

#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/controls/NativeTextField.hpp"
#include "engine/controls/toolkit/Button.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/model/vo/LobbyLayerName.hpp"
#include "lobby/view/NamedChildren.hpp"

#include <algorithm>
#include <utility>

namespace korvane::lobby {

using Layer = LoginScreenLayerName;

LoginScreen::LoginScreen(engine::Engine& engine, engine::AssetManager& assets, const ui::UILayerVO& layer)
    : _engine(engine) {
    name = "login";
    ui::UILayerHandler(engine, assets, *this).implement(layer.children);
    // Username before password: this order fills `_fields`, and both `submit` and `focusFieldAt`
    // take the first match in it.
    _textUsername = takeField(Layer::USERNAME);
    _textPassword = takeField(Layer::PASSWORD);
    _buttonLogin = requiredChild<engine::toolkit::Button>(*this, Layer::LOGIN, engine.logger());
    _buttonCloseLogin = requiredChild<engine::Button>(*this, Layer::CLOSE_LOGIN, engine.logger());
    _frameBoxesLogin = requiredChild<engine::Image>(*this, Layer::LOGIN_FRAME_BOX, engine.logger());
}

LoginScreen::Field LoginScreen::takeField(std::string_view fieldName) {
    auto field = _engine.nativeOverlay().childByName<engine::NativeTextField>(fieldName);
    if (field)
        _fields.push_back(field);
    else
        reportMissingLayer(_engine.logger(), name, fieldName);
    return field;
}

void LoginScreen::init() {
    onTap(_listeners, _buttonLogin, [this] { requestLogin(); });
    onTap(_listeners, _buttonCloseLogin, [this] { removeFromParent(); });
    for (const Field& field : _fields) {
        _engine.nativeOverlay().addChild(field);
        field->setVisible(true); // a message may have hidden it before the form was closed
        field->enterPressed.add(_listeners, [this] { submit(); });
    }
    if (_frameBoxesLogin) {
        _frameBoxesLogin->touched().add(_listeners, [this](const engine::TouchEvent& touch) {
            if (touch.phase == engine::TouchPhase::Ended)
                focusFieldAt(touch.position.y);
        });
    }
    setLoginEnabled(true);
}

void LoginScreen::unInit() {
    _listeners.clear();
    for (const Field& field : _fields)
        field->removeFromParent();
}

void LoginScreen::dispose() {
    // The fields are not children of this sprite, so they have to be taken off the overlay
    // separately.
    unInit();
    Sprite::dispose();
}

void LoginScreen::setLoginEnabled(bool enabled) {
    if (_buttonLogin)
        _buttonLogin->setEnabled(enabled);
    for (const Field& field : _fields) {
        field->selectable = enabled;
        field->setEditable(enabled);
    }
    // After a sign-in without a password, enabling the form focuses the password field. The
    // exchange makes that happen once, so later calls do not pull the focus back.
    if (enabled && _missing)
        std::exchange(_missing, nullptr)->focus();
}

/// Enter signs in as the button would, or else moves to the field still empty.
void LoginScreen::submit() {
    // Enter must not get round a disabled button. In a layout without the button, Enter still
    // works.
    if (_buttonLogin && !_buttonLogin->enabled())
        return;
    const auto empty = std::ranges::find_if(_fields, [](const Field& field) { return field->text().empty(); });
    if (empty == _fields.end())
        requestLogin();
    else
        (*empty)->focus();
}

void LoginScreen::requestLogin() {
    // A field that the layout lacks counts as unfilled, so no login is requested, but it is not
    // reported as empty either.
    const auto filled = [](const Field& field) { return field && !field->text().empty(); };
    if (filled(_textUsername) && filled(_textPassword))
        return loginRequested.dispatch({.username = _textUsername->text(), .password = _textPassword->text()});
    const bool noName = _textUsername && !filled(_textUsername);
    if (noName || (_textPassword && !filled(_textPassword))) {
        // Set before the signal goes out, so a listener that enables the form during the dispatch
        // already finds the field to focus.
        _missing = noName ? _textUsername : _textPassword;
        loginIncomplete.dispatch(noName ? LoginField::Username : LoginField::Password);
    }
}

void LoginScreen::focusFieldAt(double stageY) const {
    // Only lower edges are compared. With fields at 100 to 140 and 160 to 200, a tap at 90 focuses
    // the first, one at 150 the second, and one at 210 neither.
    for (const Field& field : _fields) {
        if (const engine::Rect area = field->stageArea(); stageY < area.y + area.height)
            return field->focus();
    }
}

} // namespace korvane::lobby
