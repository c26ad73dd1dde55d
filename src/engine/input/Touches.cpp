/*
 * Follows each finger from its start to its end and passes it on along two paths. Gestures on the
 * object that was hit and on its ancestors hear about every finger; the display list hears about
 * one at a time, the primary. The chain of ancestors is fixed when the finger comes down, so later
 * moves go to the same objects wherever the finger is. Handlers may cancel touches or remove
 * objects, so state is copied or cleared before they run, and objects are held weakly between
 * events.
 */
#include "engine/input/Touches.hpp"

#include "engine/display/Stage.hpp"

#include <algorithm>
#include <utility>

namespace korvane::engine {
namespace {

void tellGestures(const std::vector<std::weak_ptr<DisplayObject>>& chain, const Finger& finger) {
    for (const auto& link : chain) {
        // A link can be gone by now, even through a handler earlier in this loop; the rest of the
        // chain is still told.
        if (const auto object = link.lock()) {
            object->fingerTouched().dispatch(finger);
        }
    }
}

} // namespace

Touches::Touches(Stage& stage, Stage& nativeOverlay) : _stage(stage), _nativeOverlay(nativeOverlay) {}

Point Touches::screenToStage(Point screenPoint) const {
    // With a stage 960 wide on a screen 1920 wide, x = 480 becomes 240. Each axis scales on its
    // own.
    return {screenPoint.x * _stage.stageWidth() / _nativeOverlay.stageWidth(),
            screenPoint.y * _stage.stageHeight() / _nativeOverlay.stageHeight()};
}

Point Touches::stageToScreen(Point stagePoint) const {
    return {stagePoint.x * _nativeOverlay.stageWidth() / _stage.stageWidth(),
            stagePoint.y * _nativeOverlay.stageHeight() / _stage.stageHeight()};
}

DisplayObject& Touches::objectAt(Point screenPoint) const {
    DisplayObject* hit = _nativeOverlay.hitTest(screenPoint);
    if (!hit) {
        hit = _stage.hitTest(screenToStage(screenPoint));
    }
    return hit ? *hit : _stage;
}

bool Touches::accepts(const DisplayObject& target) const {
    const Stage* const stage = target.stage();
    // A target that has left both display lists matches neither stage and is refused.
    return stage == &_nativeOverlay || (stage == &_stage && _stageEnabled);
}

void Touches::handle(const platform::TouchInput& input) {
    const Point point{input.x, input.y};
    switch (input.phase) {
    case platform::TouchPhase::Began:
        return begin(input.id, point);
    case platform::TouchPhase::Moved:
        return proceed(input.id, TouchPhase::Moved, point);
    case platform::TouchPhase::Ended:
        return proceed(input.id, TouchPhase::Ended, point);
    case platform::TouchPhase::Cancelled:
        return proceed(input.id, TouchPhase::Cancelled, point);
    }
}

void Touches::begin(long long id, Point screenPoint) {
    // The same finger cannot come down twice: its last touch lost its end.
    proceed(id, TouchPhase::Cancelled, screenPoint);

    // The owning pointer keeps the target alive through all the handlers that run below.
    const DisplayObjectPtr target = objectAt(screenPoint).shared_from_this();
    if (!accepts(*target)) {
        return;
    }
    Contact contact{.finger = {.id = id, .position = screenPoint, .origin = screenPoint}};
    for (DisplayObject* object = target.get(); object; object = object->parent()) {
        contact.chain.push_back(object->weak_from_this());
    }
    _contacts.push_back(contact);
    tellGestures(contact.chain, contact.finger);

    if (!_primary) {
        // Hover stays if the finger lands on the hovered object. Otherwise that object hears that
        // its hover has ended before the new touch begins.
        setHovered(target == _hovered.lock() ? target.get() : nullptr, screenPoint);
        _primary = {.id = id, .target = target, .position = screenPoint};
        began.dispatch(*target);
        deliver(*target, TouchPhase::Began, screenPoint);
    }
}

void Touches::proceed(long long id, TouchPhase phase, Point screenPoint) {
    const auto found = std::ranges::find_if(_contacts, [id](const Contact& down) { return down.finger.id == id; });
    if (found == _contacts.end()) {
        return;
    }
    found->finger.phase = phase;
    found->finger.position = screenPoint;
    // A copy, because the erase invalidates `found` and handlers may change `_contacts`.
    const Contact contact = *found;
    if (phase != TouchPhase::Moved) {
        _contacts.erase(found);
    }
    // Gestures come first, so that a swipe that ends with the release still cancels the tap.
    tellGestures(contact.chain, contact.finger);

    // Further fingers stop here, as does the primary one if a gesture has just called
    // `cancelTouch`.
    if (!_primary || _primary->id != id) {
        return;
    }
    _primary->position = screenPoint;
    const auto target = _primary->target.lock();
    // The target may have died, left its stage or been disabled since the touch began. If it still
    // lives, it hears a cancellation in place of this event.
    if (!target || !accepts(*target)) {
        cancelTouch();
        return;
    }
    if (phase != TouchPhase::Moved) {
        // Cleared before the target hears the end, so that `cancelTouch` from its handler finds
        // nothing left to cancel.
        _primary.reset();
    }
    deliver(*target, phase, screenPoint);
}

void Touches::deliver(DisplayObject& target, TouchPhase phase, Point screenPoint) const {
    // The overlay's coordinates are those of the screen, so only other targets need the
    // conversion.
    target.touch(phase, target.stage() == &_nativeOverlay ? screenPoint : screenToStage(screenPoint));
}

void Touches::cancelTouch() {
    // Emptied first, so a nested call from the target's handler cannot cancel the same touch
    // twice.
    const auto cancelled = std::exchange(_primary, std::nullopt);
    if (const auto target = cancelled ? cancelled->target.lock() : nullptr) {
        deliver(*target, TouchPhase::Cancelled, cancelled->position);
    }
}

void Touches::hover(Point screenPoint) {
    if (_primary) {
        return;
    }
    const Rect screen{0, 0, _nativeOverlay.stageWidth(), _nativeOverlay.stageHeight()};
    const DisplayObjectPtr target = objectAt(screenPoint).shared_from_this();
    // `objectAt` falls back to the stage even for points off the screen, so the bounds are tested
    // separately.
    const bool over = screen.contains(screenPoint) && accepts(*target);
    setHovered(over ? target.get() : nullptr, screenPoint);
    if (over) {
        deliver(*target, TouchPhase::Hover, screenPoint);
    }
}

void Touches::setHovered(DisplayObject* object, Point screenPoint) {
    // The new object is stored before the old one is told, and an object that is hovered again
    // gets no end.
    const auto left =
        std::exchange(_hovered, object ? object->weak_from_this() : std::weak_ptr<DisplayObject>{}).lock();
    if (left && left.get() != object) {
        deliver(*left, TouchPhase::HoverEnded, screenPoint);
    }
}

void Touches::setStageEnabled(bool enabled) {
    _stageEnabled = enabled;
    if (!enabled) {
        // Goes over a copy, since `proceed` erases from `_contacts`; a finger that a handler has
        // already ended is simply not found. A primary target on the main stage is no longer
        // accepted by now and gets its cancellation through `cancelTouch`.
        for (const Contact& contact : std::vector(_contacts)) {
            proceed(contact.finger.id, TouchPhase::Cancelled, contact.finger.position);
        }
    }
}

} // namespace korvane::engine
