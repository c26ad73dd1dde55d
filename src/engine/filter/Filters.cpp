/*
 * Turns the settings of three filters into shader passes. Each `process` packs its numbers into
 * the slots that its shader reads and leaves the third slot to `FilterPasses`. Shine and colour
 * split need one pass, while the glow blurs in two and then stacks the object on top. Margins and
 * shader offsets come from the same constants, so the picture is not cut off where it spreads.
 */
#include "engine/filter/Filters.hpp"

#include "engine/render/Painter.hpp"

#include <cmath>

namespace korvane::engine {
namespace {

constexpr double GLOW_REACH_PER_BLUR = 5;
constexpr double SPLIT_PER_INTENSITY = 0.25;

// parameters[0]: the light's colour; parameters[1].x: the band's way across, from 0 to 1.
constexpr const char* SHINE = R"(
const float HALF_WIDTH = 0.22;
const float GAIN = 1.2;
void main() {
    vec4 color = texture(image, uv);
    float across = dot(uv / parameters[2].zw, vec2(0.7, 0.3));
    float center = mix(-HALF_WIDTH, 1.0 + HALF_WIDTH, parameters[1].x);
    float band = 1.0 - smoothstep(0.0, HALF_WIDTH, abs(across - center));
    result = vec4(min(color.rgb + parameters[0].rgb * (GAIN * band * color.a), color.a), color.a);
})";

// parameters[0]: the premultiplied colour; parameters[1]: the reach in xy, and a gain in z.
constexpr const char* BLURRED_SHADOW = R"(
const int TAPS = 6;
void main() {
    vec2 stride = parameters[1].xy * parameters[2].xy / float(TAPS);
    float sum = 0.0;
    float weights = 0.0;
    for (int tap = -TAPS; tap <= TAPS; ++tap) {
        float weight = exp(-3.0 * float(tap * tap) / float(TAPS * TAPS));
        sum += weight * texture(image, uv + stride * float(tap)).a;
        weights += weight;
    }
    result = parameters[0] * min(parameters[1].z * sum / weights, 1.0);
})";

// parameters[0].xy: how far red moves.
constexpr const char* COLOR_SPLIT = R"(
void main() {
    vec2 shift = parameters[0].xy * parameters[2].xy;
    vec4 red = texture(image, uv - shift);
    vec4 green = texture(image, uv);
    vec4 blue = texture(image, uv + shift);
    result = vec4(red.r, green.g, blue.b, (red.a + green.a + blue.a) / 3.0);
})";

// Values fill the parameters in order, four to each slot, so a shader that reads `parameters[1]`
// needs all four places of `parameters[0]` filled first.
template <typename... Values>
Effect effectOf(const char* shader, Values... values) {
    return {shader, {static_cast<float>(values)...}};
}

} // namespace

FilterImage ShineFilter::process(FilterPasses& passes, FilterImage input) const {
    // One sweep takes two units of position, and the fraction wraps it: -1 gives 0.5, -2 gives 0
    // again, and 0.5 gives -0.25, which wraps to 0.75.
    const double sweeps = -_position / 2;
    return passes.apply(input, effectOf(SHINE, _tint[0] * _intensity, _tint[1] * _intensity, _tint[2] * _intensity, 0,
                                        sweeps - std::floor(sweeps)));
}

double GlowFilter::margin() const {
    // Also the distance of the outermost blur samples: a blur of 2 reaches 10 stage units to each
    // side.
    return _glow.blur * GLOW_REACH_PER_BLUR;
}

FilterImage GlowFilter::process(FilterPasses& passes, FilterImage input) const {
    // A blurred edge is at half strength, which makes for a faint halo without this.
    constexpr double GAIN = 1.5;
    const Tint tint = Tint::of(_glow.color, _glow.alpha);
    // The shader reads only alpha, so this horizontal pass just spreads coverage. Colour and gain
    // belong to the vertical pass; a gain here would be applied twice.
    const Effect across = effectOf(BLURRED_SHADOW, 1, 1, 1, 1, margin(), 0, 1);
    const Effect down = effectOf(BLURRED_SHADOW, tint.red * tint.alpha, tint.green * tint.alpha, tint.blue * tint.alpha,
                                 tint.alpha, 0, margin(), GAIN);
    const FilterImage halo = passes.apply(passes.apply(input, across, _glow.resolution), down, _glow.resolution);
    return passes.stack(halo, input);
}

double ChromaticAberrationFilter::margin() const {
    // A negative intensity swaps the sides of red and blue but reaches just as far.
    return std::abs(_intensity) * SPLIT_PER_INTENSITY;
}

FilterImage ChromaticAberrationFilter::process(FilterPasses& passes, FilterImage input) const {
    const double shift = _intensity * SPLIT_PER_INTENSITY;
    // An intensity of 8 at angle 0 shifts red by 2 stage units to the right and blue by 2 to the
    // left.
    return passes.apply(input, effectOf(COLOR_SPLIT, shift * std::cos(_angle), shift * std::sin(_angle)));
}

} // namespace korvane::engine
