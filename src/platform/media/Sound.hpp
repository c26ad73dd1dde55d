#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace korvane::platform {

/// A decoded sound, in the one format that the mixer plays. Shared as `std::shared_ptr<const Sound>`.
struct Sound {
    static constexpr int SAMPLE_RATE = 44'100;
    static constexpr int CHANNELS = 2;
    static constexpr int MAX_SECONDS = 600;

    /// Left and right in turn.
    std::vector<std::int16_t> samples;

    double seconds() const { return static_cast<double>(samples.size()) / (SAMPLE_RATE * CHANNELS); }
};

/// Decodes an Ogg, MP3 or WAV file's bytes, on any thread and without a sound device.
/// Throws for anything else, and for a sound longer than `MAX_SECONDS`.
Sound decodeSound(std::string_view bytes);

} // namespace korvane::platform
