#pragma once

#include "engine/display/Container.hpp"

namespace korvane::engine {

class Quad;

/// The layer above all screens: unclipped, in stage coordinates.
class PopUps final : public Container {
public:
    /// The look of the overlay beneath modal entries that are added from now on.
    Color overlayColor = BLACK;
    double overlayAlpha = 0;

    /// Adds a plain entry, at the position that it has.
    void addPopUp(DisplayObjectPtr popUp);
    /// Adds an entry at the centre of the stage, over an overlay that takes all touches. The overlay goes with the
    /// entry, by whatever route that leaves.
    void addModalPopUp(const DisplayObjectPtr& popUp);
    void removePopUp(DisplayObject& popUp) { removeChild(popUp); }
    bool isPopUp(const DisplayObject& object) const { return object.parent() == this; }

    /// Fits the overlays to the stage and centres the modal entries again.
    void layOut();

private:
    struct Modal {
        DisplayObject* popUp;
        std::shared_ptr<Quad> overlay;
    };

    void onChildRemoved(const DisplayObjectPtr& child) override;
    void dropOverlayOf(const DisplayObject& popUp);

    std::vector<Modal> _modals;
};

} // namespace korvane::engine
