#pragma once

#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "support/OffscreenEngine.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace korvane::test {

/// Whether two colours differ by no more than the tolerance in any channel.
inline testing::AssertionResult sameColor(engine::Color actual, engine::Color expected, int tolerance = 2) {
    for (const int shift : {0, 8, 16}) {
        const auto channel = [shift](engine::Color color) { return static_cast<int>((color >> shift) & 0xFF); };
        if (std::abs(channel(actual) - channel(expected)) > tolerance) {
            return testing::AssertionFailure() << fmt::format("the colour is {:06X}, not {:06X}", actual, expected);
        }
    }
    return testing::AssertionSuccess();
}

/// A started engine in a window off screen, under hand-stepped time. The GPU is only asked for by a test that looks
/// at pixels. An error that a clock caught fails the test.
class EngineFixture : public testing::Test, protected OffscreenEngine {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit EngineFixture(platform::PixelSize screen = {640, 360}) : OffscreenEngine(screen) {
        logger.logged.add(_failureWatch, [](const core::LogLine& line) {
            EXPECT_FALSE(line.message.starts_with(core::Logger::UNHANDLED)) << line.message;
        });
        engine.start();
    }

    /// One frame of every clock, without drawing.
    void step(double seconds = FRAME_SECONDS) {
        timerClock.advance(seconds);
        tweenClock.advance(seconds);
        engine.advance(seconds);
        releasePool.drain();
    }

    /// Whole frames that add up to the time.
    void run(double seconds) {
        for (long frame = std::lround(seconds / FRAME_SECONDS); frame > 0; --frame) {
            step();
        }
    }

    /// Delivers a `TouchInput`, `KeyInput` or `TextEntry` through the window.
    template <typename Input>
    void send(const Input& input) {
        window.send(input);
        while (window.dispatchNextEvent()) {
        }
    }

    // Points are in screen pixels, which are the stage's too until it is given another size.
    void press(engine::Point at, int finger = 0) { touch(platform::TouchPhase::Began, at, finger); }
    void moveTo(engine::Point at, int finger = 0) { touch(platform::TouchPhase::Moved, at, finger); }
    void release(engine::Point at, int finger = 0) { touch(platform::TouchPhase::Ended, at, finger); }
    void tap(engine::Point at) {
        press(at);
        release(at);
    }
    void tap(const engine::DisplayObject& object) { tap(centerOf(object)); }
    void drag(engine::Point from, engine::Point to) {
        press(from);
        moveTo((from + to) * 0.5);
        moveTo(to);
        release(to);
    }
    engine::Point centerOf(const engine::DisplayObject& object) const {
        const engine::Point center = object.stageBounds().center();
        return object.stage() == &stage ? engine.touches().stageToScreen(center) : center;
    }

    /// What the window shows, after drawing a frame if the engine asks for one, as the frame loop does.
    const platform::Image& picture() {
        if (engine.needsRender()) {
            engine.render();
            _picture = window.capture();
        }
        return _picture;
    }
    engine::Color colorAt(int x, int y) { return picture().argbAt(x, y) & engine::WHITE; }

    /// Writes "<name>.png" into the folder that BRANNOCK_PICTURES names, if it is set, for a person to look at.
    void keepPicture(const std::string& name) {
        if (const char* folder = std::getenv("BRANNOCK_PICTURES")) {
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
                << platform::encodePng(engine.screenshot());
        }
    }

    engine::Stage& stage = engine.stage();
    /// For the test's own listeners.
    core::Scope scope;

private:
    void touch(platform::TouchPhase phase, engine::Point at, int finger) {
        send(platform::TouchInput{phase, at.x, at.y, finger});
    }

    platform::Image _picture;
    core::Scope _failureWatch;
};

} // namespace korvane::test
