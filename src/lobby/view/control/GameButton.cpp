/*
 * Shows a game's state on its button and decides what a tap asks for. The layers of the badge and
 * the progress tint are stored while the button is built and become display objects only when a
 * state needs them. `setGameButtonState` makes that change, and `updateProgress` then only moves
 * the tint's mask.
 */
#include "lobby/view/control/GameButton.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "lobby/model/vo/LobbyLayerName.hpp"

#include <algorithm>

namespace korvane::lobby {
namespace {

using State = LobbyGameState;

/// The share of the overlay that is gone when the pack is in.
constexpr double UNCOVERED_AT_END = 0.9;

template <class Object>
void drop(std::shared_ptr<Object>& object) {
    if (const auto dropped = std::exchange(object, nullptr))
        dropped->dispose();
}

} // namespace

void GameButton::addChildLayer(const ui::UILayerVO& layer, const ui::UILayerHandler& builder) {
    _childLayers.push_back(layer);
    // The first builder is copied and serves for the later children too. A layer found by
    // `childLayer` therefore implies that there is a builder.
    if (!_builder)
        _builder.emplace(builder);
}

void GameButton::init() {
    triggered().add(scope(), this, &GameButton::onTap);
}

void GameButton::destroy() {
    triggered().remove(this, &GameButton::onTap);
    drop(_badge);
    drop(_progressOverlay);
    // Forgotten so that the next `setGameButtonState` is not taken for a repeat and shows its
    // state afresh.
    _gameState = {};
}

void GameButton::onTap() {
    if (_gameState == State::NOT_AVAILABLE)
        gameDownloadRequested.dispatch({.gameId = name});
    else if (_gameState == State::AVAILABLE)
        gameChosen.dispatch({.game = name});
}

void GameButton::setGameButtonState(const LobbyGameButtonStateVO& state) {
    // A repeated state must stop here, or a list change in the middle of a download would rebuild
    // the tint at full cover.
    if (std::exchange(_gameState, state.gameState) == state.gameState)
        return;

    drop(_progressOverlay);
    touchable = _gameState != State::DOWNLOAD_IN_PROGRESS;
    if (_gameState == State::DOWNLOAD_IN_PROGRESS)
        showProgress();
    else if (_gameState == State::AVAILABLE)
        drop(_badge);
    else if (enabled())
        showBadge();
}

const ui::UILayerVO* GameButton::childLayer(std::string_view layerName) const {
    const auto found = std::ranges::find(_childLayers, layerName, &ui::UILayerVO::name);
    return found == _childLayers.end() ? nullptr : &*found;
}

void GameButton::showBadge() {
    if (const ui::UILayerVO* layer = childLayer(LobbyLayerName::BUTTON_DOWNLOAD_GAME); layer && !_badge)
        _badge = _builder->handleImageLayer(*layer, &overlay());
}

void GameButton::showProgress() {
    const ui::UILayerVO* layer = childLayer(LobbyLayerName::BUTTON_DOWNLOAD_OVERLAY);
    if (!layer)
        return;
    _progressOverlay = std::make_shared<engine::Image>(texture(engine::ButtonState::Up));
    _builder->applyDisplayPropertiesToLayer(*_progressOverlay, *layer);
    _progressOverlay->setColor(layer->color);

    // The mask has the size of the whole tint, so it covers all of it at scale 1.
    const engine::Rect whole = _progressOverlay->localBounds();
    _progressMask = std::make_shared<engine::Quad>(whole.width, whole.height);
    _progressOverlay->setMask(_progressMask);
    // Index 0 puts the tint beneath a badge that is still there, since a download does not drop
    // it.
    overlay().addChildAt(_progressOverlay, 0);
}

void GameButton::updateProgress(const GameDownloadProgressVO& progress) {
    // The mask is made together with the overlay, so testing the overlay is enough. Half the
    // download gives 1 - 0.5 * 0.9 = 0.55, and the end gives 0.1, which stays until the state
    // changes.
    if (progress.name == name && _progressOverlay)
        _progressMask->setScaleY(1 - progress.progress * UNCOVERED_AT_END);
}

} // namespace korvane::lobby
