/*
 * Passes start, stop and teardown from an image layer's item on to the components that it owns, in
 * the order in which they were added.
 */
#include "ui/view/effect/AnimatableItem.hpp"

#include <stdexcept>

namespace korvane::ui {

engine::Container& IAnimableItemComponent::sprite() const {
    return *reelItem->displayObject();
}

void EffectsAnimableItem::animate(bool on, bool /*suppress*/, const game::PayLineVO* /*payLine*/) {
    for (const ComponentPtr& component : _components)
        component->animate(on);
}

void EffectsAnimableItem::destroy() {
    // The list is emptied before the first call, so a second `destroy` finds nothing. The
    // components are freed when the loop ends.
    for (const ComponentPtr& component : std::exchange(_components, {})) {
        component->animate(false);
        component->destroy();
    }
}

void EffectsAnimableItem::setScaleFactor(double /*scaleFactor*/) {
    throw std::logic_error("Should't be called");
}

void EffectsAnimableItem::addComponent(ComponentPtr component, Role /*role*/) {
    _components.push_back(std::move(component));
}

} // namespace korvane::ui
