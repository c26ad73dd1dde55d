/*
 * Keeps each modal pop-up paired with an overlay directly beneath it and centres it on the stage.
 * `_modals` holds the pairs, and whichever way a pop-up goes, its entry and overlay go through
 * `dropOverlayOf`.
 */
#include "engine/display/PopUps.hpp"

#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::engine {

void PopUps::addPopUp(DisplayObjectPtr popUp) {
    if (popUp) {
        // A pop-up added again loses its earlier overlay, so it never has two and can come back as
        // a plain one.
        dropOverlayOf(*popUp);
    }
    addChild(std::move(popUp));
}

void PopUps::addModalPopUp(const DisplayObjectPtr& popUp) {
    addPopUp(popUp);
    const auto index = childIndex(*popUp);
    if (!index) {
        return;
    }
    auto overlay = std::make_shared<Quad>(0, 0, overlayColor);
    overlay->setAlpha(overlayAlpha);
    _modals.push_back({popUp.get(), overlay});
    // Taking the pop-up's own index pushes the pop-up one place up, above the overlay.
    addChildAt(overlay, *index);
    layOut();
}

void PopUps::layOut() {
    const Stage* const area = stage();
    if (!area) {
        return;
    }
    for (const Modal& modal : _modals) {
        modal.overlay->resize(area->stageWidth(), area->stageHeight());
        // Compares centres of bounds, so pivot and scale count: on a stage 800 wide, bounds
        // centred at 150 with x at 100 move x to 350.
        const Point offset = modal.overlay->localBounds().center() - modal.popUp->bounds().center();
        modal.popUp->setPosition(std::round(modal.popUp->x() + offset.x), std::round(modal.popUp->y() + offset.y));
    }
}

void PopUps::onChildRemoved(const DisplayObjectPtr& child) {
    if (!isPopUp(*child)) {
        dropOverlayOf(*child);
    }
}

void PopUps::dropOverlayOf(const DisplayObject& popUp) {
    const auto modal = std::ranges::find(_modals, &popUp, &Modal::popUp);
    if (modal != _modals.end()) {
        // Moved out first, since erasing the entry would otherwise drop this reference before
        // `removeChild` uses it.
        const auto overlay = std::move(modal->overlay);
        _modals.erase(modal);
        removeChild(*overlay);
    }
}

} // namespace korvane::engine
