#include "engine/controls/Focus.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"

#include <algorithm>

namespace korvane::engine {
namespace {

using platform::KeyCode;

/// Whether a touch on the object's middle would reach it, so that Tab cannot get beneath a pop-up.
bool inReach(Engine& engine, DisplayObject& object) {
    const Point middle = object.stageBounds().center();
    const Touches& touches = engine.touches();
    return &touches.objectAt(object.stage() == &engine.stage() ? touches.stageToScreen(middle) : middle) == &object;
}

void collectTabStops(Engine& engine, const Container& container, std::vector<DisplayObjectPtr>& stops) {
    for (const DisplayObjectPtr& child : container.children()) {
        if (!child->visible())
            continue;
        if (const auto* focusable = dynamic_cast<const IFocusable*>(child.get())) {
            if (focusable->acceptsFocus() && inReach(engine, *child))
                stops.push_back(child);
        } else if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
            collectTabStops(engine, *inner, stops);
        }
    }
}

} // namespace

Focus::Focus(Engine& engine) : _engine(engine) {
    engine.touches().began.add(_scope, [this](const DisplayObject& target) {
        if (!has(target))
            clear();
    });
    engine.keyboard().keyDown.add(_scope, [this](const platform::KeyInput& key) {
        if (key.code == KeyCode::TAB && !key.alt)
            passOn(key.shift);
    });
}

void Focus::give(DisplayObject& object) {
    const auto* focusable = dynamic_cast<const IFocusable*>(&object);
    if (focusable && focusable->acceptsFocus())
        moveTo(object.shared_from_this());
}

void Focus::takeFrom(const DisplayObject& object) {
    if (has(object))
        clear();
}

void Focus::consumeKey(const platform::KeyInput& key) {
    const auto holder = shownHolder();
    if (!holder)
        return _engine.keyboard().handle(key);
    if (key.phase != platform::KeyPhase::Down)
        return;
    if (key.code == KeyCode::TAB && !key.alt)
        passOn(key.shift);
    else if (key.code == KeyCode::ESCAPE)
        clear();
    else
        holder->consumeKey(key);
}

void Focus::consumeText(const std::string& text) {
    if (const auto holder = shownHolder())
        holder->consumeText(text);
}

void Focus::moveTo(const DisplayObjectPtr& object) {
    const DisplayObjectPtr previous = std::exchange(_holder, object).lock();
    _engine.keyboard().setConsumer(object ? weak_from_this() : std::weak_ptr<Focus>());
    if (previous == object)
        return;
    if (previous)
        dynamic_cast<IFocusable&>(*previous).onFocusChanged(false);
    if (object && has(*object))
        dynamic_cast<IFocusable&>(*object).onFocusChanged(true);
}

void Focus::passOn(bool backwards) {
    std::vector<DisplayObjectPtr> stops;
    collectTabStops(_engine, _engine.nativeOverlay(), stops);
    collectTabStops(_engine, _engine.stage(), stops);
    if (stops.empty())
        return;
    if (backwards)
        std::ranges::reverse(stops);
    const auto current = std::ranges::find(stops, _holder.lock());
    moveTo(current == stops.end() || *current == stops.back() ? stops.front() : *std::next(current));
}

std::shared_ptr<IFocusable> Focus::shownHolder() {
    const DisplayObjectPtr holder = _holder.lock();
    if (holder && holder->shown())
        return std::dynamic_pointer_cast<IFocusable>(holder);
    clear();
    return nullptr;
}

} // namespace korvane::engine
