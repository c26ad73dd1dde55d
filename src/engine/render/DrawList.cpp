/*
 * Keeps what one recording produces: the main pass, the passes of its layers, the effects they use
 * and the objects whose changes make it stale. reset starts a recording and ages the layers,
 * beginLayer then reuses one of the same size that this recording has not taken yet, and outdated
 * compares the watched revisions with the current ones. The colour helpers turn tints into
 * premultiplied bytes.
 */
#include "engine/render/DrawList.hpp"

#include "engine/texture/TextureSource.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::engine {
namespace {

constexpr float CHANNEL_MAX = 255;
/// Layers come in steps of this size, so that an object that grows a little keeps its layer.
constexpr int LAYER_STEP = 64;
constexpr int RECORDINGS_AN_IDLE_LAYER_IS_KEPT = 60;
/// How far back `watch` looks for a repeat. One that it misses is only noted twice.
constexpr std::ptrdiff_t WATCH_MEMORY = 16;

float unitClamped(float value) {
    // NaN fails the comparison and becomes 0.
    return value > 0 ? std::min(value, 1.0F) : 0;
}

std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::lround(value * CHANNEL_MAX));
}

int layerSide(int side) {
    // A side of 100 becomes 128, while 128 stays as it is.
    return (side + LAYER_STEP - 1) / LAYER_STEP * LAYER_STEP;
}

void restart(Pass& pass, int width, int height) {
    pass.width = width;
    pass.height = height;
    pass.states.clear();
    pass.primitives.clear();
}

} // namespace

Tint Tint::of(Color color, double alpha) {
    // 0xFF8000 gives red 1, green 128 / 255 and blue 0; bits above the lowest 24 are ignored.
    const auto part = [color](int shift) { return static_cast<float>((color >> shift) & 0xFF) / CHANNEL_MAX; };
    return {part(16), part(8), part(0), static_cast<float>(alpha)};
}

Rgba premultiplied(Tint tint, double alpha) {
    // Only the tint is clamped, so alpha must already lie between 0 and 1. A red of 1 with both
    // alphas at 0.5 gives an opacity of 0.25 and a red byte of 64.
    const float opacity = unitClamped(tint.alpha) * static_cast<float>(alpha);
    return {channel(unitClamped(tint.red) * opacity), channel(unitClamped(tint.green) * opacity),
            channel(unitClamped(tint.blue) * opacity), channel(opacity)};
}

Rect Primitive::bounds() const {
    const auto& [a, b, c, d] = corners;
    return Rect::fromEdges(
        std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
        std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y)));
}

void DrawList::reset(int width, int height) {
    restart(_main, width, height);
    _finishedLayers.clear();
    // Index 0 stays reserved for no effect, which addEffect returns when there is no shader; it
    // also keeps back() valid there.
    _effects.resize(1);
    _watched.clear();
    for (const auto& layer : _layers) {
        // Layers used in the last recording go from 0 to 1, which frees them for beginLayer.
        ++layer->idleRecordings;
    }
    std::erase_if(_layers, [](const auto& layer) { return layer->idleRecordings > RECORDINGS_AN_IDLE_LAYER_IS_KEPT; });
}

Pass& DrawList::beginLayer(int width, int height) {
    width = layerSide(width);
    height = layerSide(height);
    auto free = std::ranges::find_if(_layers, [&](const auto& layer) {
        return layer->idleRecordings > 0 && layer->pass.width == width && layer->pass.height == height;
    });
    if (free == _layers.end()) {
        // Layers are held by pointer, so a Pass handed out earlier stays in place when a nested
        // layer makes the vector grow.
        free = _layers.insert(free, std::make_unique<Layer>(Layer{std::make_shared<TextureSource>(width, height)}));
    }
    Layer& layer = **free;
    layer.idleRecordings = 0;
    layer.pass.layer = layer.source.get();
    restart(layer.pass, width, height);
    return layer.pass;
}

std::uint32_t DrawList::addEffect(const Effect& effect) {
    if (!effect.shader) {
        return 0;
    }
    // Only the latest effect is compared: a run of equal ones shares an index, but an earlier one
    // that returns is stored again.
    if (_effects.back() != effect) {
        _effects.push_back(effect);
    }
    return static_cast<std::uint32_t>(_effects.size() - 1);
}

bool DrawList::watchedLately(const Revised& revised) const {
    // Compares identity, not content. The smaller count keeps the search inside a list of fewer
    // than 16 entries.
    return std::any_of(_watched.rbegin(), _watched.rbegin() + std::min(std::ssize(_watched), WATCH_MEMORY),
                       [&revised](const Watched& watched) { return watched.revised.get() == &revised; });
}

bool DrawList::outdated() const {
    return std::ranges::any_of(_watched,
                               [](const Watched& watched) { return watched.revised->revision() != watched.revision; });
}

} // namespace korvane::engine
