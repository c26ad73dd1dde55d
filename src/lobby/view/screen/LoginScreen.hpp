#pragma once

#include "engine/display/Sprite.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "lobby/view/IScreen.hpp"
#include "ui/view/UILayerHandler.hpp"

namespace korvane::lobby {

/// A field of the password form.
enum class LoginField { Username, Password };

class ILoginScreen : public IScreen {
public:
    LoginRequested loginRequested;
    /// The form was sent with this field, the first of those empty, left empty.
    core::Signal<LoginField> loginIncomplete;

    /// Shows the fields, with the texts typed before, and enables the form.
    virtual void init() = 0;
    virtual void unInit() = 0;
    virtual void setLoginEnabled(bool enabled) = 0;
};

/// The password form. Its two fields lie on the native overlay while it is shown.
class LoginScreen final : public engine::Sprite, public ILoginScreen {
public:
    LoginScreen(engine::Engine& engine, engine::AssetManager& assets, const ui::UILayerVO& layer);

    void init() override;
    void unInit() override;
    void setLoginEnabled(bool enabled) override;
    void dispose() override;

private:
    using Field = std::shared_ptr<engine::NativeTextField>;

    Field takeField(std::string_view fieldName);
    void submit();
    void requestLogin();
    void focusFieldAt(double stageY) const;

    engine::Engine& _engine;
    Field _textUsername;
    Field _textPassword;
    /// Those of the two that the layout has, in that order.
    std::vector<Field> _fields;
    /// The field that a sign-in found empty, to be typed into once the notice that says so is closed.
    Field _missing;
    std::shared_ptr<engine::toolkit::Button> _buttonLogin;
    engine::DisplayObjectPtr _buttonCloseLogin;
    engine::DisplayObjectPtr _frameBoxesLogin;
    core::Scope _listeners;
};

} // namespace korvane::lobby
