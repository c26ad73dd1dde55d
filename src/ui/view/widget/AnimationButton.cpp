/*
 * Plays a clip over a button's skin while the button is enabled, and signals when the clip moves
 * to another frame. Enabling and disabling change the clip's place in the display list and on the
 * clock together.
 */
#include "ui/view/widget/AnimationButton.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Sprite.hpp"

namespace korvane::ui {

void StreamMovieClip::advanceTime(double seconds) {
    const std::size_t before = currentFrame();
    MovieClip::advanceTime(seconds);
    // An advance that jumps from frame 2 to frame 5 raises one signal, not three.
    if (stream && currentFrame() != before)
        streamSignal.dispatch({.name = name});
}

AnimationButton::AnimationButton(engine::Engine& engine, engine::TexturePtr upTexture,
                                 std::shared_ptr<StreamMovieClip> clip, bool enabled)
    : Button(engine, std::move(upTexture)), _clock(engine.frameClock()), _clip(std::move(clip)) {
    // Brings the clip into line with the initial state; the base constructor cannot reach this
    // class's override.
    setEnabled(enabled);
}

void AnimationButton::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    if (enabled) {
        // Index 1 puts the clip right above the button's lowest child.
        content().addChildAt(_clip, 1);
        play();
    } else {
        _clip->removeFromParent();
        stop();
    }
}

void AnimationButton::play() {
    _clock.add(*_clip);
    _clip->play();
}

void AnimationButton::stop() {
    _clip->leaveClock();
    _clip->stop();
}

} // namespace korvane::ui
