#pragma once

#include "engine/input/Gestures.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/view/screen/LayeredScreen.hpp"

namespace korvane::lobby {

class LoginScreen;

class ILobbyScreen : public virtual IScreen {
public:
    core::Signal<> facebookLoginRequested;
    /// The sound toggle reports through its own mediator, not through this.
    LobbySoundToggled lobbySoundClicked;

    virtual void init() = 0;
    virtual void unInit() = 0;
    /// Null before `init`, and when the layout lacks it.
    virtual engine::DisplayObjectPtr buttonGuestLogin() const = 0;
};

/// The start screen: guest and social login, and the password form behind a long press.
class LobbyScreen final : public LayeredScreen, public ILobbyScreen {
public:
    LobbyScreen(engine::Engine& engine, engine::AssetManager& assets, const std::vector<ui::UILayerVO>& layers,
                const LoginConfigVO& loginConfig);

    void init() override;
    void unInit() override;
    engine::DisplayObjectPtr buttonGuestLogin() const override { return _buttonGuestLogin; }

    /// Enables or disables the social login. A login that is under way does not do that by itself.
    void setLoginEnabled(bool enabled);

private:
    void showLoginScreen();

    engine::LongPressGesture _longPress;
    std::optional<ui::UILayerVO> _loginLayer;
    std::shared_ptr<LoginScreen> _loginScreen;
    engine::DisplayObjectPtr _buttonGuestLogin;
    core::Scope _listeners;
};

} // namespace korvane::lobby
