#include "engine/bitmap/Noise.hpp"

#include "core/Random.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane::engine {
namespace {

/// Where a pixel lies on one axis of a wrapping lattice.
struct Place {
    int before = 0;
    int after = 0;
    float offset = 0; // from `before`, in cells
    float weight = 0; // of `after`
};

std::vector<Place> placesAlong(int pixels, int cells) {
    std::vector<Place> places;
    for (int pixel = 0; pixel < pixels; ++pixel) {
        const int cell = pixel * cells / pixels;
        const float t = static_cast<float>(pixel * cells % pixels) / static_cast<float>(pixels);
        places.push_back({cell, (cell + 1) % cells, t, t * t * (3 - 2 * t)});
    }
    return places;
}

float mix(float from, float to, float weight) {
    return from + (to - from) * weight;
}

void addOctave(std::vector<float>& field, int width, int height, int columns, int rows, float strength,
               core::Random& random) {
    std::vector<std::array<float, 2>> slopes(static_cast<std::size_t>(columns) * rows);
    for (auto& slope : slopes) {
        const auto angle = static_cast<float>(random.between(0, 2 * std::numbers::pi));
        slope = {strength * std::cos(angle), strength * std::sin(angle)};
    }

    const std::vector<Place> across = placesAlong(width, columns);
    auto value = field.begin();
    for (const Place& y : placesAlong(height, rows)) {
        for (const Place& x : across) {
            const auto alongRow = [&](int row, float down) {
                const auto& left = slopes[row * columns + x.before];
                const auto& right = slopes[row * columns + x.after];
                return mix(left[0] * x.offset + left[1] * down, right[0] * (x.offset - 1) + right[1] * down, x.weight);
            };
            *value++ += mix(alongRow(y.before, y.offset), alongRow(y.after, y.offset - 1), y.weight);
        }
    }
}

std::vector<float> noiseField(int width, int height, const NoiseOptions& options, core::Random& random) {
    const auto cellsOver = [](int pixels, double period, int octave) {
        const double coarsest = std::max(std::round(pixels / period), 1.0);
        return static_cast<int>(std::min<double>(std::ldexp(coarsest, octave), pixels));
    };
    std::vector<float> field(static_cast<std::size_t>(width) * height);
    for (int octave = 0; octave < options.octaves; ++octave)
        addOctave(field, width, height, cellsOver(width, options.periodX, octave),
                  cellsOver(height, options.periodY, octave), std::ldexp(1.0F, -octave), random);
    return field;
}

std::uint8_t channelOf(float noise) {
    return static_cast<std::uint8_t>(std::clamp(128 + 128 * noise, 0.0F, 255.0F));
}

} // namespace

Bitmap fractalNoise(int width, int height, const NoiseOptions& options, std::uint64_t seed) {
    core::Random random(seed);
    const std::vector<float> red = noiseField(width, height, options, random);
    const std::vector<float> green = options.grey ? red : noiseField(width, height, options, random);
    const std::vector<float> blue = options.grey ? red : noiseField(width, height, options, random);

    Bitmap bitmap(width, height);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++i)
            bitmap.setColorAt(x, y, {channelOf(red[i]), channelOf(green[i]), channelOf(blue[i]), 255});
    }
    return bitmap;
}

} // namespace korvane::engine
