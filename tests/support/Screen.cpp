/*
 * Walks the engine's display tree to tell a test what can be seen, read and touched. One recursive
 * walk gathers the visible objects, and both the lists and the joined texts keep its order. Touch
 * points go the other way: the engine's hit test names the object at a point, and its parents are
 * climbed from there.
 */
#include "support/Screen.hpp"

#include "engine/Engine.hpp"
#include "engine/controls/NativeTextField.hpp"
#include "engine/controls/toolkit/Label.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "engine/text/TextField.hpp"

namespace korvane::test {

namespace {

using engine::DisplayObject;
using engine::DisplayObjectPtr;

// A hidden object or a mask ends the walk for its whole subtree. A parent is added before its
// children, which gives the order from bottom to top.
void collectVisible(const DisplayObjectPtr& object, std::vector<DisplayObjectPtr>& found) {
    if (!object->visible() || object->isMask())
        return;
    found.push_back(object);
    if (const auto* container = dynamic_cast<const engine::Container*>(object.get())) {
        for (const auto& child : container->children())
            collectVisible(child, found);
    }
}

std::string ownText(const DisplayObject& object) {
    if (const auto* field = dynamic_cast<const engine::TextField*>(&object))
        return field->text();
    if (const auto* label = dynamic_cast<const engine::toolkit::Label*>(&object))
        return label->text();
    if (const auto* input = dynamic_cast<const engine::NativeTextField*>(&object))
        return input->text();
    return "";
}

} // namespace

bool isWithin(const DisplayObject* inner, const DisplayObject& outer) {
    while (inner && inner != &outer)
        inner = inner->parent();
    return inner != nullptr;
}

std::vector<DisplayObjectPtr> visibleFrom(const DisplayObjectPtr& object) {
    std::vector<DisplayObjectPtr> found;
    collectVisible(object, found);
    return found;
}

std::vector<DisplayObjectPtr> shownObjects(engine::Engine& engine) {
    std::vector<DisplayObjectPtr> found;
    for (const engine::Stage* stage : {&engine.stage(), &engine.nativeOverlay()}) {
        for (const auto& child : stage->children())
            collectVisible(child, found);
    }
    return found;
}

std::string textIn(const DisplayObjectPtr& object) {
    std::string joined;
    for (const auto& part : visibleFrom(object)) {
        // Empty texts are skipped, so "A", "" and "B" give two lines with no blank one between
        // them.
        if (const std::string text = ownText(*part); !text.empty())
            joined += (joined.empty() ? "" : "\n") + text;
    }
    return joined;
}

engine::Point touchPointOf(engine::Engine& engine, const DisplayObject& object) {
    const engine::Rect area = object.stageBounds();
    const auto pointAt = [&](double across, double down) {
        const engine::Point point{area.x + area.width * across, area.y + area.height * down};
        return object.stage() == &engine.stage() ? engine.touches().stageToScreen(point) : point;
    };
    constexpr double SHARES[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    // Tries up to 25 points, the middle row first. For an area 100 wide at x = 20, each row tries
    // x = 70, 50, 90, 30 and 110. A hit on a descendant counts too.
    for (const double down : SHARES) {
        for (const double across : SHARES) {
            if (isWithin(&engine.touches().objectAt(pointAt(across, down)), object))
                return pointAt(across, down);
        }
    }
    return pointAt(SHARES[0], SHARES[0]);
}

} // namespace korvane::test
