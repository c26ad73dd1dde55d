/*
 * Shows a video by copying its current picture into the texture's source. While playing, the frame
 * clock drives advanceTime(), which goes through seek() just as a direct jump does.
 */
#include "engine/texture/VideoTexture.hpp"

#include "engine/texture/TextureSource.hpp"
#include "platform/Workers.hpp"
#include "platform/media/Video.hpp"

namespace korvane::engine {

void VideoTexture::open(core::Scope& owner, platform::Workers& workers, core::FrameClock& clock,
                        std::filesystem::path file, Ready ready) {
    // The clock is captured by reference and must outlive the pending work.
    workers.run(
        owner, [file = std::move(file)] { return std::make_shared<platform::Video>(file); },
        [&clock, ready = std::move(ready)](platform::Result<std::shared_ptr<platform::Video>> opened) {
            if (opened.value) {
                ready({.value = std::make_shared<VideoTexture>(clock, std::move(*opened.value))});
            } else {
                ready({.error = std::move(opened.error)});
            }
        });
}

// The base class is initialised first and reads the picture before the pointer is moved into the
// member.
VideoTexture::VideoTexture(core::FrameClock& clock, std::shared_ptr<platform::Video> video)
    : Texture(std::make_shared<TextureSource>(video->picture())), _clock(clock), _video(std::move(video)) {}

void VideoTexture::resume() {
    _clock.add(*this);
}

void VideoTexture::pause() {
    leaveClock();
}

void VideoTexture::seek(double seconds) {
    // Negative times and NaN become 0.
    _time = seconds > 0 ? seconds : 0;
    // The pixels are uploaded only when the video's seek returns true.
    if (_video->seek(_time)) {
        upload(_video->picture().pixels);
    }
}

void VideoTexture::advanceTime(double seconds) {
    seek(_time + seconds);
    if (_video->ended()) {
        pause();
    }
}

} // namespace korvane::engine
