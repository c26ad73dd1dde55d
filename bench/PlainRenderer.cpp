/*
 * Draws the engine's display lists, or plain sprites, through SDL_Renderer into one canvas
 * texture, which capture reads back. A draw runs from begin, which queues the clear, through the
 * passes to finish, which sends the batch and waits for it. Layers are drawn before the main pass
 * that may use them. While a pass is readied, prepare uploads changed pixels or goes back into
 * drawList for a source that is itself a drawing, so passes nest. Textures are kept per source in
 * _uploaded and refilled only when the source's revision changes.
 */
#include "PlainRenderer.hpp"

#include "engine/render/Effect.hpp"
#include "engine/texture/TextureSource.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace korvane::bench {
namespace {

using engine::BlendFactor;

// Two triangles over a quad's four corners, sharing the edge between corners 1 and 2.
constexpr std::array<int, 6> QUAD_INDICES{0, 1, 2, 2, 1, 3};
constexpr unsigned GL_RENDERER_NAME = 0x1F01;

template <typename T>
T* required(T* made, std::string_view what) {
    // SDL keeps only its latest error, so the message is read here, before another SDL call can
    // replace it.
    if (made == nullptr)
        throw std::runtime_error(fmt::format("SDL cannot {}: {}", what, SDL_GetError()));
    return made;
}

SDL_BlendFactor factorOf(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero:
        return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::SourceColor:
        return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFactor::OneMinusSourceColor:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SourceAlpha:
        return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DestinationAlpha:
        return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFactor::OneMinusDestinationAlpha:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case BlendFactor::DestinationColor:
        return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::OneMinusDestinationColor:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    case BlendFactor::One:
    case BlendFactor::SourceAlphaSaturate: // which SDL does not know
        return SDL_BLENDFACTOR_ONE;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when one is added.
    return SDL_BLENDFACTOR_ONE;
}

SDL_BlendMode blendOf(engine::BlendMode mode) {
    if (mode == engine::BlendMode::NONE)
        return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor source = factorOf(mode.source);
    const SDL_BlendFactor destination = factorOf(mode.destination);
    // The same factors serve colour and alpha, and both are added.
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

/// Colours are premultiplied on both sides.
const SDL_BlendMode PREMULTIPLIED = blendOf(engine::BlendMode::NORMAL);

} // namespace

PlainRenderer::PlainRenderer(platform::PixelSize size) : _size(size) {
    // SDL reads the driver, batching and vsync hints when it makes the renderer, so they come
    // first. Batching must be asked for, because SDL turns it off by default once a driver is
    // named.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); // as the engine samples, for the same picture
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("SDL cannot start its video: {}", SDL_GetError()));
    _window = required(SDL_CreateWindow("peer", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN),
                       "open a window");
    _renderer = required(SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                         "make a renderer");
    _canvas = required(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height),
        "make the canvas");
    // Looked up after the renderer exists, since that is what loads GL and makes a context.
    _finishGl = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    SDL_GL_MakeCurrent(_window, nullptr);
}

// Textures go before their renderer: SDL_DestroyRenderer frees those still left, and destroying
// them afterwards would touch freed memory.
PlainRenderer::~PlainRenderer() {
    for (const auto& [source, uploaded] : _uploaded)
        SDL_DestroyTexture(uploaded.texture);
    for (SDL_Texture* image : _images)
        SDL_DestroyTexture(image);
    SDL_DestroyTexture(_canvas);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

platform::Image PlainRenderer::capture() {
    auto image = platform::Image::blank(_size.width, _size.height);
    // SDL reads from the current target, so the canvas is chosen first; the read also sends
    // whatever is still queued.
    SDL_SetRenderTarget(_renderer, _canvas);
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         _size.width * platform::Image::BYTES_PER_PIXEL);
    SDL_GL_MakeCurrent(_window, nullptr);
    return image;
}

std::string PlainRenderer::describe() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    // The clear gives the flush something to send, as an empty queue would leave the context
    // alone. It also blackens the canvas, so a picture that is still wanted has to be captured
    // before.
    begin(0);
    SDL_RenderFlush(_renderer); // which makes its context current
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    std::string text =
        fmt::format("SDL_Renderer \"{}\" on {}", info.name, reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)));
    SDL_GL_MakeCurrent(_window, nullptr);
    return text;
}

void PlainRenderer::draw(const engine::DrawList& list, engine::Color background) {
    begin(background);
    drawList(list, _canvas);
    finish();
}

// Each call makes a new texture, even for the same image. The renderer keeps ownership and frees
// it in its destructor, so callers only borrow the pointer.
SDL_Texture* PlainRenderer::upload(const platform::Image& image) {
    SDL_Texture* texture = required(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height),
        "make a texture");
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * platform::Image::BYTES_PER_PIXEL);
    // Opaque images skip blending, which saves reading the destination. The sprite draw relies on
    // the mode set here.
    SDL_SetTextureBlendMode(texture, image.opaque ? SDL_BLENDMODE_NONE : PREMULTIPLIED);
    _images.push_back(texture);
    SDL_GL_MakeCurrent(_window, nullptr);
    return texture;
}

void PlainRenderer::draw(std::span<const Sprite> sprites, int width, int height, engine::Color background) {
    begin(background);
    for (const Sprite& sprite : sprites) {
        // The one width and height given to the call apply to every sprite.
        const SDL_FRect area{sprite.x, sprite.y, static_cast<float>(width), static_cast<float>(height)};
        SDL_RenderCopyF(_renderer, sprite.texture, nullptr, &area);
    }
    finish();
}

void PlainRenderer::begin(engine::Color background) {
    SDL_SetRenderTarget(_renderer, _canvas);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    // The colour is 0xRRGGBB: 0x336699 gives 51, 102 and 153. Alpha is fixed at 255, so the canvas
    // starts opaque.
    SDL_SetRenderDrawColor(_renderer, background >> 16 & 0xFF, background >> 8 & 0xFF, background & 0xFF, 0xFF);
    SDL_RenderClear(_renderer);
}

/// Waits for the pixels, as the engine's window does before it presents, and lets go of the context.
void PlainRenderer::finish() {
    // glFinish waits only for what GL has been given, so SDL's own queue has to be sent first. The
    // flush also leaves the context current, which glFinish needs.
    SDL_RenderFlush(_renderer);
    _finishGl();
    SDL_GL_MakeCurrent(_window, nullptr);
}

void PlainRenderer::drawList(const engine::DrawList& list, SDL_Texture* target) {
    // A layer's texture is fetched with uploadedOf rather than prepare, because this pass is what
    // fills it.
    for (const engine::Pass* pass : list.layerPasses())
        drawPass(*pass, uploadedOf(*pass->layer).texture);
    drawPass(list.mainPass(), target);
}

void PlainRenderer::drawPass(const engine::Pass& pass, SDL_Texture* target) {
    std::vector<SDL_Texture*> textures;
    textures.reserve(pass.states.size());
    // All textures are made ready before the target is set and the vertex buffers are used:
    // prepare can draw another list, which changes the target and overwrites _vertices and
    // _indices.
    for (const engine::DrawState& state : pass.states)
        textures.push_back(state.texture ? prepare(*state.texture) : nullptr);

    SDL_SetRenderTarget(_renderer, target);
    // Layers and nested drawings start transparent; the canvas already holds the background from
    // begin.
    if (target != _canvas) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
    }
    // Each run of quads in one state is one call, as a careful user of SDL_Renderer would make it.
    const auto& primitives = pass.primitives;
    // Only neighbours are joined, to keep the painting order: states 0, 0, 1, 0 make three calls,
    // not two.
    for (std::size_t first = 0; first < primitives.size();) {
        const std::uint32_t stateIndex = primitives[first].state;
        const engine::DrawState& state = pass.states[stateIndex];
        _vertices.clear();
        _indices.clear();
        std::size_t end = first;
        for (; end < primitives.size() && primitives[end].state == stateIndex; ++end) {
            // Indices count from the start of the run, so its second quad has base 4 and adds 4,
            // 5, 6, 6, 5, 7.
            const int base = static_cast<int>(_vertices.size());
            _vertices.insert(_vertices.end(), primitives[end].corners.begin(), primitives[end].corners.end());
            for (const int index : QUAD_INDICES)
                _indices.push_back(base + index);
        }
        first = end;

        const SDL_Rect clip{state.clip.left, state.clip.top, state.clip.width(), state.clip.height()};
        SDL_RenderSetClipRect(_renderer, &clip);
        SDL_Texture* texture = textures[stateIndex];
        const SDL_BlendMode blend = blendOf(state.blend);
        // SDL takes the blend mode from the texture if there is one, otherwise from the renderer's
        // draw state. It is set for each run, since one texture may be used with different modes.
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(_renderer, blend);
        // A run holds at least its first quad, so front() exists. SDL reads position, colour and
        // texture coordinates straight from the engine's vertices, stepping by the stride.
        const engine::Vertex& vertex = _vertices.front();
        constexpr int STRIDE = sizeof(engine::Vertex);
        SDL_RenderGeometryRaw(_renderer, texture, &vertex.x, STRIDE, reinterpret_cast<const SDL_Color*>(&vertex.color),
                              STRIDE, &vertex.u, STRIDE, static_cast<int>(_vertices.size()), _indices.data(),
                              static_cast<int>(_indices.size()), sizeof(int));
    }
    // The canvas stays the target between draws, so a clip left here would also cut the sprites of
    // a later draw.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// The returned reference survives nested calls that add entries, because unordered_map does not
// move its elements when it grows.
PlainRenderer::Uploaded& PlainRenderer::uploadedOf(engine::TextureSource& source) {
    Uploaded& uploaded = _uploaded[&source];
    // The key is a bare address, which a new source may take over once the old one is gone. The
    // expired weak pointer reveals that, and the old texture is dropped.
    if (uploaded.texture && uploaded.source.expired()) {
        SDL_DestroyTexture(uploaded.texture);
        uploaded = {};
    }
    if (!uploaded.texture) {
        const bool drawnInto = source.pixels().empty();
        uploaded.source = source.weak_from_this();
        uploaded.texture = required(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                                      drawnInto ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                                      source.width(), source.height()),
                                    "make a texture");
        // The complement never equals the revision itself, so prepare is sure to fill a new
        // texture on its first use.
        uploaded.revision = ~source.revision();
    }
    return uploaded;
}

/// Brings SDL's copy of the pixels up to date, or draws what is to be drawn into them.
SDL_Texture* PlainRenderer::prepare(engine::TextureSource& source) {
    Uploaded& uploaded = uploadedOf(source);
    // The new revision is stored as the old one is compared, so further uses of an unchanged
    // source draw or upload nothing.
    if (std::exchange(uploaded.revision, source.revision()) != source.revision()) {
        if (const engine::DrawList* drawing = source.drawing()) {
            drawList(*drawing, uploaded.texture);
        } else if (!source.pixels().empty()) {
            SDL_UpdateTexture(uploaded.texture, nullptr, source.pixels().data(),
                              source.width() * platform::Image::BYTES_PER_PIXEL);
        }
    }
    return uploaded.texture;
}

} // namespace korvane::bench
