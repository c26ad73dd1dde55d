#pragma once

#include "bingoGame/view/NumberContainer.hpp"
#include "engine/display/Sprite.hpp"
#include "ui/model/vo/UILayer.hpp"
#include "ui/view/UILayerHandler.hpp"

#include <string>

namespace korvane::bingoGame {

/// What the grid, the strip and the pay table share: each is made empty from a layer of the screen, and is filled by
/// its mediator.
class NumberView : public engine::Sprite {
public:
    /// The builder is the screen's, and is used only while the view is on that screen.
    NumberView(ui::UILayerHandler& builder, ui::UILayerVO layer) : _builder(builder), _layer(std::move(layer)) {}

protected:
    /// Null for an empty name; null, and an error that names the layer, for one that the game's assets lack.
    engine::TexturePtr texture(const std::string& name) const;
    ImagePtr makeNumberImage(int number, const ui::PositionVO& position) const;

    ui::UILayerHandler& _builder;
    ui::UILayerVO _layer;
};

} // namespace korvane::bingoGame
