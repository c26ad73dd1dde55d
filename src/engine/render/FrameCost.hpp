#pragma once

#include <cstddef>

namespace korvane::engine {

/// The work of one drawn frame.
struct FrameCost {
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    /// The areas of the quads' bounds, in pixels, summed.
    double blendedPixels = 0;
    double opaquePixels = 0;
    /// What the GPU holds after the frame.
    std::size_t textures = 0;
    std::size_t textureBytes = 0;
};

} // namespace korvane::engine
