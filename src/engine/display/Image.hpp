#pragma once

#include "engine/display/Quad.hpp"
#include "engine/texture/Texture.hpp"

namespace korvane::engine {

class MeshStyle;

/// A texture on a quad, tinted by the quad's colour.
class Image : public Quad {
public:
    /// Takes the texture's size. Without a texture the image has no extent and shows nothing.
    explicit Image(TexturePtr texture = nullptr);

    const TexturePtr& texture() const { return _texture; }
    /// The image keeps its size, and stretches the new texture over it; one without extent takes the texture's size.
    void setTexture(TexturePtr texture);
    /// Takes the size of the current texture.
    void readjustSize();

    const std::shared_ptr<MeshStyle>& style() const { return _style; }
    void setStyle(std::shared_ptr<MeshStyle> style) { change(_style, style); }

    void draw(Painter& painter) override;

private:
    TexturePtr _texture;
    std::shared_ptr<MeshStyle> _style;
};

} // namespace korvane::engine
