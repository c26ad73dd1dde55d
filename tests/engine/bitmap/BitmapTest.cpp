#include "engine/bitmap/Noise.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace korvane::engine {
namespace {

/// The mean difference in red between two columns, or two rows.
double difference(const Bitmap& bitmap, bool columns, int first, int second) {
    const int length = columns ? bitmap.height() : bitmap.width();
    double total = 0;
    for (int i = 0; i < length; ++i) {
        const Pixel a = columns ? bitmap.colorAt(first, i) : bitmap.colorAt(i, first);
        const Pixel b = columns ? bitmap.colorAt(second, i) : bitmap.colorAt(i, second);
        total += std::abs(a.red - b.red);
    }
    return total / length;
}

/// The mean difference between neighbouring columns or rows, inside the bitmap.
double roughness(const Bitmap& bitmap, bool columns) {
    const int count = columns ? bitmap.width() : bitmap.height();
    double total = 0;
    for (int i = 1; i < count; ++i)
        total += difference(bitmap, columns, i - 1, i);
    return total / (count - 1);
}

TEST(Noise, RepeatsFromItsSeedAndTilesAcrossItsEdges) {
    const NoiseOptions options{.periodX = 48, .periodY = 32, .octaves = 5};
    const Bitmap noise = fractalNoise(96, 64, options, 7);
    EXPECT_TRUE(std::ranges::equal(noise.bytes(), fractalNoise(96, 64, options, 7).bytes()));
    EXPECT_FALSE(std::ranges::equal(noise.bytes(), fractalNoise(96, 64, options, 8).bytes()));

    // Across each seam the picture changes about as little as between neighbours inside it.
    for (const bool columns : {true, false}) {
        const int last = (columns ? noise.width() : noise.height()) - 1;
        EXPECT_LT(difference(noise, columns, last, 0), 2 * roughness(noise, columns)) << columns;
    }

    // The finer octaves add detail that one octave lacks.
    const Bitmap smooth = fractalNoise(96, 64, {.periodX = 48, .periodY = 32, .octaves = 1}, 7);
    EXPECT_LT(1.5 * roughness(smooth, true), roughness(noise, true));
}

TEST(Bitmaps, MixAndMoveStraightColours) {
    const Pixel red{255, 0, 0, 255};
    const Pixel halfBlue{0, 0, 255, 128};

    Bitmap gradient(21, 1);
    gradient.fillRadialGradient(10, 0, 10, 10, red, {0, 0, 255, 255});
    EXPECT_EQ(gradient.colorAt(10, 0), red);
    EXPECT_EQ(gradient.colorAt(15, 0), (Pixel{128, 0, 128, 255}));
    EXPECT_EQ(gradient.colorAt(0, 0), (Pixel{0, 0, 255, 255}));

    Bitmap over(1, 1, red);
    over.draw(Bitmap(1, 1, halfBlue));
    EXPECT_EQ(over.colorAt(0, 0), (Pixel{127, 0, 128, 255}));
    Bitmap added(1, 1, {200, 10, 0, 255});
    added.drawAdditively(Bitmap(1, 1, {100, 10, 0, 255}));
    EXPECT_EQ(added.colorAt(0, 0), (Pixel{255, 20, 0, 255}));

    Bitmap swapped(1, 1, {10, 20, 30, 255});
    swapped.apply({.rows = {{{0, 0, 1, 0, 0}, {0, 1, 0, 0, 5}, {1, 0, 0, 0, 0}, {0, 0, 0, 1, 0}}}});
    EXPECT_EQ(swapped.colorAt(0, 0), (Pixel{30, 25, 10, 255}));
    Bitmap fromRed(1, 1, {200, 77, 99, 255});
    fromRed.apply({.rows = {{{1, 0, 0, 0, 0}, {0.5F, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 255}}}});
    EXPECT_EQ(fromRed.colorAt(0, 0), (Pixel{200, 100, 0, 255}));

    // Red in the map moves the picture left by two, blue up by one; what comes from outside is clear.
    Bitmap picture(4, 3);
    picture.setColorAt(3, 2, red);
    picture.displace(Bitmap(4, 3, {192, 0, 192, 255}), {.scaleX = 8, .scaleY = 4});
    EXPECT_EQ(picture.colorAt(1, 1), red);
    EXPECT_EQ(picture.colorAt(3, 2), Pixel());
}

} // namespace
} // namespace korvane::engine
