#pragma once

#include "core/Clock.hpp"
#include "engine/bitmap/Noise.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "ui/model/vo/Effects.hpp"
#include "ui/view/effect/AnimatableItem.hpp"

namespace korvane::core {
class Random;
}

namespace korvane::engine {
class Engine;
}

namespace korvane::ui {

/// A tile of noise that is made once and then only scrolled. Each pixel is as opaque as it is red.
class ScrollingPerlinNoise {
public:
    /// The steps are in pixels a frame; a negative `stepY` moves the noise up.
    ScrollingPerlinNoise(int width, int height, int stepX, int stepY, const engine::NoiseOptions& options,
                         core::Random& random);

    engine::Bitmap bitmap;

    void step() { bitmap.scroll(_stepX, _stepY); }

private:
    int _stepX;
    int _stepY;
};

/// Two rising fields of noise, darkened towards the rim, coloured like fire and torn by a third field. The bitmap is
/// never cleared, so each frame burns on from the last.
class FireBitmapData {
public:
    /// Makes dark noise transparent, and brighter noise red, then yellow, then white.
    static constexpr engine::ColorMatrix PALETTE{
        {{{16, 0, 0, 0, -1024}, {9, 0, 0, 0, -1024}, {6, 0, 0, 0, -1024}, {2.4F, 0, 0, 0, 0}}}};
    static constexpr engine::ColorMatrix CONTRAST{
        {{{4, 0, 0, 0, -400}, {4, 0, 0, 0, -400}, {4, 0, 0, 0, -400}, {0, 0, 0, 1, 0}}}};

    FireBitmapData(int width, int height, core::Random& random);

    const engine::Bitmap& bitmap() const { return _bitmap; }
    void step();

private:
    engine::Bitmap _bitmap;
    engine::Bitmap _gradient;
    ScrollingPerlinNoise _firstFlame;
    ScrollingPerlinNoise _secondFlame;
    ScrollingPerlinNoise _turbulence;
};

/// Shows a fire, one step for each advance of its clock. The fire is made when it first plays.
class FireBurnBitmapped final : public engine::Sprite, public core::Animatable {
public:
    FireBurnBitmapped(core::Random& random, double width, double height);

    void play();
    /// The fire vanishes at once; a later `play` goes on from where it was.
    void stop();
    void advanceTime(double seconds) override;

private:
    core::Random& _random;
    int _width;
    int _height;
    std::optional<FireBitmapData> _fire;
    std::shared_ptr<engine::Image> _image;
};

class FireBitmappedReelComponent final : public IAnimableItemComponent {
public:
    FireBitmappedReelComponent(IAnimatableItem& item, engine::Engine& engine,
                               const FireBitmappedReelComponentVO& record);

    void animate(bool on) override;
    void destroy() override { _fire->dispose(); }

private:
    core::FrameClock& _clock;
    std::shared_ptr<FireBurnBitmapped> _fire;
};

} // namespace korvane::ui
