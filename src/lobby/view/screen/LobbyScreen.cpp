/*
 * Runs the start screen, which is built in the constructor but takes taps only after `init`. The
 * layer of the password form is just stored during the build. A long press turns it into a form,
 * which is then kept and shown again until `unInit` disposes of it.
 */
#include "lobby/view/screen/LobbyScreen.hpp"

#include "core/Number.hpp"
#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/input/Touches.hpp"
#include "lobby/model/vo/LobbyLayerName.hpp"
#include "lobby/view/NamedChildren.hpp"
#include "lobby/view/screen/LoginScreen.hpp"

namespace korvane::lobby {
namespace {

using Layer = LoginScreenLayerName;

engine::LongPressOptions longPressOf(const LoginConfigVO& config) {
    constexpr double MILLISECONDS_A_SECOND = 1000;
    // Converts seconds to whole milliseconds: a delay of 1.5 becomes 1500.
    return {.touchCount = config.fingerCount,
            .minimumMilliseconds = core::truncated(config.fingerDelay * MILLISECONDS_A_SECOND)};
}

} // namespace

LobbyScreen::LobbyScreen(engine::Engine& engine, engine::AssetManager& assets, const std::vector<ui::UILayerVO>& layers,
                         const LoginConfigVO& loginConfig)
    : LayeredScreen(engine, assets), _longPress(engine, *this, longPressOf(loginConfig)) {
    // Has to be set before `implement` runs, or the form's layer would not be caught. The layer is
    // copied, so it can be used long after the build.
    builder().onHandleSubLayer = [this](const ui::UILayerVO& layer) { _loginLayer = layer; };
    builder().implement(layers);
}

void LobbyScreen::init() {
    core::Logger& logger = engine().logger();
    _longPress.recognized.add(_listeners, this, &LobbyScreen::showLoginScreen);
    if (const auto background = requiredChild<engine::DisplayObject>(*this, Layer::BACKGROUND, logger))
        background->setBlendMode(engine::BlendMode::NONE);
    relayTap(_listeners, requiredChild<engine::Button>(*this, Layer::FACEBOOK_LOGIN, logger), facebookLoginRequested);
    _buttonGuestLogin = requiredChild<engine::Button>(*this, Layer::GUEST_LOGIN, logger);
}

void LobbyScreen::setLoginEnabled(bool enabled) {
    if (const auto button = childByName<engine::Button>(Layer::FACEBOOK_LOGIN))
        button->setEnabled(enabled);
}

void LobbyScreen::showLoginScreen() {
    if (!_loginScreen && _loginLayer)
        _loginScreen = std::make_shared<LoginScreen>(engine(), builder().assetManager(), *_loginLayer);
    // A closed form has no parent but still exists, so it comes back with its typed texts. One
    // that is already showing is left alone.
    if (!_loginScreen || _loginScreen->parent())
        return;
    addChild(_loginScreen);
    // The press that opened the form is for the form, not for the button that it may have begun on.
    engine().touches().cancelTouch();
}

void LobbyScreen::unInit() {
    _listeners.clear();
    stopAnimations();
    removeChildren();
    // The member is cleared before the form is disposed of, so a repeated `unInit` does not
    // dispose of it again.
    if (const auto loginScreen = std::exchange(_loginScreen, nullptr))
        loginScreen->dispose();
}

} // namespace korvane::lobby
