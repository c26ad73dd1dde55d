#pragma once

#include <array>
#include <cstdint>

namespace korvane::engine {

/// A fragment shader with the values of its parameters.
struct Effect {
    /// GLSL ES 3.00 with static storage; null is the standard shader. The renderer declares `sampler2D image`,
    /// `vec2 uv`, the premultiplied `vec4 tint`, `vec4 parameters[3]` and the output `vec4 result` in front of it.
    const char* shader = nullptr;
    std::array<float, 12> parameters{};

    bool operator==(const Effect&) const = default;
};

/// Something shared that shapes the picture without being in the display list: pixels, a filter, a style.
/// It does not know who shows it, so the engine compares revisions to learn whether the picture is out of date.
class Revised {
public:
    virtual ~Revised() = default;

    /// Grows with every change.
    virtual std::uint64_t revision() const { return _revision; }

protected:
    void revise() { ++_revision; }

    template <typename T>
    void change(T& field, const T& value) {
        if (field != value) {
            field = value;
            revise();
        }
    }

private:
    std::uint64_t _revision = 1;
};

/// Draws a textured quad with a shader of its own. An implementation calls `revise` when its effect changes.
class MeshStyle : public Revised {
public:
    virtual Effect effect() const = 0;
};

} // namespace korvane::engine
