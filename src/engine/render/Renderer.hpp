#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/render/FrameCost.hpp"
#include "platform/Window.hpp"

#include <memory>

namespace korvane::engine {

class Gpu;
class Stage;

/// Draws a stage, with an overlay above it, into a window. It asks for the GPU only when it first draws.
class Renderer {
public:
    Renderer(platform::IWindow& window, Stage& stage, Stage& overlay);
    ~Renderer();

    /// Whether the window shows something else than `render` would draw.
    bool outdated() const;
    void render();
    platform::Image screenshot();
    void releaseGpu();

    const FrameCost& frameCost() const { return _frameCost; }

private:
    void record(DrawList& list, int width, int height);
    void markDrawn();
    Gpu& gpu();

    platform::IWindow& _window;
    Stage& _stage;
    Stage& _overlay;
    DrawList _shown;
    std::unique_ptr<Gpu> _gpu;
    FrameCost _frameCost;
    bool _windowBlank = true;
    core::Scope _scope;
};

} // namespace korvane::engine
