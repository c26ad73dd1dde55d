#pragma once

#include "engine/render/Batcher.hpp"
#include "engine/render/Gl.hpp"
#include "platform/Window.hpp"

#include <optional>
#include <unordered_map>

namespace korvane::engine {

/// Carries draw lists out with OpenGL ES 3. Its context must be current in every call, also the destructor.
class Gpu {
public:
    Gpu();

    /// Draws into the window's framebuffer.
    FrameCost draw(const DrawList& list, Color background, const platform::Viewport& viewport);
    /// Draws off screen and reads the picture back.
    platform::Image capture(const DrawList& list, Color background);

private:
    /// The GPU's copy of a texture source.
    struct Resident {
        std::weak_ptr<TextureSource> source;
        GlTexture texture;
        /// The mip levels below the texture, each a texture of its own, made when first needed.
        std::array<GlTexture, DrawState::DEEPEST_MIP_LEVEL> smaller;
        std::optional<GlFramebuffer> framebuffer;
        std::size_t bytes = 0;
        std::uint64_t revision = 0;
        bool mipmapped = false;
    };

    struct Target {
        GLuint framebuffer = 0;
        platform::Viewport viewport;
        /// The window counts its rows from the bottom; textures count theirs from the top, as passes do.
        bool bottomUp = false;
        Tint background{0, 0, 0, 0};
    };

    void drawList(const DrawList& list, const Target& target);
    void drawPass(const DrawList& list, const Pass& pass, const Target& target);
    void uploadQuads();
    void apply(const DrawList& list, const DrawState& state, const DrawState* before, const Target& target);
    void use(const char* shader, const Effect& effect, const Target& target);

    Resident& residentOf(TextureSource& source);
    /// Brings the GPU's copy up to date.
    void prepare(TextureSource& source, bool mipmapped);
    void makeSmallerLevels(TextureSource& source, Resident& resident);
    Target targetOf(TextureSource& source);

    Batcher _batcher;
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::size_t _indexedQuads = 0;
    GlSampler _sampler;
    std::unordered_map<const char*, GlProgram> _programs;
    std::unordered_map<const TextureSource*, Resident> _residents;
    FrameCost _cost;
};

} // namespace korvane::engine
