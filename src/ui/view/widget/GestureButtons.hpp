#pragma once

#include "engine/input/Gestures.hpp"
#include "ui/view/widget/ToggleButton.hpp"

namespace korvane::ui {

struct GestureVO;

/// A toggle button that a long press on `target`, or without one on itself, also triggers.
class LongPressGestureButton : public ToggleButton {
public:
    LongPressGestureButton(engine::Engine& engine, engine::TexturePtr upTexture,
                           std::shared_ptr<engine::Image> toggledImage, const GestureVO& gesture,
                           const engine::DisplayObjectPtr& target);

    void setEnabled(bool enabled) override;

protected:
    virtual void onLongPress();

    void setArmed(bool armed) { _armed = armed; }

private:
    engine::LongPressGesture _gesture;
    bool _armed = true;
};

/// The auto-play button, which a long press on the start button puts in that button's place.
class AutoPlayLongPressHideButton final : public LongPressGestureButton {
public:
    AutoPlayLongPressHideButton(engine::Engine& engine, engine::TexturePtr upTexture,
                                std::shared_ptr<engine::Image> toggledImage, const GestureVO& gesture,
                                const engine::DisplayObjectPtr& startButton);

    /// Hiding it arms the long press again.
    void setVisible(bool visible) override;

private:
    void onLongPress() override;

    std::weak_ptr<engine::Button> _startButton;
};

/// A button that a swipe also presses, at most once a second and only while it is enabled and on the stage.
class SwipeGestureButton final : public engine::Button {
public:
    /// `target` is the collected object that the record names, if any.
    SwipeGestureButton(engine::Engine& engine, engine::TexturePtr upTexture, const GestureVO& gesture,
                       const engine::DisplayObjectPtr& target);

    void setEnabled(bool enabled) override;

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void onSwipe();
    void armIfUsable();

    engine::Engine& _engine;
    std::optional<engine::SwipeGesture> _gesture;
};

} // namespace korvane::ui
