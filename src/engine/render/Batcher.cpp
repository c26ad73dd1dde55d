#include "engine/render/Batcher.hpp"

#include <algorithm>
#include <functional>

namespace korvane::engine {
namespace {

constexpr std::size_t MOST_COVERS = 12;
/// In pixels. Hiding less than this does not pay for the further quads.
constexpr double SMALLEST_COVER = 80 * 80;
/// An edge that runs through pixel centres may or may not take them, so it does not count as covering them.
constexpr double EDGE_DOUBT = 0.01;

/// The part of an upright quad that lies in the area.
Batcher::Corners cut(const Batcher::Corners& whole, const Rect& area) {
    const auto corner = [&whole](double x, double y) {
        const auto& [origin, across, down, opposite] = whole;
        Vertex vertex{static_cast<float>(x), static_cast<float>(y), 0, 0, origin.color};
        const float s = (vertex.x - origin.x) / (across.x - origin.x);
        const float t = (vertex.y - origin.y) / (down.y - origin.y);
        vertex.u = origin.u + s * (across.u - origin.u) + t * (down.u - origin.u);
        vertex.v = origin.v + s * (across.v - origin.v) + t * (down.v - origin.v);
        return vertex;
    };
    return {corner(area.x, area.y), corner(area.right(), area.y), corner(area.x, area.bottom()),
            corner(area.right(), area.bottom())};
}

} // namespace

// The pass is walked from the top down, so that the covers in hand are always those above; then all is turned round.
void Batcher::build(const Pass& pass, FrameCost& cost) {
    _quads.clear();
    _batches.clear();
    _covers.clear();
    for (auto primitive = pass.primitives.rbegin(); primitive != pass.primitives.rend(); ++primitive) {
        addUncovered(*primitive, pass.states[primitive->state], cost);
    }
    std::ranges::reverse(_quads);
    std::ranges::reverse(_batches);
    for (Batch& batch : _batches) {
        batch.firstQuad = _quads.size() - batch.firstQuad - batch.quadCount;
    }
    cost.quads += _quads.size();
    cost.drawCalls += _batches.size();
}

void Batcher::addUncovered(const Primitive& primitive, const DrawState& state, FrameCost& cost) {
    const Rect bounds = primitive.bounds();
    const PixelRect pixels = PixelRect::nearest(bounds.inflated(EDGE_DOUBT)).intersection(state.clip);
    _holes.clear();
    for (const PixelRect& cover : _covers) {
        if (cover.contains(pixels)) {
            return;
        }
        if (primitive.upright && cover.intersection(pixels).area() >= SMALLEST_COVER) {
            _holes.push_back(cover);
        }
    }
    if (_holes.empty()) {
        add(primitive.corners, state, pixels.area(), cost);
    } else {
        forEachPartOutside(pixels, _holes, [&](const PixelRect& part) {
            add(cut(primitive.corners, part.toRect().intersection(bounds)), state, part.area(), cost);
        });
    }
    if (primitive.upright && state.blend == BlendMode::NONE && state.effect == 0 && pixels.area() >= SMALLEST_COVER) {
        addCover(PixelRect::nearest(bounds.inflated(-EDGE_DOUBT)).intersection(state.clip));
    }
}

void Batcher::add(const Corners& corners, const DrawState& state, double pixels, FrameCost& cost) {
    if (_batches.empty() || (_batches.back().state != &state && *_batches.back().state != state)) {
        _batches.push_back({.state = &state, .firstQuad = _quads.size()});
    }
    ++_batches.back().quadCount;
    _quads.push_back(corners);
    (state.blend == BlendMode::NONE ? cost.opaquePixels : cost.blendedPixels) += pixels;
}

void Batcher::addCover(const PixelRect& cover) {
    _covers.insert(std::ranges::upper_bound(_covers, cover.area(), std::greater{}, &PixelRect::area), cover);
    if (_covers.size() > MOST_COVERS) {
        _covers.pop_back();
    }
}

} // namespace korvane::engine
