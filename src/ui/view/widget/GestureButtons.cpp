/*
 * Buttons that a long press or a swipe triggers as well as a tap. Each listens to a gesture
 * recognizer, adjusts its own look or visibility, and then calls `trigger`. The long-press buttons
 * stay subscribed and check a flag, while the swipe button adds and removes its listener as its
 * state changes.
 */
#include "ui/view/widget/GestureButtons.hpp"

#include "core/Number.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "ui/model/vo/UILayer.hpp"

namespace korvane::ui {
namespace {

using engine::ButtonState;

constexpr double SWIPE_HOLD_SECONDS = 1;

} // namespace

LongPressGestureButton::LongPressGestureButton(engine::Engine& engine, engine::TexturePtr upTexture,
                                               std::shared_ptr<engine::Image> toggledImage, const GestureVO& gesture,
                                               const engine::DisplayObjectPtr& target)
    : ToggleButton(engine, std::move(upTexture), std::move(toggledImage)),
      _gesture(engine, target ? *target : *this, {.minimumMilliseconds = core::truncated(gesture.duration)}) {
    _gesture.recognized.add(scope(), [this] {
        // The flag is read when the press is recognized, so arming and disarming need no change to
        // the subscription.
        if (_armed)
            onLongPress();
    });
}

void LongPressGestureButton::setEnabled(bool enabled) {
    ToggleButton::setEnabled(enabled);
    _armed = enabled;
}

void LongPressGestureButton::onLongPress() {
    // Going up also keeps the release of a press on this button from counting as a tap.
    if (state() == ButtonState::Down)
        setState(ButtonState::Up);
    else if (state() == ButtonState::Up)
        setState(ButtonState::Down);
    // Reached in other states too, where the look stays as it is.
    trigger();
}

AutoPlayLongPressHideButton::AutoPlayLongPressHideButton(engine::Engine& engine, engine::TexturePtr upTexture,
                                                         std::shared_ptr<engine::Image> toggledImage,
                                                         const GestureVO& gesture,
                                                         const engine::DisplayObjectPtr& startButton)
    : LongPressGestureButton(engine, std::move(upTexture), std::move(toggledImage), gesture, startButton),
      _startButton(std::dynamic_pointer_cast<engine::Button>(startButton)) {}

void AutoPlayLongPressHideButton::setVisible(bool visible) {
    LongPressGestureButton::setVisible(visible);
    // `onLongPress` disarms the button, so without this the start button's next long press would
    // be ignored.
    if (!visible)
        setArmed(true);
}

void AutoPlayLongPressHideButton::onLongPress() {
    const auto startButton = _startButton.lock();
    if (!startButton || !startButton->enabled())
        return;
    // The swap comes first, so that a listener that refuses auto play can undo it.
    startButton->setVisible(false);
    setVisible(true);
    // Disarming comes before the trigger: a listener that undoes the swap hides this button, which
    // arms it again, and disarming afterwards would cancel that.
    setArmed(false);
    trigger();
}

SwipeGestureButton::SwipeGestureButton(engine::Engine& engine, engine::TexturePtr upTexture, const GestureVO& gesture,
                                       const engine::DisplayObjectPtr& target)
    : Button(engine, std::move(upTexture)), _engine(engine) {
    // Any direction other than `DOWN` accepts swipes every way.
    const bool downOnly = gesture.direction == lobby::GestureDirection::DOWN;
    // The stage takes precedence over `target`. With neither, `_gesture` stays empty and this is a
    // plain button.
    if (DisplayObject* watched = gesture.target == lobby::GestureTarget::STAGE ? &engine.stage() : target.get())
        _gesture.emplace(engine, *watched, downOnly ? engine::SwipeDirection::Down : engine::SwipeDirection::Any);
}

void SwipeGestureButton::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    armIfUsable();
}

void SwipeGestureButton::onAddedToStage() {
    Button::onAddedToStage();
    armIfUsable();
}

void SwipeGestureButton::onRemovedFromStage() {
    Button::onRemovedFromStage();
    armIfUsable();
}

// Runs after each change of enabled state or stage membership and after the hold, so the
// conditions are checked in one place.
void SwipeGestureButton::armIfUsable() {
    if (_gesture && enabled() && onStage())
        _gesture->recognized.add(scope(), this, &SwipeGestureButton::onSwipe);
    else if (_gesture)
        _gesture->recognized.removeAll();
}

void SwipeGestureButton::onSwipe() {
    // Stops listening, so that the next swipe does not trigger the button again while it is held
    // down.
    _gesture->recognized.removeAll();
    setState(ButtonState::Down);
    _engine.tweenClock().delayedCall(scope(), SWIPE_HOLD_SECONDS, [this] {
        // The state may have changed during the hold, for example by disabling, and must then not
        // be overwritten.
        if (state() == ButtonState::Down)
            setState(ButtonState::Up);
        // The button may also have left the stage meanwhile, so the listener returns only if the
        // conditions still hold.
        armIfUsable();
    });
    trigger();
}

} // namespace korvane::ui
