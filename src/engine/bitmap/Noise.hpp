#pragma once

#include "engine/bitmap/Bitmap.hpp"

namespace korvane::engine {

struct NoiseOptions {
    /// The size of the coarsest features, in pixels. It is bent a little so that the noise tiles.
    double periodX = 1;
    double periodY = 1;
    /// Each further octave adds features of half the size and half the strength.
    int octaves = 1;
    /// Otherwise red, green and blue are independent.
    bool grey = true;
};

/// Opaque fractal gradient noise around the middle grey, which tiles across the bitmap's edges.
Bitmap fractalNoise(int width, int height, const NoiseOptions& options, std::uint64_t seed);

} // namespace korvane::engine
