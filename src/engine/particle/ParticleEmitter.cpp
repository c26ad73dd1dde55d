/*
 * Simulates particles and paints them as textured quads. advanceTime moves the living particles,
 * drops the expired ones and then emits new ones, while draw only reads the result. timeUntilDue
 * tells whether there is anything left to do, and both classes rely on it to know when they are
 * finished. GPUParticleEmitter adds the frame clock and borrows its particle vector from the
 * engine's particleStore, handing it back once it has run dry.
 */
#include "engine/particle/ParticleEmitter.hpp"

#include "engine/Engine.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace korvane::engine {
namespace {

// Lower bound for lifespans, in seconds, which keeps ratioOf and the rate in emit from dividing by
// zero.
constexpr double SHORTEST_LIFE = 0.01;

Point towards(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

float ratioOf(const Particle& particle) {
    return static_cast<float>(particle.age / particle.lifespan);
}

} // namespace

ParticleEmitter::ParticleEmitter(Engine& engine, const ParticleConfig& config, std::vector<TexturePtr> frames)
    : _engine(engine), _config(config), _frames(std::move(frames)) {
    assert(!_frames.empty());
    touchable = false;
    setBlendMode(config.blendMode);
}

void ParticleEmitter::start(std::optional<double> seconds) {
    // Infinity minus a step is still infinity, so without a duration emitting() stays true until
    // stop.
    _secondsLeft = seconds.value_or(HUGE_VAL);
    _particles.reserve(_config.maxParticles);
}

void ParticleEmitter::stop(bool clearParticles) {
    _secondsLeft = 0;
    if (clearParticles && !_particles.empty()) {
        _particles.clear();
        invalidate();
    }
}

std::optional<double> ParticleEmitter::timeUntilDue() const {
    return emitting() || !_particles.empty() ? std::optional(0.0) : std::nullopt;
}

void ParticleEmitter::advanceTime(double seconds) {
    if (!timeUntilDue())
        return;
    for (Particle& particle : _particles)
        move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    // Newcomers follow the moving step, as emit already advances them by their own share of the
    // frame. The smaller time stops a run that ends within the frame from emitting for the whole
    // of it.
    if (emitting())
        emit(std::min(seconds, _secondsLeft));
    _secondsLeft -= seconds;
    invalidate();
}

void ParticleEmitter::emit(double seconds) {
    // A limit of 100 particles and a mean life of 2 seconds make 50 a second. Starting from
    // nothing owed, a frame of 0.05 seconds owes 2.5: the first is aged by 1.5 / 50 = 0.03
    // seconds, the second by 0.01, and 0.5 waits for the next frame.
    const double perSecond = _config.maxParticles / std::max(_config.lifespan.mean, SHORTEST_LIFE);
    _owed = std::min<double>(_owed + seconds * perSecond, _config.maxParticles);
    while (_owed >= 1) {
        --_owed;
        // A full emitter discards what it owes instead of saving it up for a later burst.
        if (std::ssize(_particles) == _config.maxParticles)
            continue;
        // Each is as old as if it had been born on time, so that a long frame makes no clumps.
        Particle particle = born();
        move(particle, _owed / perSecond);
        if (particle.age < particle.lifespan)
            _particles.push_back(particle);
    }
}

Particle ParticleEmitter::born() const {
    core::Random& random = _engine.random();
    const auto course = [&](const Varying& from, const Varying& to) {
        return Particle::Course{static_cast<float>(from.draw(random)), static_cast<float>(to.draw(random))};
    };

    Particle particle;
    particle.lifespan = std::max(_config.lifespan.draw(random), SHORTEST_LIFE);
    particle.origin = emitterPosition;
    particle.position = emitterPosition + Point{_config.offsetX.draw(random), _config.offsetY.draw(random)};
    particle.angle = _config.angle.draw(random);
    particle.velocity = towards(particle.angle) * _config.speed.draw(random);
    particle.radialAcceleration = _config.radialAcceleration.draw(random);
    particle.tangentialAcceleration = _config.tangentialAcceleration.draw(random);
    particle.turnRate = _config.rotatePerSecond.draw(random);
    particle.radius = course(_config.startRadius, _config.finishRadius);
    particle.size = course(_config.startSize, _config.finishSize);
    particle.rotation = course(_config.startRotation, _config.finishRotation);
    for (std::size_t channel = 0; channel < particle.color.size(); ++channel)
        particle.color[channel] = course(_config.startColor[channel], _config.finishColor[channel]);
    return particle;
}

void ParticleEmitter::move(Particle& particle, double seconds) const {
    seconds = std::min(seconds, particle.lifespan);
    particle.age += seconds;
    if (_config.radial) {
        particle.angle += particle.turnRate * seconds;
        // Reads the emitter's current position, so radial particles follow it when it moves,
        // whereas the others keep the origin they were born at. The direction is subtracted: angle
        // 0 with radius 10 puts x at 10 less than the emitter's.
        particle.position = emitterPosition - towards(particle.angle) * particle.radius.at(ratioOf(particle));
        return;
    }

    const Point away = particle.position - particle.origin;
    const double distance = away.length();
    // A particle still at its origin has no outward direction; the zero vector avoids a division
    // by zero and leaves only gravity to act.
    const Point outward = distance > 0 ? away * (1 / distance) : Point();
    const Point acceleration = _config.gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

void ParticleEmitter::draw(Painter& painter) {
    for (const Particle& particle : _particles) {
        const float ratio = ratioOf(particle);
        const auto frame = static_cast<std::size_t>(ratio * static_cast<float>(_frames.size()));
        // With 4 frames a ratio of 0.5 picks index 2; the bound matters when the ratio rounds up
        // to 1 as a float.
        const Texture& texture = *_frames[std::min(frame, _frames.size() - 1)];
        const double width = particle.size.at(ratio);
        if (width <= 0 || texture.width() <= 0)
            continue;

        const double height = width * texture.height() / texture.width();
        const auto channel = [&](std::size_t index) { return std::clamp(particle.color[index].at(ratio), 0.0F, 1.0F); };
        const Matrix placement = Matrix::translation(particle.position.x, particle.position.y) *
                                 Matrix::rotation(particle.rotation.at(ratio));
        painter.drawTexture(texture, {-width / 2, -height / 2, width, height}, placement,
                            {channel(0), channel(1), channel(2), channel(3)});
    }
}

void GPUParticleEmitter::start(std::optional<double> seconds) {
    // Must precede the base start, whose reserve would otherwise allocate room that an idle vector
    // could supply.
    if (auto& idle = _engine.particleStore().idle; _particles.capacity() == 0 && !idle.empty()) {
        _particles = std::move(idle.back());
        idle.pop_back();
    }
    ParticleEmitter::start(seconds);
    _engine.frameClock().add(*this);
}

void GPUParticleEmitter::stop(bool clearParticles) {
    ParticleEmitter::stop(clearParticles);
    retireIfDone();
}

void GPUParticleEmitter::advanceTime(double seconds) {
    ParticleEmitter::advanceTime(seconds);
    retireIfDone();
}

void GPUParticleEmitter::retireIfDone() {
    if (timeUntilDue())
        return;
    leaveClock();
    // The vector is empty here but keeps its capacity. A further call finds capacity 0 and adds
    // nothing to the store.
    if (_particles.capacity() > 0)
        _engine.particleStore().idle.push_back(std::exchange(_particles, {}));
}

} // namespace korvane::engine
