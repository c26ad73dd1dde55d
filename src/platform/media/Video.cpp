/*
 * Steps through a video's decoded frames and keeps the one due at a given time as an RGBA image
 * with premultiplied alpha. Two frames are held, the shown one and its successor, because the
 * successor's time tells how long the shown one lasts. Seeking forwards decodes on from there,
 * while seeking back reopens the file and walks up again. `Video` itself only passes calls on to
 * its `Stream`.
 */
#include "platform/media/Video.hpp"

#include "platform/media/Decoder.hpp"

extern "C" {
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <utility>

namespace korvane::platform {
namespace {

void premultiply(Image& image) {
    constexpr int ALPHA = 3;
    constexpr int FULL = 255;
    for (auto *pixel = image.pixels.data(), *end = pixel + image.pixels.size(); pixel != end;
         pixel += Image::BYTES_PER_PIXEL) {
        // Scales the three colours and leaves alpha as it is: 200 at alpha 128 becomes 200 * 128 /
        // 255 = 100.
        std::transform(pixel, pixel + ALPHA, pixel, [pixel](int colour) { return colour * pixel[ALPHA] / FULL; });
    }
}

} // namespace

class Video::Stream {
public:
    explicit Stream(std::filesystem::path file) : _file(std::move(file)) {
        // Must come first: the image takes its size from the first frame, and `convertShown`
        // scales into that size.
        restart();
        picture = Image::blank(_shown->width, _shown->height);
        convertShown();
    }

    bool seek(double seconds) {
        // Time stamps are rounded, so a picture is let in this much early.
        constexpr double TOLERANCE = 1e-6;
        // Pictures are compared by index, which still holds after a restart: going back from index
        // 3 to 2 passes through 0 and yet reports a change.
        const std::size_t before = _shownIndex;
        if (_shownIndex > 0 && seconds + TOLERANCE < _decoder->timeOf(*_shown)) {
            restart();
        }
        // With pictures at 0, 0.04 and 0.08 seconds, 0.05 stops at the second. Pictures passed on
        // the way are decoded but not converted.
        while (_upcoming && _decoder->timeOf(*_upcoming) <= seconds + TOLERANCE) {
            _shown = std::exchange(_upcoming, _decoder->next());
            ++_shownIndex;
        }
        if (_shownIndex == before) {
            return false;
        }
        convertShown();
        return true;
    }

    // True as soon as the last picture is shown, not when its time has run out.
    bool ended() const { return !_upcoming; }

    Image picture;

private:
    /// Opening the file anew rewinds every format, also those in which FFmpeg cannot seek.
    void restart() {
        // Kept in locals until a first picture is there, so a file that fails to open or holds
        // none leaves the current frames untouched.
        auto decoder = std::make_unique<Decoder>(_file);
        MediaFrame first = decoder->next();
        if (!first) {
            decoder->fail("it holds no picture");
        }
        _decoder = std::move(decoder);
        _shown = std::move(first);
        _upcoming = _decoder->next();
        _shownIndex = 0;
    }

    void convertShown() {
        const auto format = static_cast<AVPixelFormat>(_shown->format);
        // The call reuses the old context or frees it and makes another, so ownership is released
        // to it and the result taken back.
        _scaler.reset(sws_getCachedContext(_scaler.release(), _shown->width, _shown->height, format, picture.width,
                                           picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!_scaler) {
            _decoder->fail("its pixel format is unknown");
        }
        // The scaler writes beyond the end of a row, so it gets a frame with padding of its own choice.
        _decoder->check(sws_scale_frame(_scaler.get(), _converted.get(), _shown.get()));
        const std::ptrdiff_t rowBytes = std::ptrdiff_t{picture.width} * Image::BYTES_PER_PIXEL;
        for (std::ptrdiff_t row = 0; row < picture.height; ++row) {
            // Copied row by row, since `linesize` may exceed the image's own row length because of
            // the padding.
            std::copy_n(_converted->data[0] + row * _converted->linesize[0], rowBytes,
                        picture.pixels.data() + row * rowBytes);
        }
        // Decided by the pixel format, not by the pixels: a format with an alpha channel counts as
        // not opaque even if every pixel is.
        picture.opaque = (av_pix_fmt_desc_get(format)->flags & AV_PIX_FMT_FLAG_ALPHA) == 0;
        if (!picture.opaque) {
            premultiply(picture);
        }
    }

    std::filesystem::path _file;
    std::unique_ptr<Decoder> _decoder;
    MediaFrame _shown;
    // Null once `_shown` is the last picture.
    MediaFrame _upcoming;
    MediaFrame _converted{av_frame_alloc()};
    std::size_t _shownIndex = 0;
    Handle<SwsContext, sws_freeContext> _scaler;
};

Video::Video(const std::filesystem::path& file) : _stream(std::make_unique<Stream>(file)) {}

// Defined here because `Stream` must be a complete type where it is destroyed.
Video::~Video() = default;

bool Video::seek(double seconds) {
    return _stream->seek(seconds);
}

const Image& Video::picture() const {
    return _stream->picture;
}

bool Video::ended() const {
    return _stream->ended();
}

} // namespace korvane::platform
