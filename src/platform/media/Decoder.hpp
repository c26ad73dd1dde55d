#pragma once

#include "platform/Handle.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <filesystem>
#include <string>
#include <string_view>

namespace korvane::platform {

using MediaFrame = Handle<AVFrame, av_frame_free>;

/// The frames of a media file's sound or of its pictures, through FFmpeg. Only the platform's sources include this.
class Decoder {
public:
    /// The sound of an Ogg, MP3 or WAV file's bytes, which must outlive the decoder.
    explicit Decoder(std::string_view soundBytes);
    /// The pictures of a local file.
    explicit Decoder(const std::filesystem::path& videoFile);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Null at the end. Damaged packets are passed over.
    MediaFrame next();
    /// Seconds from the stream's start.
    double timeOf(const AVFrame& frame) const;

    [[noreturn]] void fail(std::string_view cause) const;
    void check(int result) const;

private:
    static void freeInput(AVIOContext* input);
    static int readMemory(void* decoder, std::uint8_t* buffer, int size);
    static std::int64_t seekMemory(void* decoder, std::int64_t offset, int whence);

    void open(const std::string& address, AVMediaType type);
    bool feed();

    std::string _subject;
    std::string_view _bytes;
    std::size_t _position = 0;
    Handle<AVIOContext, freeInput> _input;
    Handle<AVFormatContext, avformat_close_input> _format;
    Handle<AVCodecContext, avcodec_free_context> _codec;
    Handle<AVPacket, av_packet_free> _packet{av_packet_alloc()};
    const AVStream* _stream = nullptr;
    bool _draining = false;
};

} // namespace korvane::platform
