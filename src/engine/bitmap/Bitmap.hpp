#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace korvane::engine {

/// Red, green, blue and alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    Pixel premultiplied() const;
    Pixel straight() const;
    bool operator==(const Pixel&) const = default;
};

/// A row for each output channel: the weights of red, green, blue and alpha, and an offset. It works on straight
/// colours from 0 to 255.
struct ColorMatrix {
    std::array<std::array<float, 5>, 4> rows;

    Pixel apply(Pixel color) const;
};

/// Where a pixel takes its colour from: `(channel - 128) * scale / 256` away, by the map's red across and blue down.
struct Displacement {
    int scaleX = 0;
    int scaleY = 0;
};

/// A picture that the processor works on. It holds premultiplied pixels, ready to be uploaded; the colours that its
/// operations take and give are straight. Two bitmaps that meet in an operation must be of one size.
class Bitmap {
public:
    Bitmap(int width, int height, Pixel color = {});

    int width() const { return _width; }
    int height() const { return _height; }
    std::span<const std::uint8_t> bytes() const;

    Pixel colorAt(int x, int y) const { return _pixels[indexOf(x, y)].straight(); }
    void setColorAt(int x, int y, Pixel color) { _pixels[indexOf(x, y)] = color.premultiplied(); }
    void fill(Pixel color);
    /// An ellipse that runs from one colour at its centre to another at its rim and beyond.
    void fillRadialGradient(double centerX, double centerY, double radiusX, double radiusY, Pixel center, Pixel rim);

    /// Copies a rectangle of another bitmap to a place in this one. It must lie inside both.
    void copyPixels(const Bitmap& source, int left, int top, int width, int height, int toX, int toY);
    /// Moves the picture; what leaves at one edge comes back in at the opposite one.
    void scroll(int stepX, int stepY);

    void draw(const Bitmap& source);
    void drawAdditively(const Bitmap& source);
    void apply(const ColorMatrix& matrix);
    /// What would come from outside the bitmap is transparent. The map is opaque.
    void displace(const Bitmap& map, Displacement displacement);

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
    /// What operations that cannot work in place write to. It is kept, so that a frame allocates nothing.
    std::vector<Pixel> _spare;
};

} // namespace korvane::engine
