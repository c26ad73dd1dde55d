#pragma once

#include "engine/texture/Texture.hpp"

namespace korvane::engine {

class DisplayObject;

/// A texture that display objects are drawn into; transparent at first.
///
/// Drawing is recorded, and carried out when the texture is next shown. An object's place and look are taken at the
/// call, the pixels of its textures at that later time.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    void clear();
    /// Draws the object, with its own transform and alpha, over what is there.
    void draw(DisplayObject& object);
};

} // namespace korvane::engine
