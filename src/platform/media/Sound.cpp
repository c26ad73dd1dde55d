/*
 * Turns the bytes of a sound file into interleaved 16-bit samples at the mixer's rate.
 * `decodeSound` draws frames from a `Decoder`, and the first one fixes the input format of the
 * `Converter`, which resamples each frame onto the end of one vector. `finish` then drains the
 * resampler and hands the sound over. Errors go through the decoder, which must therefore outlive
 * the converter.
 */
#include "platform/media/Sound.hpp"

#include "platform/media/Decoder.hpp"

extern "C" {
#include <libswresample/swresample.h>
}

#include <fmt/core.h>

namespace korvane::platform {
namespace {

/// Brings frames to the mixer's format and collects them.
class Converter {
public:
    Converter(const Decoder& decoder, AVFrame& first)
        : _decoder(decoder), _format(first.format), _channels(first.ch_layout.nb_channels) {
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, Sound::CHANNELS);
        SwrContext* context = nullptr;
        _decoder.check(swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_S16, Sound::SAMPLE_RATE, &first.ch_layout,
                                           static_cast<AVSampleFormat>(_format), first.sample_rate, 0, nullptr));
        _context.reset(context);
        _decoder.check(swr_init(context));
    }

    void add(const AVFrame& frame) {
        // The resampler was set up for the first frame's format and channel count, and would
        // misread the buffers of any other.
        if (frame.format != _format || frame.ch_layout.nb_channels != _channels) {
            _decoder.fail("it changes its format midway");
        }
        // `extended_data` also reaches the planes beyond the eight that `data` can hold.
        convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    }

    Sound finish() {
        // Null input makes the resampler give out the samples it still holds back; without this
        // the sound's tail would be lost.
        convert(nullptr, 0);
        _sound.samples.shrink_to_fit();
        return std::move(_sound);
    }

private:
    void convert(const std::uint8_t** input, int length) {
        const int room = swr_get_out_samples(_context.get(), length);
        _decoder.check(room);
        // Tested on the upper estimate and before the vector grows, so an overlong sound is
        // refused without taking its memory.
        if (_sound.seconds() + static_cast<double>(room) / Sound::SAMPLE_RATE > Sound::MAX_SECONDS) {
            _decoder.fail(fmt::format("it is longer than {} seconds", Sound::MAX_SECONDS));
        }
        const std::size_t filled = _sound.samples.size();
        _sound.samples.resize(filled + static_cast<std::size_t>(room) * Sound::CHANNELS);
        auto* output = reinterpret_cast<std::uint8_t*>(_sound.samples.data() + filled);
        const int converted = swr_convert(_context.get(), &output, room, input, length);
        _decoder.check(converted);
        // Cuts the estimate back to what came out: 2000 samples with room for 1200 frames grow to
        // 4400, and 1152 converted frames leave 4304.
        _sound.samples.resize(filled + static_cast<std::size_t>(converted) * Sound::CHANNELS);
    }

    const Decoder& _decoder;
    int _format;
    int _channels;
    Handle<SwrContext, swr_free> _context;
    Sound _sound;
};

} // namespace

Sound decodeSound(std::string_view bytes) {
    Decoder decoder(bytes);
    MediaFrame frame = decoder.next();
    if (!frame) {
        decoder.fail("it is empty");
    }
    Converter converter(decoder, *frame);
    // Begins with the frame already fetched, which the converter's constructor only examined.
    for (; frame; frame = decoder.next()) {
        converter.add(*frame);
    }
    return converter.finish();
}

} // namespace korvane::platform
