#pragma once

#include "engine/render/DrawList.hpp"
#include "platform/Image.hpp"
#include "platform/Window.hpp"

#include <span>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace korvane::bench {

/// The peer that the display list is measured beside: SDL_Renderer's OpenGL back end with batching on, drawing into a
/// texture of the screen's size in a hidden window, so that presenting costs neither side anything.
///
/// Its context and the display list's take turns on the thread: each side's calls leave no context current.
class PlainRenderer {
public:
    explicit PlainRenderer(platform::PixelSize size);
    PlainRenderer(const PlainRenderer&) = delete;
    PlainRenderer& operator=(const PlainRenderer&) = delete;
    ~PlainRenderer();

    /// Draws every quad that the list holds, with its texture, blend mode and clip, but not what the engine would
    /// leave out as covered. A filter's own shader is drawn as a plain texture.
    void draw(const engine::DrawList& list, engine::Color background);

    /// A sprite: the whole texture at a place, at its own size.
    struct Sprite {
        SDL_Texture* texture = nullptr;
        float x = 0;
        float y = 0;
    };
    SDL_Texture* upload(const platform::Image& image);
    void draw(std::span<const Sprite> sprites, int width, int height, engine::Color background);

    /// The last picture drawn.
    platform::Image capture();

    /// The name of the back end and of the GL renderer, to show that both sides draw on the same rasteriser.
    std::string describe();

private:
    struct Uploaded {
        std::weak_ptr<const engine::TextureSource> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        bool drawn = false;
    };

    void begin(engine::Color background);
    void finish();
    void drawList(const engine::DrawList& list, SDL_Texture* target);
    void drawPass(const engine::Pass& pass, SDL_Texture* target);
    SDL_Texture* prepare(engine::TextureSource& source);
    Uploaded& uploadedOf(engine::TextureSource& source);

    platform::PixelSize _size;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _canvas = nullptr;
    void (*_finishGl)() = nullptr;
    std::unordered_map<const engine::TextureSource*, Uploaded> _uploaded;
    std::vector<SDL_Texture*> _images;
    std::vector<engine::Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace korvane::bench
