/*
 * Works on pixels whose colours are already multiplied by alpha, stored row by row in one array.
 * Blending uses those values as they are; operations that take or compute straight colours convert
 * with `premultiplied` and `straight`, which round and so lose precision at low alpha. `scroll`
 * and `displace` read pixels away from the one they write, so they write to `_spare` and then swap
 * the two arrays.
 */
#include "engine/bitmap/Bitmap.hpp"

#include "core/Number.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace korvane::engine {
namespace {

constexpr int FULL = 255;
constexpr int MIDDLE = 128;

/// `value * share / 255`, rounded, in the 16 bits that let the compiler do many at once.
std::uint8_t scaled(std::uint8_t value, std::uint8_t share) {
    // At most 255 * 255 + 128 = 65153, and 65407 after the next sum, so 16 bits suffice. For 200
    // and 128 it is 25728; adding 100 and shifting by 8 gives 100.
    const auto product = static_cast<std::uint16_t>(value * share + MIDDLE);
    return static_cast<std::uint16_t>(product + (product >> 8)) >> 8;
}

std::uint8_t saturatedSum(std::uint8_t a, std::uint8_t b) {
    // Limits the addend to the room that is left: 200 + 100 becomes 200 + 55.
    return a + std::min<std::uint8_t>(b, FULL - a);
}

/// 255 / alpha with 16 bits of fraction, since dividing each pixel is slow.
constexpr auto RECIPROCALS = [] {
    std::array<std::uint32_t, FULL + 1> table{};
    // Entry 0 stays 0, so a fully transparent pixel converts to black without a division by zero.
    for (std::uint32_t alpha = 1; alpha <= FULL; ++alpha)
        table[alpha] = (FULL << 16) / alpha;
    return table;
}();

std::uint8_t unscaled(std::uint8_t value, std::uint8_t alpha) {
    // Half of 65536 is added to round. For 100 at alpha 128 the table gives 130560 and the result
    // is 199, though the colour before `premultiplied` may have been 200. The limit catches a
    // value greater than its alpha.
    return std::min<std::uint32_t>((value * RECIPROCALS[alpha] + (1 << 15)) >> 16, FULL);
}

std::uint8_t channelOf(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp<double>(value, 0, FULL)));
}

bool readsOnlyRed(const ColorMatrix& matrix) {
    return std::ranges::all_of(matrix.rows, [](const auto& row) { return row[1] == 0 && row[2] == 0 && row[3] == 0; });
}

} // namespace

Pixel Pixel::premultiplied() const {
    return {scaled(red, alpha), scaled(green, alpha), scaled(blue, alpha), alpha};
}

Pixel Pixel::straight() const {
    return {unscaled(red, alpha), unscaled(green, alpha), unscaled(blue, alpha), alpha};
}

Pixel ColorMatrix::apply(Pixel color) const {
    const auto output = [&](const std::array<float, 5>& row) {
        return channelOf(row[0] * color.red + row[1] * color.green + row[2] * color.blue + row[3] * color.alpha +
                         row[4]);
    };
    return {output(rows[0]), output(rows[1]), output(rows[2]), output(rows[3])};
}

// `_pixels` is sized through `indexOf`, which reads `_width`, so `_width` must stay declared
// before it.
Bitmap::Bitmap(int width, int height, Pixel color)
    : _width(width), _height(height), _pixels(indexOf(0, height), color.premultiplied()) {
    assert(width > 0 && height > 0);
}

// The view points into `_pixels`, so take it anew after `scroll` or `displace`, which swap that
// array away.
std::span<const std::uint8_t> Bitmap::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(_pixels.data()), _pixels.size() * sizeof(Pixel)};
}

void Bitmap::fill(Pixel color) {
    std::ranges::fill(_pixels, color.premultiplied());
}

void Bitmap::fillRadialGradient(double centerX, double centerY, double radiusX, double radiusY, Pixel center,
                                Pixel rim) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // It is 0 at the centre, 1 at the rim, and held at 1 beyond. Halfway from 255 to 0 the
            // mix is 127.5, rounded to 128.
            const double ratio = std::min(std::hypot((x - centerX) / radiusX, (y - centerY) / radiusY), 1.0);
            const auto mix = [ratio](int from, int to) { return channelOf(from + (to - from) * ratio); };
            setColorAt(x, y,
                       {mix(center.red, rim.red), mix(center.green, rim.green), mix(center.blue, rim.blue),
                        mix(center.alpha, rim.alpha)});
        }
    }
}

void Bitmap::copyPixels(const Bitmap& source, int left, int top, int width, int height, int toX, int toY) {
    assert(&source != this && left + width <= source._width && top + height <= source._height);
    assert(toX + width <= _width && toY + height <= _height);
    for (int row = 0; row < height; ++row)
        std::copy_n(source._pixels.data() + source.indexOf(left, top + row), width,
                    _pixels.data() + indexOf(toX, toY + row));
}

void Bitmap::scroll(int stepX, int stepY) {
    _spare.resize(_pixels.size());
    // The source column that lands at x = 0. A step of 1 in a width of 4 gives 3, so the row is
    // written as columns 3, 0, 1, 2. The step is widened first, so that negating the lowest int
    // cannot overflow.
    const int newFirstColumn = core::wrapped(-std::int64_t{stepX}, _width);
    for (int y = 0; y < _height; ++y) {
        const Pixel* row = _pixels.data() + indexOf(0, core::wrapped(std::int64_t{y} - stepY, _height));
        std::rotate_copy(row, row + newFirstColumn, row + _width, _spare.data() + indexOf(0, y));
    }
    _pixels.swap(_spare);
}

void Bitmap::draw(const Bitmap& source) {
    assert(source._pixels.size() == _pixels.size());
    std::transform(source._pixels.begin(), source._pixels.end(), _pixels.begin(), _pixels.begin(),
                   [](const Pixel& top, const Pixel& beneath) {
                       // The sums stay within 255 because a premultiplied channel never exceeds
                       // its alpha: 128 at alpha 128 over 255 adds 127.
                       const std::uint8_t rest = FULL - top.alpha;
                       const auto over = [rest](std::uint8_t a, std::uint8_t b) -> std::uint8_t {
                           return a + scaled(b, rest);
                       };
                       return Pixel{over(top.red, beneath.red), over(top.green, beneath.green),
                                    over(top.blue, beneath.blue), over(top.alpha, beneath.alpha)};
                   });
}

void Bitmap::drawAdditively(const Bitmap& source) {
    assert(source._pixels.size() == _pixels.size());
    std::transform(source._pixels.begin(), source._pixels.end(), _pixels.begin(), _pixels.begin(),
                   [](const Pixel& a, const Pixel& b) {
                       return Pixel{saturatedSum(a.red, b.red), saturatedSum(a.green, b.green),
                                    saturatedSum(a.blue, b.blue), saturatedSum(a.alpha, b.alpha)};
                   });
}

void Bitmap::apply(const ColorMatrix& matrix) {
    if (!readsOnlyRed(matrix)) {
        for (Pixel& pixel : _pixels)
            pixel = matrix.apply(pixel.straight()).premultiplied();
        return;
    }
    // The result depends on straight red alone, so 256 entries cover every pixel and spare it the
    // matrix.
    std::array<Pixel, FULL + 1> palette;
    for (int red = 0; red <= FULL; ++red)
        palette[red] = matrix.apply({.red = static_cast<std::uint8_t>(red)}).premultiplied();
    for (Pixel& pixel : _pixels)
        pixel = palette[unscaled(pixel.red, pixel.alpha)];
}

void Bitmap::displace(const Bitmap& map, Displacement displacement) {
    assert(map._pixels.size() == _pixels.size());
    _spare.resize(_pixels.size());
    // Locals, because a byte that is written could otherwise be any member.
    const int width = _width;
    const int height = _height;
    const Pixel* from = _pixels.data();
    const Pixel* shift = map._pixels.data();
    Pixel* to = _spare.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++shift) {
            // The map's bytes are read without unscaling, which gives straight colours for an
            // opaque map only. Red 192 with a scale of 20 gives 64 * 20 / 256 = 5 pixels to the
            // right; the division truncates toward zero.
            const int fromX = x + (shift->red - MIDDLE) * displacement.scaleX / 256;
            const int fromY = y + (shift->blue - MIDDLE) * displacement.scaleY / 256;
            const bool inside = fromX >= 0 && fromX < width && fromY >= 0 && fromY < height;
            *to++ = inside ? from[fromY * width + fromX] : Pixel();
        }
    }
    _pixels.swap(_spare);
}

} // namespace korvane::engine
