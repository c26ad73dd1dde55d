#pragma once

#include "engine/render/Effect.hpp"
#include "engine/render/PixelRect.hpp"
#include "platform/Image.hpp"

#include <memory>
#include <span>

namespace korvane::engine {

class DrawList;

/// The pixels that textures are regions of. The renderer keeps its copy of them for as long as this lives.
class TextureSource : public Revised, public std::enable_shared_from_this<TextureSource> {
public:
    enum class Coverage { Transparent, Mixed, Opaque };

    /// Throws when the image's bytes do not fit its size.
    explicit TextureSource(platform::Image image);
    /// Pixels that exist only on the GPU, to be drawn into.
    TextureSource(int width, int height);
    ~TextureSource() override;

    int width() const { return _image.width; }
    int height() const { return _image.height; }
    /// Empty for a source that is drawn into.
    std::span<const std::uint8_t> pixels() const { return _image.pixels; }
    /// Whether the pixels are those it was made with, so that studying or mipmapping them pays.
    bool constant() const { return _constant; }

    void upload(const PixelRect& area, std::span<const std::uint8_t> pixels);
    /// Of the part of the area that lies inside.
    Coverage coverage(const PixelRect& area) const;

    /// What is to be drawn into this source, if anything.
    const DrawList* drawing() const { return _drawing.get(); }
    DrawList& editDrawing();

private:
    std::size_t offsetOf(int x, int y) const;

    platform::Image _image;
    bool _constant;
    std::unique_ptr<DrawList> _drawing;
};

} // namespace korvane::engine
