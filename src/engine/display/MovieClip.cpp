/*
 * Turns elapsed time into a fractional position counted in frames, whose whole part picks the
 * texture to show. Reaching the end wraps or holds that position, and a held clip stays stopped
 * until `setCurrentFrame` or `stop` moves it back.
 */
#include "engine/display/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::engine {
namespace {

/// In frames: time steps that add up to a whole frame must reach it despite rounding.
constexpr double ROUNDING = 1e-9;

} // namespace

MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)) {
    setFps(fps);
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

bool MovieClip::isPlaying() const {
    return _playing && !_frames.empty() && (loop || _position < static_cast<double>(_frames.size()));
}

void MovieClip::setFps(double fps) {
    _fps = fps > 0 && std::isfinite(fps) ? fps : DEFAULT_FPS;
}

void MovieClip::setCurrentFrame(std::size_t frame) {
    show(frame);
    // Taken from the clamped frame, so an index beyond the end cannot leave the position there;
    // any fraction of a frame is dropped.
    _position = static_cast<double>(_frame);
}

void MovieClip::show(std::size_t frame) {
    if (!_frames.empty()) {
        _frame = std::min(frame, _frames.size() - 1);
        setTexture(_frames[_frame]);
    }
}

void MovieClip::advanceTime(double seconds) {
    const double step = seconds * _fps;
    if (!isPlaying() || !(step > 0 && std::isfinite(step))) {
        return;
    }
    const auto length = static_cast<double>(_frames.size());
    _position += step + ROUNDING;
    const bool passEnded = _position >= length;
    if (passEnded) {
        // With 4 frames, 4.5 wraps to 0.5 when looping and is otherwise held at 4, which `show`
        // clamps to frame 3.
        _position = loop ? std::fmod(_position, length) : length;
    }
    show(static_cast<std::size_t>(_position));
    // Comes last, so listeners find the new frame in place. A step that spans several passes still
    // reports once.
    if (passEnded) {
        completed.dispatch();
    }
}

std::optional<double> MovieClip::timeUntilDue() const {
    if (!isPlaying()) {
        return std::nullopt;
    }
    // The time to the next whole frame: at position 2.25 and 12 fps, 0.75 / 12 = 0.0625 seconds.
    return (std::floor(_position) + 1 - _position) / _fps;
}

} // namespace korvane::engine
