/*
 * Draws a texture over the quad's box, which is kept apart from the texture's own size.
 */
#include "engine/display/Image.hpp"

#include "engine/render/Painter.hpp"

namespace korvane::engine {

Image::Image(TexturePtr texture) : Quad(0, 0), _texture(std::move(texture)) {
    readjustSize();
}

void Image::setTexture(TexturePtr texture) {
    // The texture is assigned first, because `readjustSize` reads the new one; setting the same
    // texture again leaves even an empty box alone.
    if (change(_texture, texture) && Quad::localBounds().empty()) {
        readjustSize();
    }
}

void Image::readjustSize() {
    resize(_texture ? _texture->width() : 0, _texture ? _texture->height() : 0);
}

void Image::draw(Painter& painter) {
    if (!_texture) {
        return;
    }
    if (_style) {
        painter.setStyle(_style);
    }
    painter.drawTexture(*_texture, Quad::localBounds(), Tint::of(color()));
}

} // namespace korvane::engine
