#pragma once

#include "bingoGame/model/vo/Layout.hpp"
#include "bingoGame/view/NumberContainer.hpp"
#include "engine/controls/Button.hpp"

#include <array>

namespace korvane::bingoGame {

enum class NumberState {
    Neutral,
    Selected,
    /// Picked and drawn.
    Won,
    /// Drawn and not picked.
    Miss,
};

/// One number of the grid, over the background of its state.
class BingoToggleNumberButton final : public engine::Button {
public:
    /// In the order of `NumberState`. A state without a texture has no background.
    using StateTextures = std::array<engine::TexturePtr, 4>;

    BingoToggleNumberButton(engine::Engine& engine, engine::TexturePtr numberTexture, StateTextures stateTextures,
                            AlternateNumberColorsVO colors);

    NumberState numberState() const { return _numberState; }
    void setNumberState(NumberState state);
    bool picked() const { return _numberState == NumberState::Selected || _numberState == NumberState::Won; }

private:
    StateTextures _stateTextures;
    AlternateNumberColorsVO _colors;
    ImagePtr _background = std::make_shared<engine::Image>();
    NumberState _numberState = NumberState::Neutral;
};

} // namespace korvane::bingoGame
