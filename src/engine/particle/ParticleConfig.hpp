#pragma once

#include "engine/display/Geometry.hpp"
#include "engine/render/Blending.hpp"

#include <array>

namespace korvane::core {
class Random;
}

namespace korvane::engine {

struct XmlElement;

/// A value that each particle draws anew: up to `variance` away from `mean`.
struct Varying {
    double mean = 0;
    double variance = 0;

    double draw(core::Random& random) const;
};

/// How an emitter's particles are born, move and fade. Angles are in radians, clockwise; times in seconds.
struct ParticleConfig {
    static constexpr int MOST_PARTICLES = 20000;

    /// Reads a `particleEmitterConfig`. What it leaves out is 0; what makes no sense throws an `AssetError`.
    static ParticleConfig fromXml(const XmlElement& root);

    /// Radial particles circle the emitter; the others fly from it under gravity.
    bool radial = false;
    int maxParticles = 0;
    BlendMode blendMode;

    Varying lifespan;
    Varying offsetX;
    Varying offsetY;
    Varying angle;
    Varying startSize;
    Varying finishSize;
    Varying startRotation;
    Varying finishRotation;
    /// Red, green, blue and alpha.
    std::array<Varying, 4> startColor;
    std::array<Varying, 4> finishColor;

    Varying speed;
    Point gravity;
    Varying radialAcceleration;
    Varying tangentialAcceleration;

    Varying startRadius;
    Varying finishRadius;
    Varying rotatePerSecond;
};

} // namespace korvane::engine
