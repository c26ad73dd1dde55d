#pragma once

#include "engine/filter/Filter.hpp"

#include <array>

namespace korvane::engine {

/// A slanted band of light across the object.
class ShineFilter final : public Filter {
public:
    /// Red, green and blue, from 0 to 1.
    explicit ShineFilter(std::array<double, 3> tint = {1, 1, 1}) : _tint(tint) {}

    /// The band enters at the left at 0, crosses the centre at -1 and has left at the right at -2; and so on, round
    /// and round, in both directions.
    double position() const { return _position; }
    void setPosition(double position) { change(_position, position); }
    double intensity() const { return _intensity; }
    void setIntensity(double intensity) { change(_intensity, intensity); }
    const std::array<double, 3>& tint() const { return _tint; }

    bool active() const override { return _intensity > 0; }
    FilterImage process(FilterPasses& passes, FilterImage input) const override;

private:
    std::array<double, 3> _tint;
    double _position = 0;
    double _intensity = 0;
};

struct Glow {
    Color color = 0xFFFF00;
    double alpha = 1;
    /// The halo reaches about five times as far.
    double blur = 1;
    /// Of the blurred picture, relative to the screen's.
    double resolution = 0.5;
};

/// A soft halo beneath the object.
class GlowFilter final : public Filter {
public:
    explicit GlowFilter(const Glow& glow = {}) : _glow(glow) {}

    double margin() const override;
    bool active() const override { return _glow.alpha > 0 && _glow.blur > 0; }
    FilterImage process(FilterPasses& passes, FilterImage input) const override;

private:
    Glow _glow;
};

/// A colour split: red and blue drift apart.
class ChromaticAberrationFilter final : public Filter {
public:
    /// Red and blue each move by a quarter of this.
    double intensity() const { return _intensity; }
    void setIntensity(double intensity) { change(_intensity, intensity); }
    /// The direction of the split, in radians.
    double angle() const { return _angle; }
    void setAngle(double angle) { change(_angle, angle); }

    double margin() const override;
    bool active() const override { return _intensity != 0; }
    FilterImage process(FilterPasses& passes, FilterImage input) const override;

private:
    double _intensity = 0;
    double _angle = 0;
};

} // namespace korvane::engine
