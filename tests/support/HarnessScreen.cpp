/*
 * Finds objects on the client's screen by name and feeds the window input as a user would. Each
 * touch or key phase is followed by a frame, so the client meets them one at a time and in order.
 * Taps and holds by name first go through `require`, which throws with the current situation if
 * nothing of that name shows.
 */
#include "core/Text.hpp"
#include "engine/Engine.hpp"
#include "support/Harness.hpp"
#include "support/Screen.hpp"

namespace korvane::test {

using engine::DisplayObjectPtr;
using engine::Point;
using platform::TouchInput;
using platform::TouchPhase;

DisplayObjectPtr Harness::find(std::string_view name) {
    DisplayObjectPtr found;
    // Each part narrows the search to what is visible from the object found before. Candidates are
    // searched from the back, where the topmost stands. For "box/button" the topmost "box" is
    // settled first; a "button" that only a lower "box" has gives null.
    for (const std::string_view part : core::split(name, '/')) {
        const auto candidates = found ? visibleFrom(found) : shownObjects(engine());
        const auto topmost = std::find_if(candidates.rbegin(), candidates.rend(),
                                          [&](const DisplayObjectPtr& object) { return object->name == part; });
        if (topmost == candidates.rend())
            return nullptr;
        found = *topmost;
    }
    return found;
}

DisplayObjectPtr Harness::require(std::string_view name) {
    if (auto found = find(name))
        return found;
    throw std::runtime_error(fmt::format(R"(Nothing named "{}" shows. {})", name, situation()));
}

std::string Harness::textOf(std::string_view name) {
    return textIn(require(name));
}

void Harness::tap(const engine::DisplayObject& object) {
    tapAt(touchPointOf(engine(), object));
}

void Harness::hold(std::string_view name, double seconds) {
    tapAt(touchPointOf(engine(), *require(name)), seconds);
}

// Press and release take a frame each, and the holding time lies between them: 1.6 s make 96
// frames, 98 in all.
void Harness::tapAt(Point point, double heldSeconds) {
    window().send(TouchInput{TouchPhase::Began, point.x, point.y});
    step();
    run(heldSeconds);
    window().send(TouchInput{TouchPhase::Ended, point.x, point.y});
    step();
}

void Harness::swipe(Point from, Point to) {
    constexpr int MOVES = 5;
    window().send(TouchInput{TouchPhase::Began, from.x, from.y});
    step();
    // From 0 to 100 the moves land on 20, 40, 60, 80 and 100. The last one reaches the target, so
    // the release adds no movement. The swipe takes seven frames.
    for (int move = 1; move <= MOVES; ++move) {
        const double share = static_cast<double>(move) / MOVES;
        window().send(TouchInput{TouchPhase::Moved, std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
        step();
    }
    window().send(TouchInput{TouchPhase::Ended, to.x, to.y});
    step();
}

void Harness::press(platform::KeyInput key) {
    // `key` is a copy, so setting its phase leaves the caller's untouched.
    for (const auto phase : {platform::KeyPhase::Down, platform::KeyPhase::Up}) {
        key.phase = phase;
        window().send(key);
        step();
    }
}

void Harness::type(const std::string& text) {
    window().send(platform::TextEntry{text});
    step();
}

platform::Image Harness::pixels() {
    return engine().screenshot();
}

void Harness::screenshot(const platform::Path& pngFile) {
    sandbox::replaceFile(std::filesystem::absolute(pngFile), platform::encodePng(pixels()));
}

} // namespace korvane::test
