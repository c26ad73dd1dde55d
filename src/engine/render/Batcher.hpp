#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/render/FrameCost.hpp"

#include <vector>

namespace korvane::engine {

/// Quads that one draw call takes.
struct Batch {
    const DrawState* state = nullptr;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

/// Turns a pass into draw calls, leaving out what opaque quads drawn later would cover.
class Batcher {
public:
    using Corners = std::array<Vertex, 4>;

    /// Replaces the last result, and adds the work to `cost`.
    void build(const Pass& pass, FrameCost& cost);

    const std::vector<Corners>& quads() const { return _quads; }
    const std::vector<Batch>& batches() const { return _batches; }

private:
    void addUncovered(const Primitive& primitive, const DrawState& state, FrameCost& cost);
    void add(const Corners& corners, const DrawState& state, double pixels, FrameCost& cost);
    void addCover(const PixelRect& cover);

    std::vector<Corners> _quads;
    std::vector<Batch> _batches;
    /// The largest opaque rectangles above the quad in hand, largest first.
    std::vector<PixelRect> _covers;
    std::vector<PixelRect> _holes;
};

} // namespace korvane::engine
