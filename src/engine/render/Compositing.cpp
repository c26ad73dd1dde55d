/*
 * Paints objects that need more than a direct draw: those with a mask, a filter or a turn about a
 * vertical axis. paintMasked either narrows the clip or goes through paintThroughMask; both ways
 * lead to paintContent, which draws the object directly or hands it to paintReworked. Layers come
 * from recordLayer, which swaps in a fresh _state while its callback paints and then puts the old
 * one back. The outer opacity is therefore applied once, when the finished layer is drawn, and not
 * inside it.
 */
#include "engine/display/Container.hpp"
#include "engine/display/Image.hpp"
#include "engine/filter/Filter.hpp"
#include "engine/render/Recorder.hpp"
#include "engine/texture/TextureSource.hpp"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane::engine {
namespace {

constexpr std::size_t USUAL_COUNT = 16;
/// A transparent rim round a layer, which smooths its edges and is what filters read beyond them.
constexpr double LAYER_RIM = 2;
constexpr double LOWEST_RESOLUTION = 0.05;
/// A turned layer is drawn in strips narrow enough that each needs no perspective of its own.
constexpr int TURN_STRIPS = 32;
/// The distance of the eye from a turned object, in the object's longer side.
constexpr double EYE_DISTANCE = 3;

using Rects = boost::container::small_vector<PixelRect, USUAL_COUNT>;

/// Collects the pixels of a mask made of upright quads; false for any other mask.
bool collectRects(const DisplayObject& mask, const Matrix& toPixels, Rects& rects) {
    if (const auto* group = dynamic_cast<const Container*>(&mask)) {
        // Hidden children add nothing. One unsuitable child fails the whole group and can leave
        // rects partly filled, so they count only after true. A group without visible children
        // succeeds with no rectangles, and a mask that is not inverted then shows nothing.
        return std::ranges::all_of(group->children(), [&](const DisplayObjectPtr& child) {
            return !child->visible() || collectRects(*child, toPixels * child->transform(), rects);
        });
    }
    if (!toPixels.axisAligned() || !dynamic_cast<const Quad*>(&mask) || dynamic_cast<const Image*>(&mask)) {
        return false;
    }
    rects.push_back(PixelRect::nearest(toPixels.apply(mask.localBounds())));
    return true;
}

} // namespace

// Paints into a new layer that stands for the area, given in the current pass's pixels, and
// returns the part used. An area of 200 by 100 at resolution 0.5 uses 100 by 50, while beginLayer
// rounds the texture's sides up beyond that.
template <typename Paint>
Recorder::Layer Recorder::recordLayer(const PixelRect& area, double resolution, const Paint& paintInto) {
    const double longerSide = std::max(area.width(), area.height());
    const double scale = std::min(resolution, (DrawList::LARGEST_LAYER_SIDE - 1) / longerSide);
    const Rect used{0, 0, area.width() * scale, area.height() * scale};
    const PixelRect clip = PixelRect::around(used);
    Pass& pass = _list.beginLayer(clip.width(), clip.height());

    const Matrix toLayer = Matrix::scaling(scale, scale) * Matrix::translation(-area.left, -area.top);
    // The layer's transform is worked out from the old state before the exchange. What is not
    // named here, such as alpha, blend and effect, starts from its default inside the layer.
    const State outside = std::exchange(_state, {.pass = &pass, .transform = toLayer * _state.transform, .clip = clip});
    paintInto(used);
    _state = outside;
    _list.endLayer(pass);
    return {pass.layer, used.width, used.height};
}

/// Runs a filter's passes over the layers of one object.
class Recorder::Passes final : public FilterPasses {
public:
    Passes(Recorder& recorder, const PixelRect& area) : _recorder(recorder), _area(area) {}

    Layer run(const Filter& filter, const Layer& input) { return _images.at(filter.process(*this, add(input)).index); }

    FilterImage apply(FilterImage input, Effect effect, double resolution) override {
        const Layer from = _images.at(input.index);
        const double right = from.width / from.source->width();
        const double bottom = from.height / from.source->height();
        // These overwrite the effect's last four parameters: the size of one _unit in texture
        // coordinates, then the end of the used part. With 100 of 128 texels used, right is
        // 0.78125; an area 200 wide and a _unit of 2 make the first value 0.0078125.
        const std::array geometry{right * _recorder._unit / _area.width(), bottom * _recorder._unit / _area.height(),
                                  right, bottom};
        std::ranges::transform(geometry, effect.parameters.end() - geometry.size(),
                               [](double value) { return static_cast<float>(value); });
        // Written so that NaN also ends at the lower bound; 3 becomes 1 and 0 becomes 0.05.
        const double usable = resolution > LOWEST_RESOLUTION ? std::min(resolution, 1.0) : LOWEST_RESOLUTION;
        return add(_recorder.recordLayer(_area, usable, [&](const Rect& used) {
            _recorder._state.effect = _recorder._list.addEffect(effect);
            _recorder.setBlendMode(BlendMode::NONE);
            _recorder.drawLayer(from, used);
        }));
    }

    FilterImage stack(FilterImage bottom, FilterImage top) override {
        // Both images are stretched over the full area, so ones of different resolution line up.
        return add(_recorder.recordLayer(_area, 1, [&](const Rect& used) {
            _recorder.drawLayer(_images.at(bottom.index), used);
            _recorder.drawLayer(_images.at(top.index), used);
        }));
    }

private:
    FilterImage add(const Layer& layer) {
        _images.push_back(layer);
        return {_images.size() - 1};
    }

    Recorder& _recorder;
    PixelRect _area;
    boost::container::small_vector<Layer, USUAL_COUNT> _images;
};

// Upright masks become scissor rectangles, which cost no pixels; only others need layers.
void Recorder::paintMasked(DisplayObject& object) {
    Rects rects;
    const bool upright = collectRects(*object.mask(), _state.transform * object.maskTransform(), rects);
    const State whole = _state;
    const auto paintWithin = [&](const PixelRect& part) {
        _state = whole;
        _state.clip = part.intersection(whole.clip);
        if (!_state.clip.empty()) {
            paintContent(object);
        }
    };
    if (!upright || rects.size() > USUAL_COUNT) {
        paintThroughMask(object);
    } else if (object.maskMode() == MaskMode::Inverted) {
        forEachPartOutside(whole.clip, {rects.data(), rects.size()}, paintWithin);
    } else {
        // Each rectangle leaves out those before it, since painting an overlap twice would blend
        // the content twice. Of two spans from 0 to 10 and from 5 to 15, the second paints only 10
        // to 15.
        for (std::size_t i = 0; i < rects.size(); ++i) {
            forEachPartOutside(rects[i], {rects.data(), i}, paintWithin);
        }
    }
}

void Recorder::paintThroughMask(DisplayObject& object) {
    const bool inverted = object.maskMode() == MaskMode::Inverted;
    const Rect maskBounds = (_state.transform * object.maskTransform()).apply(object.mask()->localBounds());
    // An inverted mask keeps content outside its bounds, so the whole clip is needed.
    const PixelRect area = inverted ? _state.clip : PixelRect::around(maskBounds).intersection(_state.clip);
    if (area.empty()) {
        return;
    }
    const Layer shape = recordLayer(area, 1, [&](const Rect&) {
        _state.transform = _state.transform * object.maskTransform();
        object.mask()->draw(*this);
    });
    const Layer masked = recordLayer(area, 1, [&](const Rect& used) {
        const State fresh = _state;
        paintContent(object);
        _state = fresh;
        // Where the shape's alpha is 0.25, KEEP leaves a quarter of the content beneath and ERASE
        // three quarters.
        setBlendMode(inverted ? BlendMode::ERASE : BlendMode::KEEP);
        drawLayer(shape, used);
    });
    drawLayer(masked, area.toRect());
}

void Recorder::paintContent(DisplayObject& object) {
    const auto& filter = object.filter();
    if (filter) {
        // Watched even while inactive, so that DrawList::outdated can notice a later change.
        _list.watch(filter);
    }
    const bool filtered = filter && filter->active();
    if (filtered || object.rotationY() != 0) {
        paintReworked(object, filtered ? filter.get() : nullptr);
    } else {
        object.draw(*this);
    }
}

void Recorder::paintReworked(DisplayObject& object, const Filter* filter) {
    const double margin = (filter ? filter->margin() * _unit : 0) + LAYER_RIM;
    const Rect bounds = _state.transform.apply(object.localBounds()).inflated(margin);
    const bool turned = object.rotationY() != 0;
    // The layer reaches beyond the clip, since filters and the turn move pixels; but not without limit.
    const Rect clip = _state.clip.toRect();
    const PixelRect area = PixelRect::around(bounds.intersection(clip.inflated(std::max(clip.width, clip.height))));
    // A turned object is not tested against the clip, as the turn can bring pixels from outside
    // into it.
    if (area.empty() || (!turned && area.intersection(_state.clip).empty())) {
        return;
    }
    Layer layer = recordLayer(area, 1, [&](const Rect&) { object.draw(*this); });
    if (filter) {
        layer = Passes(*this, area).run(*filter, layer);
    }
    // A layer has transparent parts, such as its rim, and NONE would let them wipe out what lies
    // beneath.
    if (_state.blend == BlendMode::NONE) {
        setBlendMode(BlendMode::NORMAL);
    }
    if (turned) {
        const Point pivot = _state.transform.apply(Point{object.pivotX(), object.pivotY()});
        drawTurned(layer, area.toRect(), pivot.x, object.rotationY());
    } else {
        drawLayer(layer, area.toRect());
    }
}

void Recorder::drawLayer(const Layer& layer, const Rect& area) {
    emit({.source = layer.source,
          .toPixels = Matrix::translation(area.x, area.y) * Matrix::scaling(area.width, area.height),
          .toUv = Matrix::scaling(layer.width / layer.source->width(), layer.height / layer.source->height()),
          .color = premultiplied({}, _state.alpha)},
         {0, 0, 1, 1}, false);
}

void Recorder::drawTurned(const Layer& layer, const Rect& area, double axis, double angle) {
    // No point of the area is farther from the axis than this, so the divisor in nearness stays
    // between 2/3 and 4/3 and cannot reach zero.
    const double reach = std::max({std::abs(area.x - axis), std::abs(area.right() - axis), area.width, area.height});
    const Rgba color = premultiplied({}, _state.alpha);
    const auto corner = [&](int strip, double down) {
        const double across = static_cast<double>(strip) / TURN_STRIPS;
        const double fromAxis = area.x + across * area.width - axis;
        // Take a layer 200 wide and no taller, turned 30 degrees about its middle. The right edge
        // has fromAxis 100 and nearness 1 / (1 - 50 / 600), about 1.09, so it lands some 94 from
        // the axis; the left edge, at about 0.92, lands some 80 from it.
        const double nearness = 1 / (1 - fromAxis * std::sin(angle) / (EYE_DISTANCE * reach));
        return Vertex{static_cast<float>(axis + fromAxis * std::cos(angle) * nearness),
                      static_cast<float>(area.center().y + (down - 0.5) * area.height * nearness),
                      static_cast<float>(across * layer.width / layer.source->width()),
                      static_cast<float>(down * layer.height / layer.source->height()), color};
    };
    for (int strip = 0; strip < TURN_STRIPS; ++strip) {
        // Neighbours compute their shared edge from the same strip number, so no gap opens between
        // them.
        Primitive primitive{{corner(strip, 0), corner(strip + 1, 0), corner(strip, 1), corner(strip + 1, 1)}};
        append(primitive, layer.source, 0, false);
    }
}

} // namespace korvane::engine
