#pragma once

#include "platform/Image.hpp"

#include <filesystem>
#include <memory>

namespace korvane::platform {

/// The pictures of a local video file, decoded as they are needed. For one thread at a time, but any one.
class Video {
public:
    /// Decodes the first picture. Throws when the file holds none.
    explicit Video(const std::filesystem::path& file);
    ~Video();

    /// Moves forwards or backwards to the picture that shows `seconds` after the start, and tells whether that is
    /// another than before. Beyond the end the last picture stays.
    bool seek(double seconds);

    /// Its size is the same throughout.
    const Image& picture() const;
    /// The last picture has been reached.
    bool ended() const;

private:
    class Stream;

    std::unique_ptr<Stream> _stream;
};

} // namespace korvane::platform
