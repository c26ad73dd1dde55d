#pragma once

#include "engine/display/Geometry.hpp"
#include "engine/render/Blending.hpp"
#include "engine/render/Effect.hpp"

#include <array>
#include <memory>

namespace korvane::engine {

class DisplayObject;
class Texture;

/// What a texture is multiplied by; each part from 0 to 1, not premultiplied.
struct Tint {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    static Tint of(Color color, double alpha = 1);
};

/// A corner of an untextured quad.
struct Corner {
    Point position;
    Tint tint;
};

/// What a display object draws itself with. Coordinates are the object's own; its transform, alpha, mask and filter
/// are already in force. Painting only records, so it needs no GPU. What an object sets lasts until its `draw` returns.
class Painter {
public:
    virtual ~Painter() = default;

    /// Stretches the texture, trimmed margins included, over the area.
    virtual void drawTexture(const Texture& texture, const Rect& area, Tint tint = {}) = 0;
    /// The same with a further transform applied to the area first, as a turning particle needs it.
    virtual void drawTexture(const Texture& texture, const Rect& area, const Matrix& transform, Tint tint) = 0;
    /// Stretches a part of the texture, given in its upright and untrimmed pixels, over the area: a glyph or a slice.
    virtual void drawRegion(const Texture& texture, const Rect& part, const Rect& area, Tint tint = {}) = 0;
    virtual void fillRect(const Rect& area, Tint tint) = 0;
    /// The corners in the order top left, top right, bottom left, bottom right; tints run smoothly between them.
    virtual void fillQuad(const std::array<Corner, 4>& corners) = 0;
    /// Draws another object as if it were a child.
    virtual void paint(DisplayObject& object) = 0;

    virtual void setBlendMode(BlendMode mode) = 0;
    virtual void setStyle(const std::shared_ptr<const MeshStyle>& style) = 0;
    /// Confines further drawing to the area's upright bounds.
    virtual void clipTo(const Rect& area) = 0;

    /// From the object's coordinates to the pixels drawn into.
    virtual const Matrix& transform() const = 0;
    /// How many pixels one unit of the object's coordinates covers.
    virtual double pixelScale() const = 0;
};

} // namespace korvane::engine
