#pragma once

#include "engine/controls/Button.hpp"
#include "engine/display/MovieClip.hpp"
#include "game/signal/BonusEvents.hpp"

namespace korvane::ui {

/// A clip that reports its changes of frame, so that a sound can tick with it.
class StreamMovieClip final : public engine::MovieClip {
public:
    using MovieClip::MovieClip;

    bool stream = true;
    /// Raised with the clip's name, once for each advance that shows another frame.
    game::Stream streamSignal;

    void advanceTime(double seconds) override;
};

/// A button over whose skin a clip plays while it is enabled.
class AnimationButton final : public engine::Button {
public:
    AnimationButton(engine::Engine& engine, engine::TexturePtr upTexture, std::shared_ptr<StreamMovieClip> clip,
                    bool enabled = false);

    bool stream() const { return _clip->stream; }
    game::Stream& streamSignal() const { return _clip->streamSignal; }

    void setEnabled(bool enabled) override;
    void play();
    void stop();

private:
    core::FrameClock& _clock;
    std::shared_ptr<StreamMovieClip> _clip;
};

} // namespace korvane::ui
