#pragma once

#include "core/Scope.hpp"
#include "core/Signal.hpp"

#include <functional>
#include <memory>

namespace korvane::core {
class FrameClock;
class Logger;
class Random;
class ReleasePool;
class TimerClock;
class TweenClock;
} // namespace korvane::core

namespace korvane::platform {
class IWindow;
struct Image;
} // namespace korvane::platform

namespace korvane::engine {

class DisplayObject;
class Focus;
class Fonts;
class Keyboard;
class PopUps;
class Renderer;
class Stage;
class Statistics;
class Touches;
struct FrameCost;
struct ParticleStore;

namespace toolkit {
class Theme;
}

/// What the engine runs on. All of it outlives the engine.
struct EngineContext {
    platform::IWindow& window;
    core::FrameClock& frameClock;
    core::TweenClock& tweenClock;
    core::TimerClock& timerClock;
    core::ReleasePool& releasePool;
    core::Random& random;
    core::Logger& logger;
};

/// The display engine, and the one handle that views get. It takes the window's touches and keys by itself;
/// the frame loop calls `advance`, and `render` when `needsRender` says so.
class Engine {
public:
    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    explicit Engine(const EngineContext& context);
    ~Engine();

    /// At first as large as the screen.
    Stage& stage() const { return *_stage; }
    /// A second display list above the stage, in screen pixels. It shows and takes touches before `start`, too.
    Stage& nativeOverlay() const { return *_nativeOverlay; }
    /// A child of the stage, above the root view.
    PopUps& popUps() const { return *_popUps; }
    Touches& touches() const { return *_touches; }
    Keyboard& keyboard() const { return *_keyboard; }
    Focus& focus() const { return *_focus; }
    Fonts& fonts() const { return *_fonts; }
    /// Made when it is first asked for.
    ParticleStore& particleStore();

    /// At first one without any style. A new theme reaches the controls that initialise afterwards.
    const toolkit::Theme& theme() const { return *_theme; }
    void setTheme(std::shared_ptr<const toolkit::Theme> theme) { _theme = std::move(theme); }

    platform::IWindow& window() const { return _context.window; }
    core::FrameClock& frameClock() const { return _context.frameClock; }
    core::TweenClock& tweenClock() const { return _context.tweenClock; }
    core::TimerClock& timerClock() const { return _context.timerClock; }
    core::ReleasePool& releasePool() const { return _context.releasePool; }
    core::Random& random() const { return _context.random; }
    core::Logger& logger() const { return _context.logger; }

    /// The root view is made on the next `advance` of the started engine and put at the bottom of the stage.
    void createRoot(RootFactory factory);
    /// Null until `rootCreated`.
    const std::shared_ptr<DisplayObject>& root() const { return _root; }
    core::Signal<> rootCreated;
    /// Whether the next `advance` will create the root, so that the loop must not sleep.
    bool rootPending() const { return _started && _rootFactory; }

    /// While the engine is stopped the frame clock stands still and the stage takes no touches.
    void start();
    void stop();
    bool started() const { return _started; }

    /// Frames a second at most; the frame loop keeps to it. Values that are not positive are ignored.
    void setFrameRate(double frameRate);
    double frameRate() const { return _frameRate; }

    /// Advances the frame clock, if started. The other clocks and the release pool are the loop's.
    void advance(double seconds);
    /// Whether the picture differs from the one last drawn.
    bool needsRender() const;
    /// Draws the stage and the native overlay, and presents them.
    void render();
    /// Draws the current picture at the screen's size and reads it back; the window is not touched.
    platform::Image screenshot();
    /// Lets go of everything on the GPU. It is restored as it is next drawn.
    void disposeContext();
    /// Raised by `disposeContext`, once a fresh context can be drawn with.
    core::Signal<> contextRecreated;

    /// Shows frame rate, draw calls and texture memory at the top left of the stage.
    void showStats(double scale = 1);
    void hideStats();
    bool statsShown() const { return _statistics != nullptr; }
    /// What the last frame took.
    const FrameCost& frameCost() const;

private:
    static constexpr double DEFAULT_FRAME_RATE = 60;

    EngineContext _context;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<Stage> _nativeOverlay;
    std::shared_ptr<PopUps> _popUps;
    std::shared_ptr<DisplayObject> _root;
    std::shared_ptr<Statistics> _statistics;
    std::unique_ptr<Touches> _touches;
    std::unique_ptr<Keyboard> _keyboard;
    std::shared_ptr<Focus> _focus;
    std::shared_ptr<Fonts> _fonts;
    std::unique_ptr<ParticleStore> _particleStore;
    std::shared_ptr<const toolkit::Theme> _theme;
    std::unique_ptr<Renderer> _renderer;
    RootFactory _rootFactory;
    double _frameRate = DEFAULT_FRAME_RATE;
    bool _started = false;
    core::Scope _scope;
};

} // namespace korvane::engine
