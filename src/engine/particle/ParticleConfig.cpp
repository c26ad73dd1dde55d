/*
 * Turns a particle emitter's XML into a ParticleConfig, converting degrees to radians and OpenGL's
 * blend numbers to BlendFactor on the way. fromXml checks the root's name and the particle limit
 * first, then looks up the fields by element name through a ConfigReader, which answers with a
 * fallback where an element or attribute is absent. Varying::draw comes into play later, when a
 * particle is born and needs one value from a range read here.
 */
#include "engine/particle/ParticleConfig.hpp"

#include "core/Random.hpp"
#include "core/Text.hpp"
#include "engine/assets/Xml.hpp"

#include <fmt/core.h>

#include <numbers>

namespace korvane::engine {
namespace {

/// Editors disagree about the letter case of the elements' names, so it plays no part.
class ConfigReader {
public:
    // Keeps a reference, so the root must outlive the reader.
    explicit ConfigReader(const XmlElement& root) : _root(root) {}

    double number(std::string_view element, std::string_view key = "value", double fallback = 0) const {
        const std::string wanted = core::upperCase(element);
        for (const XmlElement& child : _root.children) {
            // The first match decides: if it lacks the attribute, the fallback is returned and a
            // later element of the same name is not consulted.
            if (core::upperCase(child.name) == wanted)
                return child.number(key).value_or(fallback);
        }
        return fallback;
    }

    Varying varying(const std::string& element, std::string_view key = "value") const {
        // The variance is read from a sibling element, so speed pairs with speedVariance. A
        // missing one gives 0, which makes the value constant.
        return {number(element, key), number(element + "Variance", key)};
    }

    Varying angle(const std::string& element) const {
        constexpr double DEGREE = std::numbers::pi / 180;
        const Varying degrees = varying(element);
        return {degrees.mean * DEGREE, degrees.variance * DEGREE};
    }

    std::array<Varying, 4> color(const std::string& element) const {
        return {varying(element, "red"), varying(element, "green"), varying(element, "blue"),
                varying(element, "alpha")};
    }

private:
    const XmlElement& _root;
};

/// The files name blend factors by OpenGL's numbers.
constexpr int ONE = 1;
constexpr int SOURCE_COLOR = 0x300;
constexpr int ONE_MINUS_SOURCE_ALPHA = 0x303;

BlendFactor blendFactor(double code) {
    using enum BlendFactor;
    // The order follows OpenGL's consecutive numbers from 0x300, so 0x303 gives index 3,
    // OneMinusSourceAlpha. Moving an entry would change what the files' numbers mean.
    constexpr std::array FROM_SOURCE_COLOR{SourceColor,         OneMinusSourceColor,      SourceAlpha,
                                           OneMinusSourceAlpha, DestinationAlpha,         OneMinusDestinationAlpha,
                                           DestinationColor,    OneMinusDestinationColor, SourceAlphaSaturate};
    if (code == 0 || code == ONE)
        return code == 0 ? Zero : One;
    if (code < SOURCE_COLOR || code >= SOURCE_COLOR + FROM_SOURCE_COLOR.size())
        throw AssetError(fmt::format("{} is no blend factor", code));
    return FROM_SOURCE_COLOR.at(static_cast<std::size_t>(code) - SOURCE_COLOR);
}

BlendMode blendModeOf(const ConfigReader& read) {
    // With neither element present the result is One and OneMinusSourceAlpha, the same as
    // BlendMode::NORMAL.
    const BlendFactor source = blendFactor(read.number("blendFuncSource", "value", ONE));
    // Textures are premultiplied, so the source's alpha has been applied already.
    return {source == BlendFactor::SourceAlpha ? BlendFactor::One : source,
            blendFactor(read.number("blendFuncDestination", "value", ONE_MINUS_SOURCE_ALPHA))};
}

} // namespace

double Varying::draw(core::Random& random) const {
    // A mean of 5 and a variance of 2 give values from 3 to 7.
    return mean + variance * random.between(-1, 1);
}

ParticleConfig ParticleConfig::fromXml(const XmlElement& root) {
    if (root.name != "particleEmitterConfig")
        throw AssetError("it is no particleEmitterConfig");
    const ConfigReader read(root);
    const double maxParticles = read.number("maxParticles");
    // Checked before the cast to int below, which drops a fraction, so 10.9 becomes 10.
    if (maxParticles < 0 || maxParticles > MOST_PARTICLES)
        throw AssetError(fmt::format("maxParticles must lie between 0 and {}", MOST_PARTICLES));

    return {
        .radial = read.number("emitterType") == 1,
        .maxParticles = static_cast<int>(maxParticles),
        .blendMode = blendModeOf(read),
        .lifespan = read.varying("particleLifespan"),
        .offsetX = {0, read.number("sourcePositionVariance", "x")},
        .offsetY = {0, read.number("sourcePositionVariance", "y")},
        .angle = read.angle("angle"),
        .startSize = read.varying("startParticleSize"),
        .finishSize = read.varying("finishParticleSize"),
        .startRotation = read.angle("rotationStart"),
        .finishRotation = read.angle("rotationEnd"),
        .startColor = read.color("startColor"),
        .finishColor = read.color("finishColor"),
        .speed = read.varying("speed"),
        .gravity = {read.number("gravity", "x"), read.number("gravity", "y")},
        .radialAcceleration = {read.number("radialAcceleration"), read.number("radialAccelVariance")},
        .tangentialAcceleration = {read.number("tangentialAcceleration"), read.number("tangentialAccelVariance")},
        .startRadius = read.varying("maxRadius"),
        .finishRadius = read.varying("minRadius"),
        .rotatePerSecond = read.angle("rotatePerSecond"),
    };
}

} // namespace korvane::engine
