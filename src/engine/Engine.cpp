/*
 * Ties the window's input and the frame loop to two display lists, the stage and the native
 * overlay. Touches and keys arrive through signals joined in the constructor, while `advance` and
 * `render` are called from outside. `advance` makes a pending root, then moves the frame clock of
 * a started engine. Every subscription hangs on `_scope`, which the destructor clears first.
 */
#include "engine/Engine.hpp"

#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "engine/controls/Focus.hpp"
#include "engine/controls/toolkit/Theme.hpp"
#include "engine/display/PopUps.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Statistics.hpp"
#include "engine/input/Keyboard.hpp"
#include "engine/input/Touches.hpp"
#include "engine/particle/ParticleEmitter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/text/Fonts.hpp"
#include "platform/Window.hpp"

#include <cmath>
#include <utility>

namespace korvane::engine {
namespace {

std::shared_ptr<Stage> screenSizedStage(const EngineContext& context) {
    const platform::PixelSize screen = context.window.screenSize();
    return std::make_shared<Stage>(context.releasePool, screen.width, screen.height);
}

} // namespace

// Members are built in the order the header declares them, so the stages exist before the pop-ups,
// touches and renderer that take them. `Focus` gets the engine while fonts, theme and renderer are
// still missing, so its constructor must not ask for those.
Engine::Engine(const EngineContext& context)
    : _context(context), _stage(screenSizedStage(context)), _nativeOverlay(screenSizedStage(context)),
      _popUps(_stage->add<PopUps>()), _touches(std::make_unique<Touches>(*_stage, *_nativeOverlay)),
      _keyboard(std::make_unique<Keyboard>()), _focus(std::make_shared<Focus>(*this)),
      _fonts(std::make_shared<Fonts>()), _theme(std::make_shared<toolkit::Theme>()),
      _renderer(std::make_unique<Renderer>(context.window, *_stage, *_nativeOverlay)) {
    _stage->resized.add(_scope, _popUps.get(), &PopUps::layOut);
    window().touched.add(_scope, _touches.get(), &Touches::handle);
    window().hovered.add(_scope, [this](double x, double y) { _touches->hover({x, y}); });
    window().keyChanged.add(_scope, [this](const platform::KeyInput& key) { _keyboard->handle(key); });
    window().textEntered.add(_scope, [this](const platform::TextEntry& entry) { _keyboard->handle(entry); });
}

// Views hold the engine, so they end first, while all of it is still there.
Engine::~Engine() {
    _scope.clear();
    _statistics.reset();
    _root.reset();
    _popUps->abandonChildren();
    _stage->abandonChildren();
    _nativeOverlay->abandonChildren();
    // The pool outlives the engine, so what the views left in it is let go here, while the
    // engine's members still exist.
    releasePool().drain();
}

ParticleStore& Engine::particleStore() {
    if (!_particleStore)
        _particleStore = std::make_unique<ParticleStore>();
    return *_particleStore;
}

void Engine::createRoot(RootFactory factory) {
    _rootFactory = std::move(factory);
}

void Engine::start() {
    _started = true;
    _touches->setStageEnabled(true);
}

void Engine::stop() {
    _started = false;
    _touches->setStageEnabled(false);
}

void Engine::setFrameRate(double frameRate) {
    // NaN fails the first test, and infinity passes it but fails the second. The old rate then
    // stays.
    if (frameRate > 0 && std::isfinite(frameRate)) {
        _frameRate = frameRate;
    }
}

void Engine::advance(double seconds) {
    if (rootPending()) {
        // The factory is taken out before it runs, so `rootPending` is already false inside it and
        // it runs once.
        _root = std::exchange(_rootFactory, nullptr)();
        _stage->addChildAt(_root, 0);
        rootCreated.dispatch();
    }
    if (_started) {
        frameClock().advance(seconds);
    }
    if (_statistics) {
        _statistics->advance(seconds);
    }
}

bool Engine::needsRender() const {
    return _renderer->outdated();
}

void Engine::render() {
    _renderer->render();
    if (_statistics) {
        _statistics->countFrame();
    }
}

platform::Image Engine::screenshot() {
    return _renderer->screenshot();
}

void Engine::disposeContext() {
    _renderer->releaseGpu();
    contextRecreated.dispatch();
}

void Engine::showStats(double scale) {
    // A repeated call keeps the view and changes its scale.
    if (!_statistics) {
        _statistics = _stage->add<Statistics>(*this);
    }
    _statistics->setScale(scale);
}

void Engine::hideStats() {
    if (const auto statistics = std::exchange(_statistics, nullptr)) {
        statistics->dispose();
    }
}

const FrameCost& Engine::frameCost() const {
    return _renderer->frameCost();
}

} // namespace korvane::engine
