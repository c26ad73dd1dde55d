#pragma once

#include "engine/display/Sprite.hpp"
#include "lobby/view/IScreen.hpp"
#include "ui/view/UILayerHandler.hpp"
#include "ui/view/effect/AnimatableItem.hpp"

namespace korvane::lobby {

/// A screen that builds itself from layers, and runs the effects of its image layers.
class LayeredScreen : public engine::Sprite, public virtual IScreen {
protected:
    LayeredScreen(engine::Engine& engine, engine::AssetManager& assets);

    engine::Engine& engine() const { return _builder.engine(); }
    ui::UILayerHandler& builder() { return _builder; }

    /// Ends the effects and takes the clips off their clock: the screen may be kept long after it has left.
    void stopAnimations();

private:
    ui::UILayerHandler _builder;
    std::vector<std::unique_ptr<ui::IAnimatableItem>> _effects;
};

} // namespace korvane::lobby
