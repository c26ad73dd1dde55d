/*
 * Decodes one audio or video stream with FFmpeg, from sound bytes in memory or from a video file.
 * Both constructors lead to the same opening step, which picks the best stream and sets up its
 * codec. After that, frames are pulled one by one, and packets are fed to the codec only when it
 * has no frame ready.
 */
#include "platform/media/Decoder.hpp"

#include "platform/Image.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace korvane::platform {

Decoder::Decoder(std::string_view soundBytes) : _subject("the sound"), _bytes(soundBytes) {
    constexpr int BUFFER_BYTES = 32 * 1024;
    // The context keeps `this` for its callbacks, so the decoder must stay at its address while
    // the input is in use.
    _input.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(BUFFER_BYTES)), BUFFER_BYTES, 0, this,
                                    readMemory, nullptr, seekMemory));
    open("", AVMEDIA_TYPE_AUDIO);
}

Decoder::Decoder(const std::filesystem::path& videoFile) : _subject("the video " + videoFile.string()) {
    open("file:" + videoFile.string(), AVMEDIA_TYPE_VIDEO);
}

void Decoder::open(const std::string& address, AVMediaType type) {
    // Errors are thrown; FFmpeg's own chatter would only litter the console.
    [[maybe_unused]] static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);

    AVFormatContext* format = avformat_alloc_context();
    format->pb = _input.get();
    // A playlist in a pack must not lead onto the network.
    format->protocol_whitelist = av_strdup("file");
    // Limits sound to three formats; null leaves the choice open for video.
    format->format_whitelist = type == AVMEDIA_TYPE_AUDIO ? av_strdup("ogg,mp3,wav") : nullptr;
    check(avformat_open_input(&format, address.c_str(), nullptr, nullptr));
    // Taken over only now, because `avformat_open_input` frees the context itself when it fails.
    _format.reset(format);
    check(avformat_find_stream_info(format, nullptr));

    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format, type, -1, -1, &codec, 0);
    check(index);
    _stream = format->streams[index];
    _codec.reset(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
    _codec->pkt_timebase = _stream->time_base;
    // This bounds the area, not each side: 8192 * 8192 = 67108864 pixels.
    _codec->max_pixels = std::int64_t{Image::MAX_SIDE} * Image::MAX_SIDE;
    check(avcodec_open2(_codec.get(), codec, nullptr));
}

MediaFrame Decoder::next() {
    MediaFrame frame(av_frame_alloc());
    // A packet may yield no frame or several, so the codec is asked before it is fed. Null means
    // the stream has ended.
    while (avcodec_receive_frame(_codec.get(), frame.get()) < 0) {
        if (!feed()) {
            return nullptr;
        }
    }
    return frame;
}

bool Decoder::feed() {
    if (_draining) {
        return false;
    }
    _draining = av_read_frame(_format.get(), _packet.get()) < 0;
    if (_draining) {
        // A null packet makes the codec give out the frames it still holds back.
        avcodec_send_packet(_codec.get(), nullptr);
    } else if (_packet->stream_index == _stream->index) {
        avcodec_send_packet(_codec.get(), _packet.get());
    }
    av_packet_unref(_packet.get());
    return true;
}

// In seconds from the stream's start: with a time base of 1/1000, timestamp 1500 and start 500
// give 1.0. An unknown time counts as 0.
double Decoder::timeOf(const AVFrame& frame) const {
    const auto known = [](std::int64_t time) { return time == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(time); };
    return (known(frame.best_effort_timestamp) - known(_stream->start_time)) * av_q2d(_stream->time_base);
}

void Decoder::fail(std::string_view cause) const {
    throw std::runtime_error(fmt::format("Cannot decode {}: {}", _subject, cause));
}

void Decoder::check(int result) const {
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
        fail(av_make_error_string(text.data(), text.size(), result));
    }
}

void Decoder::freeInput(AVIOContext* input) {
    // FFmpeg may have replaced the buffer, so the context's present one is freed;
    // `avio_context_free` leaves it alone.
    av_free(input->buffer);
    avio_context_free(&input);
}

int Decoder::readMemory(void* decoder, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<Decoder*>(decoder);
    // Copies no more than is left: at position 8 of 10 bytes, a request for 4 gets 2.
    const std::size_t count = self._bytes.copy(reinterpret_cast<char*>(buffer), size, self._position);
    self._position += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t Decoder::seekMemory(void* decoder, std::int64_t offset, int whence) {
    auto& self = *static_cast<Decoder*>(decoder);
    const auto size = static_cast<std::int64_t>(self._bytes.size());
    // This asks for the size and must not move the position.
    if (whence == AVSEEK_SIZE) {
        return size;
    }
    if (whence != SEEK_SET || offset < 0) {
        return AVERROR(EINVAL);
    }
    // Kept within the size, since `copy` throws for a position beyond it; the next read then
    // reports the end.
    self._position = static_cast<std::size_t>(std::min(offset, size));
    return offset;
}

} // namespace korvane::platform
