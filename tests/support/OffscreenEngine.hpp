#pragma once

#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "core/Logger.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "platform/window/OffscreenWindow.hpp"

namespace korvane::test {

/// What an engine needs besides its window: clocks that only their owner advances, and chance from a fixed seed.
struct EngineClocks {
    core::Logger logger;
    core::FrameClock frameClock{logger};
    core::TweenClock tweenClock{logger};
    core::TimerClock timerClock{logger};
    core::ReleasePool releasePool;
    core::Random random{1};

    engine::EngineContext contextFor(platform::IWindow& window) {
        return {window, frameClock, tweenClock, timerClock, releasePool, random, logger};
    }
};

/// An engine that draws into a window of its own.
struct OffscreenEngine : EngineClocks {
    explicit OffscreenEngine(platform::PixelSize size) : window(size) {}

    platform::OffscreenWindow window;
    engine::Engine engine{contextFor(window)};
};

} // namespace korvane::test
