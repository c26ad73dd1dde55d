#pragma once

#include "engine/display/DisplayObject.hpp"

#include <string>
#include <vector>

namespace korvane::engine {
class Engine;
}

namespace korvane::test {

/// Whether `inner` is `outer` or one of its descendants.
bool isWithin(const engine::DisplayObject* inner, const engine::DisplayObject& outer);

/// The object and its visible descendants, bottom to top; nothing for a hidden object.
std::vector<engine::DisplayObjectPtr> visibleFrom(const engine::DisplayObjectPtr& object);
/// Everything that shows on the stage and on the native overlay, bottom to top.
std::vector<engine::DisplayObjectPtr> shownObjects(engine::Engine& engine);

/// The texts of the visible text fields, labels and inputs in the object, joined by line breaks.
std::string textIn(const engine::DisplayObjectPtr& object);

/// A point of the screen at which a touch reaches the object; its centre, if something covers it everywhere.
engine::Point touchPointOf(engine::Engine& engine, const engine::DisplayObject& object);

} // namespace korvane::test
