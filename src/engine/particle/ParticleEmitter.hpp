#pragma once

#include "core/Clock.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/particle/ParticleConfig.hpp"
#include "engine/texture/Texture.hpp"

#include <vector>

namespace korvane::engine {

class Engine;

struct Particle {
    /// Something that runs evenly from one value to another over the particle's life.
    struct Course {
        float from = 0;
        float to = 0;

        float at(float ratio) const { return from + (to - from) * ratio; }
    };

    double age = 0;
    double lifespan = 0;
    Point origin;
    Point position;
    Point velocity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double angle = 0; // around the emitter
    double turnRate = 0;
    Course radius;
    Course size;
    Course rotation;
    std::array<Course, 4> color;
};

/// Emits and draws particles. It moves only while it is on a clock, has no extent and takes no touches.
class ParticleEmitter : public DisplayObject, public core::Animatable {
public:
    /// A particle runs through the frames once in its life. There must be at least one.
    ParticleEmitter(Engine& engine, const ParticleConfig& config, std::vector<TexturePtr> frames);

    /// Where particles are born, in the emitter's own coordinates.
    Point emitterPosition;

    /// Emits for so many seconds; without a duration, until it is stopped.
    virtual void start(std::optional<double> seconds);
    /// Particles that are not cleared live out their lives.
    virtual void stop(bool clearParticles);

    bool emitting() const { return _secondsLeft > 0; }
    const std::vector<Particle>& particles() const { return _particles; }

    void advanceTime(double seconds) override;
    std::optional<double> timeUntilDue() const override;
    Rect localBounds() const override { return {}; }
    void draw(Painter& painter) override;

protected:
    Engine& _engine;
    std::vector<Particle> _particles;

private:
    void emit(double seconds);
    Particle born() const;
    void move(Particle& particle, double seconds) const;

    ParticleConfig _config;
    std::vector<TexturePtr> _frames;
    double _secondsLeft = 0;
    /// The fraction of a particle that is due.
    double _owed = 0;
};

/// The room for particles that an engine's pooled emitters share. It grows to what they need at once.
struct ParticleStore {
    std::vector<std::vector<Particle>> idle;
};

/// An emitter that holds room for particles only while it runs, and joins and leaves the frame clock by itself.
class GPUParticleEmitter final : public ParticleEmitter {
public:
    using ParticleEmitter::ParticleEmitter;

    void start(std::optional<double> seconds) override;
    void stop(bool clearParticles) override;
    void advanceTime(double seconds) override;

private:
    void retireIfDone();
};

} // namespace korvane::engine
