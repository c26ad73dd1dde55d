/*
 * Turns what display objects paint into quads in pixels, stored in a pass of the draw list with
 * the states they are drawn in. `paint` merges an object's transform, alpha and blend mode into
 * `_state`, lets it draw, and then restores the state of its parent. Textures pass through
 * `drawPicture`, which picks the mip level and the patches. All quads end in `append`, which drops
 * those outside the clip and begins a new state where it differs from the last.
 */
#include "engine/render/Recorder.hpp"

#include "engine/display/DisplayObject.hpp"
#include "engine/texture/Texture.hpp"
#include "engine/texture/TextureSource.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::engine {
namespace {

constexpr std::uint8_t FULL_ALPHA = 255;
/// Plain filtering reads two texels a pixel each way; a little beyond that it starts to shimmer.
constexpr double TEXELS_A_PIXEL_AT_MOST = 2.1;

/// The transform that lays `from` over `to`.
Matrix mapping(const Rect& from, const Rect& to) {
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    // Laying x 10 to 30 over 100 to 140 gives a scale of 2 and an offset of 100 - 20 = 80, so 10
    // lands on 100 and 30 on 140.
    return {.a = scaleX, .d = scaleY, .tx = to.x - from.x * scaleX, .ty = to.y - from.y * scaleY};
}

/// The axis that is shrunk less decides, so that a bar squeezed one way stays sharp the other.
int mipLevelFor(const Matrix& toSource, const Matrix& toPixels) {
    const double squaredPixels =
        std::max(toPixels.a * toPixels.a + toPixels.b * toPixels.b, toPixels.c * toPixels.c + toPixels.d * toPixels.d);
    double squaredTexels = std::abs(toSource.determinant());
    int level = 0;
    // Each level halves both sides and so quarters the texels in an area. At a scale of 0.2 with
    // one texel a unit, the limit is 0.04 * 4.41 = 0.1764: 1 and 0.25 exceed it, 0.0625 does not,
    // so level 2 is chosen.
    for (; level < DrawState::DEEPEST_MIP_LEVEL &&
           squaredTexels > squaredPixels * TEXELS_A_PIXEL_AT_MOST * TEXELS_A_PIXEL_AT_MOST;
         ++level) {
        squaredTexels /= 4;
    }
    return level;
}

Vertex vertexOf(Point position, Point uv, Rgba color) {
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
            static_cast<float>(uv.y), color};
}

} // namespace

Recorder::Recorder(DrawList& list, const Matrix& base, const TextureSource* target)
    : _list(list), _target(target),
      _unit(std::sqrt(std::abs(base.determinant()))), _state{.pass = &list.mainPass(),
                                                             .transform = base,
                                                             .clip = {0, 0, list.mainPass().width,
                                                                      list.mainPass().height}} {}

void Recorder::paint(DisplayObject& object) {
    if (!object.visible() || object.alpha() == 0 || object.isMask()) {
        return;
    }
    // The whole state is copied, so a clip or style that the object sets ends with it and does not
    // reach its siblings.
    const State parent = _state;
    _state.transform = parent.transform * object.transform();
    _state.alpha *= object.alpha();
    _state.blend = object.blendMode().value_or(parent.blend);
    if (object.mask()) {
        paintMasked(object);
    } else {
        paintContent(object);
    }
    _state = parent;
}

void Recorder::setStyle(const std::shared_ptr<const MeshStyle>& style) {
    _state.effect = style ? _list.addEffect(style->effect()) : 0;
    if (style) {
        // The effect was copied into the list, so a later change of the style shows only through
        // its revision.
        _list.watch(style);
    }
}

void Recorder::clipTo(const Rect& area) {
    // Intersecting means that a clip can only shrink, so a nested one never reaches beyond the one
    // around it.
    _state.clip = _state.clip.intersection(PixelRect::nearest(_state.transform.apply(area)));
}

double Recorder::pixelScale() const {
    return std::sqrt(std::abs(_state.transform.determinant()));
}

void Recorder::drawTexture(const Texture& texture, const Rect& area, Tint tint) {
    drawPicture(texture, nullptr, _state.transform * mapping({0, 0, texture.width(), texture.height()}, area), tint);
}

void Recorder::drawTexture(const Texture& texture, const Rect& area, const Matrix& transform, Tint tint) {
    const Matrix overArea = mapping({0, 0, texture.width(), texture.height()}, area);
    drawPicture(texture, nullptr, _state.transform * transform * overArea, tint);
}

void Recorder::drawRegion(const Texture& texture, const Rect& part, const Rect& area, Tint tint) {
    drawPicture(texture, &part, _state.transform * mapping(part, area), tint);
}

void Recorder::drawPicture(const Texture& texture, const Rect* part, const Matrix& toPixels, Tint tint) {
    TextureSource& source = *texture.source();
    const Rect content = part ? part->intersection(texture.content()) : texture.content();
    // GL leaves it undefined to sample a texture while drawing into it, so the target is never
    // shown in itself. Leaving before `watch` also means that a picture outside the clip does not
    // make the list outdated.
    if (&source == _target || toPixels.apply(content).intersection(_state.clip.toRect()).empty()) {
        return;
    }
    _list.watch(texture.source());
    // `toUv` goes from the texture's units to the texels of the source and then to the range 0 to
    // 1. A source that is not constant stays at level 0, which spares remaking its levels with
    // each revision.
    const Fill fill{
        .source = &source,
        .toPixels = toPixels,
        .toUv = Matrix::scaling(1.0 / source.width(), 1.0 / source.height()) * texture.toSource(),
        .color = premultiplied(tint, _state.alpha),
        .mipLevel = source.constant() ? mipLevelFor(texture.toSource(), toPixels) : 0,
    };
    // Patches let opaque parts go without blending. That does not hold for a shader that gives its
    // own alpha, nor for smaller levels, where edge texels are averaged with their neighbours.
    const bool plain = !part && fill.mipLevel == 0 && _state.effect == 0 && _state.blend == BlendMode::NORMAL;
    // Patches of a turned picture would meet with cracks between them.
    if (plain && (toPixels.axisAligned() || texture.patches().size() <= 1)) {
        for (const Patch& patch : texture.patches()) {
            emit(fill, patch.area, patch.opaque);
        }
    } else {
        emit(fill, content, false);
    }
}

void Recorder::fillRect(const Rect& area, Tint tint) {
    // Another shader may return transparent pixels, so the area counts as opaque only with the
    // standard one.
    emit({.toPixels = _state.transform, .color = premultiplied(tint, _state.alpha)}, area, _state.effect == 0);
}

void Recorder::fillQuad(const std::array<Corner, 4>& corners) {
    // `upright` stays false even for a level quad, because its corners may differ in colour and it
    // could not be cut into rectangles.
    Primitive primitive;
    std::ranges::transform(corners, primitive.corners.begin(), [this](const Corner& corner) {
        return vertexOf(_state.transform.apply(corner.position), {}, premultiplied(corner.tint, _state.alpha));
    });
    append(primitive, nullptr, 0, false);
}

void Recorder::emit(const Fill& fill, const Rect& area, bool opaque) {
    const auto corner = [&fill](double x, double y) {
        return vertexOf(fill.toPixels.apply(Point{x, y}), fill.toUv.apply(Point{x, y}), fill.color);
    };
    Primitive primitive{.corners = {corner(area.x, area.y), corner(area.right(), area.y), corner(area.x, area.bottom()),
                                    corner(area.right(), area.bottom())},
                        .upright = fill.toPixels.axisAligned()};
    // The colour already includes the alpha of the object and its parents, so an opaque patch
    // shown at half alpha is still blended.
    append(primitive, fill.source, fill.mipLevel, opaque && fill.color.back() == FULL_ALPHA);
}

void Recorder::append(Primitive& primitive, TextureSource* source, int mipLevel, bool opaque) {
    const Rect bounds = primitive.bounds();
    // An infinite or NaN side makes the sum infinite or NaN as well, so one test covers both.
    if (!std::isfinite(bounds.width + bounds.height) || bounds.intersection(_state.clip.toRect()).empty()) {
        return;
    }
    const DrawState state{.texture = source,
                          .mipLevel = mipLevel,
                          .effect = _state.effect,
                          .blend = opaque && _state.blend == BlendMode::NORMAL ? BlendMode::NONE : _state.blend,
                          .clip = _state.clip};
    Pass& pass = *_state.pass;
    // Only the last state is compared, so states A, B, A make three entries, in the order of
    // drawing.
    if (pass.states.empty() || pass.states.back() != state) {
        pass.states.push_back(state);
    }
    primitive.state = static_cast<std::uint32_t>(pass.states.size() - 1);
    pass.primitives.push_back(primitive);
}

} // namespace korvane::engine
