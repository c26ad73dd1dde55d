/*
 * Draws a burning flame pixel by pixel. `FireBitmapData` mixes two scrolling noise layers, masks
 * them with a gradient, colours them through a palette and distorts the result with a third layer.
 * `FireBurnBitmapped` uploads that bitmap to a texture whenever the clock advances it, and
 * `FireBitmappedReelComponent` puts it on the item's sprite and joins it to or takes it off the
 * frame clock.
 */
#include "ui/view/effect/Fire.hpp"

#include "core/Number.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"

#include <algorithm>

namespace korvane::ui {
namespace {

using engine::Bitmap;
using engine::Pixel;

constexpr int OCTAVES = 5;
constexpr int LONGEST_SIDE = 1024;
// Keeps the colours and copies red into alpha: a pixel of 200, 50, 10 gets an alpha of 200, so
// dark noise is nearly transparent when drawn.
constexpr engine::ColorMatrix ALPHA_FROM_RED{{{{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 0, 0}}}};
constexpr engine::Displacement TEARING{.scaleX = 120, .scaleY = 500};

constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel CLEAR_MAGENTA{255, 0, 255, 0};
constexpr Pixel MAROON{128, 0, 0, 255};

// Keeps a bitmap from being empty or huge: 0 becomes 1 and 3000 becomes 1024.
int sideOf(double length) {
    return std::clamp(core::truncated(length), 1, LONGEST_SIDE);
}

} // namespace

ScrollingPerlinNoise::ScrollingPerlinNoise(int width, int height, int stepX, int stepY,
                                           const engine::NoiseOptions& options, core::Random& random)
    : bitmap(engine::fractalNoise(width, height, options, random.bits())), _stepX(stepX), _stepY(stepY) {
    bitmap.apply(ALPHA_FROM_RED);
}

// The layers get different steps and periods, so they slide against each other and the flame does
// not move as one rigid picture.
FireBitmapData::FireBitmapData(int width, int height, core::Random& random)
    : _bitmap(width, height, WHITE), _gradient(width, height),
      _firstFlame(width, height, 1, -5, {.periodX = 30, .periodY = 150, .octaves = OCTAVES}, random),
      _secondFlame(width, height, -1, -6, {.periodX = 40, .periodY = 100, .octaves = OCTAVES}, random),
      _turbulence(width, height, 3, -14, {.periodX = 120, .periodY = 200, .octaves = OCTAVES, .grey = false}, random) {
    _firstFlame.bitmap.apply(CONTRAST);
    _secondFlame.bitmap.apply(CONTRAST);
    _gradient.fillRadialGradient(width / 2.0, height, width / 2.0, height, CLEAR_MAGENTA, BLACK);

    // The background is of one colour, so it can lie under the noise once and for all.
    Bitmap map(width, height, MAROON);
    map.draw(_turbulence.bitmap);
    _turbulence.bitmap = std::move(map);
}

// The order matters: the palette must see the mixed and masked noise, and the tearing comes last
// to bend the finished colours. The bitmap is not cleared first, so the previous picture remains
// where the first flame is translucent.
void FireBitmapData::step() {
    _firstFlame.step();
    _secondFlame.step();
    _turbulence.step();
    _bitmap.draw(_firstFlame.bitmap);
    _bitmap.drawAdditively(_secondFlame.bitmap);
    _bitmap.draw(_gradient);
    _bitmap.apply(PALETTE);
    _bitmap.displace(_turbulence.bitmap, TEARING);
}

FireBurnBitmapped::FireBurnBitmapped(core::Random& random, double width, double height)
    : _random(random), _width(sideOf(width)), _height(sideOf(height)) {}

// The bitmaps are made on the first start, so an effect that never runs does not pay for them.
// Later starts go on with the same fire.
void FireBurnBitmapped::play() {
    if (_fire)
        return;
    _fire.emplace(_width, _height, _random);
    _image = add<engine::Image>(engine::Texture::empty(_width, _height));
}

// Only hides the image; the fire keeps its state for the next start.
void FireBurnBitmapped::stop() {
    if (_image)
        _image->setVisible(false);
}

// Shows the picture computed last time, then prepares the next. The elapsed time is ignored: one
// call is one step, so the flame's speed follows the frame rate.
void FireBurnBitmapped::advanceTime(double /*seconds*/) {
    if (!_fire)
        return;
    _image->texture()->upload(_fire->bitmap().bytes());
    _image->setVisible(true);
    _fire->step();
}

FireBitmappedReelComponent::FireBitmappedReelComponent(IAnimatableItem& item, engine::Engine& engine,
                                                       const FireBitmappedReelComponentVO& record)
    : IAnimableItemComponent(&item), _clock(engine.frameClock()),
      _fire(sprite().add<FireBurnBitmapped>(engine.random(), record.width, record.height)) {
    _fire->setPosition(record.position.x, record.position.y);
}

void FireBitmappedReelComponent::animate(bool on) {
    if (on) {
        _clock.add(*_fire);
        _fire->play();
    } else {
        // Off the clock before hiding, since a further `advanceTime` would make the image visible
        // again.
        _clock.remove(*_fire);
        _fire->stop();
    }
}

} // namespace korvane::ui
