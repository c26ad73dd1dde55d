#include "engine/render/Renderer.hpp"

#include "engine/display/Stage.hpp"
#include "engine/render/Gpu.hpp"
#include "engine/render/Recorder.hpp"

namespace korvane::engine {

Renderer::Renderer(platform::IWindow& window, Stage& stage, Stage& overlay)
    : _window(window), _stage(stage), _overlay(overlay) {
    window.exposed.add(_scope, [this] { _windowBlank = true; });
    window.resized.add(_scope, [this] { _windowBlank = true; });
}

Renderer::~Renderer() {
    releaseGpu();
}

bool Renderer::outdated() const {
    return _windowBlank || _stage.changed() || _overlay.changed() || _shown.outdated();
}

void Renderer::render() {
    const platform::Viewport viewport = _window.beginFrame();
    // Marked first, so that a picture that fails is tried again at its next change and not on every frame;
    // and again afterwards, since what objects lay out as they are drawn is in the picture already.
    markDrawn();
    record(_shown, viewport.width, viewport.height);
    markDrawn();
    _frameCost = gpu().draw(_shown, _stage.color(), viewport);
    _window.present();
}

platform::Image Renderer::screenshot() {
    _window.makeCurrent();
    DrawList list;
    record(list, _window.screenSize().width, _window.screenSize().height);
    return gpu().capture(list, _stage.color());
}

void Renderer::releaseGpu() {
    if (_gpu) {
        _window.makeCurrent();
        _gpu.reset();
    }
    _windowBlank = true;
}

void Renderer::record(DrawList& list, int width, int height) {
    list.reset(width, height);
    for (Stage* stage : {&_stage, &_overlay}) {
        Recorder(list, Matrix::scaling(width / stage->stageWidth(), height / stage->stageHeight())).paint(*stage);
    }
}

void Renderer::markDrawn() {
    _windowBlank = false;
    _stage.markDrawn();
    _overlay.markDrawn();
}

Gpu& Renderer::gpu() {
    if (!_gpu) {
        _gpu = std::make_unique<Gpu>();
    }
    return *_gpu;
}

} // namespace korvane::engine
