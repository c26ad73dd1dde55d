#pragma once

#include "core/Clock.hpp"
#include "engine/display/Image.hpp"

#include <vector>

namespace korvane::engine {

/// An image that steps through frames. It is made playing, but advances only while it is on the frame clock.
class MovieClip : public Image, public core::Animatable {
public:
    static constexpr double DEFAULT_FPS = 12;

    /// Takes the size of the first frame; without frames it shows nothing. An `fps` that is not positive is 12.
    explicit MovieClip(std::vector<TexturePtr> frames, double fps = DEFAULT_FPS);

    /// Without looping, the clip holds its last frame.
    bool loop = true;
    /// The last frame has been shown for its time: once a pass.
    core::Signal<> completed;

    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses and rewinds.
    void stop();
    /// False when paused, and when a clip that does not loop has reached its end.
    bool isPlaying() const;

    double fps() const { return _fps; }
    void setFps(double fps);
    std::size_t numFrames() const { return _frames.size(); }
    std::size_t currentFrame() const { return _frame; }
    /// An index beyond the end gives the last frame.
    void setCurrentFrame(std::size_t frame);

    void advanceTime(double seconds) override;
    std::optional<double> timeUntilDue() const override;

private:
    void show(std::size_t frame);

    std::vector<TexturePtr> _frames;
    double _fps = DEFAULT_FPS;
    /// In frames from the start.
    double _position = 0;
    std::size_t _frame = 0;
    bool _playing = true;
};

} // namespace korvane::engine
