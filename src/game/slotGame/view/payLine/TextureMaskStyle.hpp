#pragma once

#include "engine/render/Effect.hpp"

namespace korvane::game {

/// Draws only those pixels of a texture whose alpha reaches a threshold: a mask cut from a picture.
class TextureMaskStyle final : public engine::MeshStyle {
public:
    static constexpr double DEFAULT_THRESHOLD = 0.5;

    double threshold() const { return _threshold; }
    void setThreshold(double threshold) { change(_threshold, threshold); }
    void copyFrom(const TextureMaskStyle& other) { setThreshold(other._threshold); }

    engine::Effect effect() const override {
        return {.shader = SHADER, .parameters = {static_cast<float>(_threshold)}};
    }

private:
    static constexpr const char* SHADER = R"(
void main() {
    vec4 texel = texture(image, uv);
    if (texel.a < parameters[0].x)
        discard;
    result = texel * tint;
})";

    double _threshold = DEFAULT_THRESHOLD;
};

} // namespace korvane::game
