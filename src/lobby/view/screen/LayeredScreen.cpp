/*
 * Starts an effect for each image layer whose components the builder reports, and owns it until
 * `stopAnimations` destroys it and takes the movie clips, however deeply nested, off the clock.
 */
#include "lobby/view/screen/LayeredScreen.hpp"

#include "engine/display/MovieClip.hpp"

namespace korvane::lobby {
namespace {

void stopClips(const engine::Container& container) {
    for (const auto& child : container.children()) {
        if (auto* clip = dynamic_cast<engine::MovieClip*>(child.get()))
            clip->leaveClock();
        else if (const auto* inner = dynamic_cast<const engine::Container*>(child.get()))
            stopClips(*inner);
    }
}

} // namespace

LayeredScreen::LayeredScreen(engine::Engine& engine, engine::AssetManager& assets) : _builder(engine, assets, *this) {
    _builder.onHandleImageLayerComponents = [this](const ui::UILayerVO& layer, engine::Container*) {
        _effects.emplace_back(_builder.handleImageLayerComponents(layer))->animate(true);
    };
}

void LayeredScreen::stopAnimations() {
    // The list is emptied first, so a second call does not destroy an effect twice.
    for (const auto& effect : std::exchange(_effects, {}))
        effect->destroy();
    stopClips(*this);
}

} // namespace korvane::lobby
