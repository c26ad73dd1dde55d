#pragma once

#include "core/Clock.hpp"
#include "core/Scope.hpp"
#include "engine/texture/Texture.hpp"
#include "platform/Result.hpp"

#include <filesystem>
#include <functional>

namespace korvane::platform {
class Video;
class Workers;
} // namespace korvane::platform

namespace korvane::engine {

/// A texture that follows a local video file. It is made paused on the first picture and holds the last one.
class VideoTexture final : public Texture, public core::Animatable {
public:
    using Ready = std::function<void(platform::Result<std::shared_ptr<VideoTexture>>)>;

    /// Opens the file off the main thread, and later calls `ready` with the texture or the error, unless `owner` has
    /// ended by then.
    static void open(core::Scope& owner, platform::Workers& workers, core::FrameClock& clock,
                     std::filesystem::path file, Ready ready);

    VideoTexture(core::FrameClock& clock, std::shared_ptr<platform::Video> video);

    /// Plays on from where it stands; the texture puts itself on the frame clock, and leaves it at the end.
    void resume();
    void pause();
    void seek(double seconds);
    double time() const { return _time; }

    void advanceTime(double seconds) override;

private:
    core::FrameClock& _clock;
    std::shared_ptr<platform::Video> _video;
    double _time = 0;
};

} // namespace korvane::engine
