#pragma once

#include "content/builder/Json.hpp"

#include <vector>

namespace korvane::content {

inline constexpr int SAMPLE_RATE = 44100;

struct StereoSample {
    float left = 0;
    float right = 0;
};
using Track = std::vector<StereoSample>;

/// Plays a voice of a sound recipe into the track, which grows as needed.
void playVoice(const Json& voice, double secondsPerBeat, Track& track);

} // namespace korvane::content
