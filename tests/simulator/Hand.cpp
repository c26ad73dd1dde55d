/*
 * Plays a person's input to the client and finds what that person could touch. The controls are
 * gathered from the stage and the native overlay, narrowed to those a touch would hit, and turned
 * into points. Taps, two-finger taps and swipes all go through `touch`, which notes and sends each
 * phase, while keys and text go to the window directly. Gestures let simulated time pass between
 * their phases, so the world can change, or be minimised, in the middle of one.
 */
#include "simulator/Hand.hpp"

#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/controls/NativeTextField.hpp"
#include "engine/controls/toolkit/Control.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "support/Screen.hpp"

#include <fmt/format.h>

namespace korvane::test::simulator {

using engine::DisplayObject;
using engine::DisplayObjectPtr;
using engine::Point;
using platform::TouchPhase;

namespace {

constexpr double TAP_SECONDS = 0.05;

/// A selector's button has no name of its own.
std::string_view nameNear(const DisplayObject* object) {
    while (object && object->name.empty())
        object = object->parent();
    return object ? std::string_view(object->name) : "the stage";
}

// Only a button can be disabled here: a control of another type counts as enabled.
bool isEnabled(const DisplayObject& control) {
    const auto* button = dynamic_cast<const engine::Button*>(&control);
    return !button || button->enabled();
}

} // namespace

// The answer depends on the object's dynamic type alone, so the casts run once per type and later
// objects of that type take the stored kind. A type that is both a control and a container counts
// as a control, so the search does not descend into it.
Hand::Kind Hand::kindOf(const DisplayObject& object) {
    const auto [known, isNew] = _kinds.try_emplace(&typeid(object), Kind::Other);
    if (!isNew)
        return known->second;
    if (dynamic_cast<const engine::Button*>(&object) || dynamic_cast<const engine::toolkit::Control*>(&object) ||
        dynamic_cast<const engine::NativeTextField*>(&object))
        known->second = Kind::Control;
    else if (dynamic_cast<const engine::Container*>(&object))
        known->second = Kind::Container;
    return known->second;
}

void Hand::collectControls(const engine::Container& container, std::vector<DisplayObjectPtr>& found) {
    for (const DisplayObjectPtr& child : container.children()) {
        // A hidden child counts as `Other`, which leaves out its whole subtree too.
        const Kind kind = child->visible() ? kindOf(*child) : Kind::Other;
        if (kind == Kind::Control)
            found.push_back(child);
        else if (kind == Kind::Container)
            collectControls(static_cast<const engine::Container&>(*child), found);
    }
}

std::vector<DisplayObjectPtr> Hand::controls() {
    std::vector<DisplayObjectPtr> found;
    collectControls(_world.engine().stage(), found);
    collectControls(_world.engine().nativeOverlay(), found);
    return found;
}

DisplayObjectPtr Hand::usable(Names names) {
    for (const DisplayObjectPtr& control : controls()) {
        if (std::ranges::find(names, control->name) != names.end() && isEnabled(*control) && reaches(*control))
            return control;
    }
    return nullptr;
}

// The point must lie on the screen, and the object that a touch there would find must belong to
// this one, so a control under a pop-up fails.
bool Hand::reaches(const DisplayObject& object) {
    const Point point = pointOn(object);
    const platform::PixelSize screen = _world.screenSize;
    const engine::Rect area{0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height)};
    return area.contains(point) && isWithin(&_world.engine().touches().objectAt(point), object);
}

Point Hand::pointOn(const DisplayObject& object) {
    return touchPointOf(_world.engine(), object);
}

Point Hand::anyPoint() {
    const double x = _world.chance.below(_world.screenSize.width);
    const double y = _world.chance.below(_world.screenSize.height);
    return {x, y};
}

// A finger cannot come down while the window is minimised. One that was already down still gets
// its end, as `Cancelled`, so that no touch stays open.
void Hand::touch(TouchPhase phase, Point point, int finger) {
    if (_world.minimised() && phase == TouchPhase::Began)
        return;
    // Named before sending, since the touch itself may change what lies at the point.
    if (phase == TouchPhase::Began)
        _world.journal.note("touch", nameNear(&_world.engine().touches().objectAt(point)));
    _lastInput = _world.now();
    _world.window().send(
        platform::TouchInput{_world.minimised() ? TouchPhase::Cancelled : phase, point.x, point.y, finger});
}

void Hand::tapAt(Point point, double heldSeconds) {
    touch(TouchPhase::Began, point);
    if (heldSeconds > 0) {
        _world.pass(heldSeconds);
        _world.journal.note("release");
    }
    touch(TouchPhase::Ended, point);
}

bool Hand::tap(const DisplayObjectPtr& object) {
    if (!object)
        return false;
    tapAt(pointOn(*object), TAP_SECONDS);
    // Lets the client act on the tap before the caller looks at the outcome, as `pickUntil` does
    // with its count.
    _world.pass(0);
    return true;
}

void Hand::tapBoth(Point first, Point second) {
    touch(TouchPhase::Began, first);
    touch(TouchPhase::Began, second, 1);
    _world.pass(TAP_SECONDS);
    touch(TouchPhase::Ended, second, 1);
    touch(TouchPhase::Ended, first);
}

void Hand::swipe(Point from, Point to) {
    constexpr int MOVES = 4;
    _world.journal.note("swipe");
    touch(TouchPhase::Began, from);
    for (int move = 1; move <= MOVES; ++move) {
        _world.pass(0);
        // The shares are 0.25, 0.5, 0.75 and 1: from x 100 to 300 the finger moves to 150, 200,
        // 250 and 300, so it lifts where its last move ended.
        const double share = static_cast<double>(move) / MOVES;
        touch(TouchPhase::Moved, {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    touch(TouchPhase::Ended, to);
}

void Hand::press(platform::KeyInput key, double heldSeconds) {
    if (_world.minimised())
        return;
    _world.journal.note("key", fmt::format("{}{}", key.control ? "Ctrl+" : "", key.code));
    _lastInput = _world.now();
    _world.window().send(key);
    // A held key repeats once, at the end of the hold, and the flag is cleared again before the
    // key goes up.
    if (heldSeconds > 0) {
        _world.pass(heldSeconds);
        key.repeat = true;
        _world.window().send(key);
    }
    key.phase = platform::KeyPhase::Up;
    key.repeat = false;
    _world.window().send(key);
}

void Hand::type(const std::string& text) {
    if (_world.minimised())
        return;
    _world.journal.note("typed", text);
    _lastInput = _world.now();
    _world.window().send(platform::TextEntry{text});
}

} // namespace korvane::test::simulator
