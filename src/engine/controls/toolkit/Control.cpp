/*
 * Runs the cycle by which a control gets its size and look. Until it first enters a stage, setters
 * only store their values; from then on they refresh it. A refresh measures, lays out, and passes
 * on to a parent that is itself a control.
 */
#include "engine/controls/toolkit/Control.hpp"

#include "core/ScopeExit.hpp"
#include "engine/Engine.hpp"
#include "engine/controls/Focus.hpp"
#include "engine/display/BoxSize.hpp"

namespace korvane::engine::toolkit {

void Control::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    if (!enabled)
        _engine.focus().takeFrom(*this);
    refresh();
}

void Control::addStyleName(std::string styleName) {
    _styleNames.push_back(std::move(styleName));
    restyle();
}

void Control::setWidth(double width) {
    _width = boxExtent(width, scaleX());
    refresh();
}

void Control::setHeight(double height) {
    _height = boxExtent(height, scaleY());
    refresh();
}

Rect Control::localBounds() const {
    return {0, 0, _width.value_or(_measured.x), _height.value_or(_measured.y)};
}

void Control::refresh() {
    if (!_initialized || _refreshing)
        return;
    // Laying out can change children, whose own refresh calls this one again; the flag ends that
    // loop, and is cleared even when measuring throws.
    _refreshing = true;
    const core::ScopeExit done([this] { _refreshing = false; });
    _measured = measure();
    layOut();
    invalidate();
    if (auto* group = dynamic_cast<Control*>(parent()))
        group->refresh();
}

void Control::restyle() {
    if (!_initialized)
        return;
    applyTheme(_engine.theme());
    refresh();
}

Rect Control::touchArea() const {
    const Rect box = localBounds();
    // A box of 20 by 60 with a minimum of 44 by 44 takes touches over 44 by 60.
    return centeredIn(box, atLeast({box.width, box.height}, minTouchSize()));
}

bool Control::takesPartInFocus() const {
    return _enabled && _engine.focus().includesToolkit;
}

void Control::onAddedToStage() {
    // Set before `initialize`, so that refreshes asked for in there take effect.
    if (std::exchange(_initialized, true))
        return;
    applyTheme(_engine.theme());
    initialize();
    refresh();
}

void Control::onRemovedFromStage() {
    _engine.focus().takeFrom(*this);
}

DisplayObject* Control::hitTestContent(Point point) {
    return touchArea().contains(point) ? this : nullptr;
}

} // namespace korvane::engine::toolkit
