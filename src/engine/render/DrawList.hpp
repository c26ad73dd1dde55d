#pragma once

#include "engine/render/Painter.hpp"
#include "engine/render/PixelRect.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace korvane::engine {

class TextureSource;

using Rgba = std::array<std::uint8_t, 4>;
Rgba premultiplied(Tint tint, double alpha);

struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Rgba color{};
};

/// All that must be equal for quads to share a draw call.
struct DrawState {
    static constexpr int DEEPEST_MIP_LEVEL = 3;

    /// Null for plain colour.
    TextureSource* texture = nullptr;
    int mipLevel = 0;
    /// An index for `DrawList::effect`.
    std::uint32_t effect = 0;
    BlendMode blend;
    PixelRect clip;

    bool operator==(const DrawState&) const = default;
};

/// A quad in the pixels of its pass; corners as `Painter::fillQuad` takes them.
struct Primitive {
    std::array<Vertex, 4> corners;
    /// An index into the states of the pass.
    std::uint32_t state = 0;
    /// Its sides are level and it has one colour, so it can be cut into rectangles.
    bool upright = false;

    Rect bounds() const;
};

/// What is drawn into one target, in order.
struct Pass {
    /// Null for the list's own target.
    TextureSource* layer = nullptr;
    int width = 0;
    int height = 0;
    std::vector<DrawState> states;
    std::vector<Primitive> primitives;
};

/// A recorded picture: the main pass, and the passes into the off-screen layers that it shows.
/// It keeps its memory and its layers from one recording to the next, so a steady frame allocates nothing.
class DrawList {
public:
    static constexpr int LARGEST_LAYER_SIDE = 4096;

    /// Starts over with an empty main pass.
    void reset(int width, int height);

    Pass& mainPass() { return _main; }
    const Pass& mainPass() const { return _main; }
    /// A pass into a transparent layer of at least this size. It stays where it is until the next `reset`.
    Pass& beginLayer(int width, int height);
    void endLayer(const Pass& pass) { _finishedLayers.push_back(&pass); }
    /// Each comes after those that it shows.
    const std::vector<const Pass*>& layerPasses() const { return _finishedLayers; }

    /// Index 0 is the standard shader.
    std::uint32_t addEffect(const Effect& effect);
    const Effect& effect(std::uint32_t index) const { return _effects[index]; }

    /// Keeps what the picture depends on alive, and notes its revision.
    template <typename T>
    void watch(const std::shared_ptr<T>& revised) {
        if (!watchedLately(*revised)) {
            _watched.push_back({revised, revised->revision()});
        }
    }
    /// Whether something watched has changed since it was recorded.
    bool outdated() const;

private:
    struct Watched {
        std::shared_ptr<const Revised> revised;
        std::uint64_t revision = 0;
    };

    struct Layer {
        std::shared_ptr<TextureSource> source;
        Pass pass;
        /// 0 while the current recording uses it.
        int idleRecordings = 0;
    };

    bool watchedLately(const Revised& revised) const;

    Pass _main;
    std::vector<std::unique_ptr<Layer>> _layers;
    std::vector<const Pass*> _finishedLayers;
    std::vector<Effect> _effects{Effect{}};
    std::vector<Watched> _watched;
};

} // namespace korvane::engine
