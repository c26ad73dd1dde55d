#pragma once

#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "core/Logger.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "platform/window/OffscreenWindow.hpp"

namespace korvane::test {

/// An engine that draws into a window of its own, with clocks that only its owner advances.
struct OffscreenEngine {
    explicit OffscreenEngine(platform::PixelSize size) : window(size) {}

    core::Logger logger;
    platform::OffscreenWindow window;
    core::FrameClock frameClock{logger};
    core::TweenClock tweenClock{logger};
    core::TimerClock timerClock{logger};
    core::ReleasePool releasePool;
    core::Random random{1};
    engine::Engine engine{{window, frameClock, tweenClock, timerClock, releasePool, random, logger}};
};

} // namespace korvane::test
