#pragma once

#include "engine/display/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace korvane::platform {
struct Image;
}

namespace korvane::engine {

class Texture;
class TextureSource;
using TexturePtr = std::shared_ptr<Texture>;

/// A part of a texture that has something to show, in the texture's upright, untrimmed pixels.
struct Patch {
    Rect area;
    bool opaque = false;
};

/// A picture, or a region of an atlas. Pixels are RGBA with premultiplied alpha, rows from the top. They reach the GPU
/// when first drawn, so textures can be made and measured without one; they are freed with the last texture over them.
class Texture {
public:
    /// Throws when the number of bytes does not fit the size.
    static TexturePtr fromPixels(int width, int height, std::vector<std::uint8_t> pixels);
    static TexturePtr fromImage(platform::Image image);
    /// Transparent until something is uploaded.
    static TexturePtr empty(int width, int height);
    /// One colour; it takes the memory of one pixel whatever its size.
    static TexturePtr solid(double width, double height, Color color, double alpha = 1);

    /// The whole of a source.
    explicit Texture(std::shared_ptr<TextureSource> source);
    virtual ~Texture() = default;

    /// A region of this texture, which must itself be upright and untrimmed, as atlas files give it. `region` is the
    /// rectangle occupied here; `rotated` says that the picture lies in it turned a quarter clockwise; `frame` is the
    /// untrimmed picture relative to the trimmed one, so its x and y are zero or negative.
    TexturePtr subTexture(const Rect& region, const std::optional<Rect>& frame = {}, bool rotated = false) const;

    /// The size of the upright picture, trimmed margins included.
    double width() const { return _width; }
    double height() const { return _height; }

    /// Replaces all pixels of the source; whatever shows them is redrawn. Throws when the size differs.
    void upload(std::span<const std::uint8_t> pixels);
    /// Replaces a rectangle of the source's pixels. Throws when it does not lie inside.
    void upload(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    const std::shared_ptr<TextureSource>& source() const { return _source; }
    /// The part of the picture that trimming has left.
    const Rect& content() const { return _content; }
    /// From the picture's pixels to the source's.
    const Matrix& toSource() const { return _toSource; }
    /// The content without its large transparent areas, opaque parts first. Worked out on first use, which for the
    /// pictures of a pack is while it loads.
    std::span<const Patch> patches() const;

private:
    void findPatches() const;

    std::shared_ptr<TextureSource> _source;
    double _width;
    double _height;
    Rect _content;
    Matrix _toSource;
    mutable std::vector<Patch> _patches;
    mutable std::uint64_t _patchesRevision = 0;
};

} // namespace korvane::engine
