#pragma once

#include "engine/controls/Button.hpp"
#include "engine/display/Sprite.hpp"
#include "lobby/view/IScreen.hpp"
#include "lobby/view/NamedChildren.hpp"
#include "ui/view/LoggerView.hpp"
#include "ui/view/UILayerHandler.hpp"

#include <deque>

namespace korvane::lobby {

using ButtonPtr = std::shared_ptr<engine::Button>;

/// The interfaces of the pop-up boxes derive from this one virtually.
class INotification : public IScreen {
public:
    /// Builds the box at the first call. The assets outlive the box.
    virtual void init(engine::AssetManager& assets, core::Logger& log) = 0;
    /// Called each time the box leaves the stage.
    virtual void destroy() = 0;

    /// While another text shows, this one waits for the close button, unless it is to skip the queue.
    virtual void setText(std::string text, bool skipQueue) = 0;
    virtual ButtonPtr buttonClosePopUp() const = 0;
    /// Also shows or hides the button.
    virtual void setButtonClosePopUpEnabled(bool enabled) = 0;
};

/// The lobby's message box, and the base of its pop-up boxes: a panel of layers with a text and a close button.
class NotificationBox : public engine::Sprite, public virtual INotification, public ui::ILoggerView {
public:
    NotificationBox(engine::Engine& engine, std::vector<ui::UILayerVO> layers)
        : _engine(engine), _layers(std::move(layers)) {}

    void init(engine::AssetManager& assets, core::Logger& log) override;
    void destroy() override {}
    void setText(std::string text, bool skipQueue) override;
    ButtonPtr buttonClosePopUp() const override { return _buttonClosePopUp; }
    void setButtonClosePopUpEnabled(bool enabled) override;

protected:
    virtual void handleLayer(const ui::UILayerVO& layer);
    virtual ButtonPtr handleButtonLayer(const ui::UILayerVO& layer);

    engine::Engine& engine() const { return _engine; }
    /// There from `init` on.
    ui::UILayerHandler& builder() { return _builder.value(); }

    /// Null, after an error, when the layout lacks it.
    template <class Child = engine::Button>
    std::shared_ptr<Child> child(std::string_view childName) const {
        return requiredChild<Child>(*this, childName, *logger);
    }

    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void showQueuedText(engine::Event& closeTap);

    engine::Engine& _engine;
    std::vector<ui::UILayerVO> _layers;
    std::optional<ui::UILayerHandler> _builder;
    ButtonPtr _buttonClosePopUp;
    std::shared_ptr<engine::TextField> _notificationText;
    std::vector<std::shared_ptr<engine::MovieClip>> _clips;
    std::deque<std::string> _messageQueue;
};

} // namespace korvane::lobby
