/*
 * Runs the client against the steady clock, one frame per turn, and rests between turns. What
 * frame returns decides whether the rest begins with a plain sleep or goes straight to waiting for
 * events.
 */
#include "app/FrameLoop.hpp"

#include "app/Client.hpp"
#include "platform/window/DesktopWindow.hpp"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace korvane::app {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A wait after drawing hears nothing, not even a request to exit, so it is never longer than this.
constexpr double LONGEST_FRAME = 1;

double secondsSince(Clock::time_point start) {
    return Seconds(Clock::now() - start).count();
}

void rest(const Client& client, platform::DesktopWindow& window, Clock::time_point frameStart, bool drew) {
    const double period = std::min(1 / client.frameRate(), LONGEST_FRAME);
    // At 60 frames a second the period is 16.7 ms: a drawn frame that took 5 ms sleeps 11.7 ms
    // more.
    if (drew) {
        std::this_thread::sleep_for(Seconds(period - secondsSince(frameStart)));
    }
    const auto due = client.timeUntilDue();
    // No due time means waiting without a limit.
    window.waitForEvent(due ? std::optional(std::max(*due, period) - secondsSince(frameStart)) : std::nullopt);
}

} // namespace

void runFrames(Client& client, platform::DesktopWindow& window) {
    for (auto frameStart = Clock::now();;) {
        const auto previous = std::exchange(frameStart, Clock::now());
        const bool drew = client.frame(Seconds(frameStart - previous).count());
        if (client.exitRequested()) {
            return;
        }
        rest(client, window, frameStart, drew);
    }
}

} // namespace korvane::app
