/*
 * Draws a grid number as a button, with the number as its skin and a background that follows its
 * state. Every change of state sets the stored state, the background and, where configured, the
 * tint together.
 */
#include "bingoGame/view/BingoToggleNumberButton.hpp"

#include "engine/display/Sprite.hpp"

#include <utility>

namespace korvane::bingoGame {

BingoToggleNumberButton::BingoToggleNumberButton(engine::Engine& engine, engine::TexturePtr numberTexture,
                                                 StateTextures stateTextures, AlternateNumberColorsVO colors)
    : Button(engine, std::move(numberTexture)), _stateTextures(std::move(stateTextures)), _colors(std::move(colors)) {
    setScaleWhenDown(1);
    content().addChildAt(_background, 0);
    tint(&skin(), _colors.defaultColor);
    setNumberState(NumberState::Neutral);
}

void BingoToggleNumberButton::setNumberState(NumberState state) {
    _numberState = state;
    _background->setTexture(_stateTextures[static_cast<std::size_t>(state)]);
    _background->readjustSize();
    // Needs both colours: without a default, the won tint could not be taken back.
    if (!_colors.defaultColor.empty() && !_colors.wonColor.empty())
        tint(&skin(), state == NumberState::Won ? _colors.wonColor : _colors.defaultColor);
}

} // namespace korvane::bingoGame
