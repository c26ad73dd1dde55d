#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/render/Painter.hpp"

namespace korvane::engine {

class Filter;

/// The painter: it walks display objects and appends their quads to a draw list's main pass.
/// `Recorder.cpp` has the quads, `Compositing.cpp` the masks, filters and perspective.
class Recorder final : public Painter {
public:
    /// `base` maps the space that painted objects stand in to the list's pixels. `target`, which the list will be
    /// drawn into, is left out wherever an object shows it.
    Recorder(DrawList& list, const Matrix& base, const TextureSource* target = nullptr);

    void drawTexture(const Texture& texture, const Rect& area, Tint tint) override;
    void drawTexture(const Texture& texture, const Rect& area, const Matrix& transform, Tint tint) override;
    void drawRegion(const Texture& texture, const Rect& part, const Rect& area, Tint tint) override;
    void fillRect(const Rect& area, Tint tint) override;
    void fillQuad(const std::array<Corner, 4>& corners) override;
    void paint(DisplayObject& object) override;

    void setBlendMode(BlendMode mode) override { _state.blend = mode; }
    void setStyle(const std::shared_ptr<const MeshStyle>& style) override;
    void clipTo(const Rect& area) override;

    const Matrix& transform() const override { return _state.transform; }
    double pixelScale() const override;

private:
    class Passes;

    /// What an object inherits from its parent.
    struct State {
        Pass* pass = nullptr;
        Matrix transform;
        PixelRect clip;
        double alpha = 1;
        BlendMode blend;
        std::uint32_t effect = 0;
    };

    /// A texture, or plain colour, on its way into the pass.
    struct Fill {
        TextureSource* source = nullptr;
        Matrix toPixels;
        Matrix toUv;
        Rgba color{};
        int mipLevel = 0;
    };

    /// A finished off-screen picture, in the top left `width` by `height` pixels of its source.
    struct Layer {
        TextureSource* source = nullptr;
        double width = 0;
        double height = 0;
    };

    /// The whole texture when `part` is null.
    void drawPicture(const Texture& texture, const Rect* part, const Matrix& toPixels, Tint tint);
    void emit(const Fill& fill, const Rect& area, bool opaque);
    void append(Primitive& primitive, TextureSource* source, int mipLevel, bool opaque);

    void paintMasked(DisplayObject& object);
    void paintThroughMask(DisplayObject& object);
    void paintContent(DisplayObject& object);
    void paintReworked(DisplayObject& object, const Filter* filter);
    /// Records what `paintInto` paints, in place, into a layer that covers the area.
    template <typename Paint>
    Layer recordLayer(const PixelRect& area, double resolution, const Paint& paintInto);
    void drawLayer(const Layer& layer, const Rect& area);
    void drawTurned(const Layer& layer, const Rect& area, double axis, double angle);

    DrawList& _list;
    const TextureSource* _target;
    /// The pixels of one stage unit.
    double _unit;
    State _state;
};

} // namespace korvane::engine
