/*
 * Records display objects into the draw list of its source. Both methods fetch the list through
 * editDrawing(), which also marks the source as revised.
 */
#include "engine/texture/RenderTexture.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/render/Recorder.hpp"
#include "engine/texture/TextureSource.hpp"

namespace korvane::engine {

RenderTexture::RenderTexture(int width, int height) : Texture(std::make_shared<TextureSource>(width, height)) {
    // Gives the new draw list its size.
    clear();
}

void RenderTexture::clear() {
    source()->editDrawing().reset(source()->width(), source()->height());
}

void RenderTexture::draw(DisplayObject& object) {
    Recorder(source()->editDrawing(), {}, source().get()).paint(object);
}

} // namespace korvane::engine
