#include "game/slotGame/view/SlotGame.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Keyboard.hpp"
#include "game/slotGame/view/freeSpin/ExtraScatterViews.hpp"
#include "game/slotGame/view/payTable/InfoContainer.hpp"

#include <utility>

namespace korvane::game {

SlotGame::SlotGame(engine::Engine& engine) : GameScreen(engine), _controls(engine.logger(), *this) {
    name = "slotGame";
}

void SlotGame::initialize(const SlotGameSetup& setup) {
    _boxes = &setup.boxes;
    _settings = setup.ui.ui.value_or(lobby::UISettingsVO());
    beginBuilding(setup.assets, setup.loginType);
    builder().onHandleImageLayerComponents = [this](const ui::UILayerVO& layer, engine::Container*) {
        buildEffects(layer);
    };
    for (const ui::UILayerVO& layer : setup.ui.layers)
        buildLayer(layer);

    if (!setup.soundActive)
        _controls.showSoundOff();
    _engine.keyboard().keyDown.add(_listening, &_controls, &SlotControls::onKey);
    _engine.keyboard().keyUp.add(_listening, &_controls, &SlotControls::onKey);
}

void SlotGame::destroy() {
    _listening.clear();
    for (const auto& effects : std::exchange(_effects, {}))
        effects->destroy();
    disposeHeldBack();
    for (const auto& view :
         std::initializer_list<engine::DisplayObjectPtr>{_payTable, _specialSymbolPopUp, _specialSymbolHolder}) {
        if (view)
            view->dispose();
    }
    if (built())
        builder().destroy();
}

void SlotGame::gameIdle() {
    applyLook();
    _controls.gameIdle();
}

void SlotGame::applyLook() {
    const bool freeSpins = _controls.freeSpins;
    if (!switchBackgrounds(freeSpins))
        return;

    if (freeSpins) {
        exchange(_normalBorder, _freeSpinBorder);
        showSpecialSymbol();
    } else {
        exchange(_freeSpinBorder, _normalBorder);
        removeChild(_specialSymbolHolder);
    }
    for (const auto& effects : _effects)
        effects->animate(effects->freeSpinEffect == freeSpins);
    fsBackgroundUpdated.dispatch({.updated = freeSpins});
}

void SlotGame::showSpecialSymbol() {
    if (_specialSymbolHolder && extraScatter)
        addChild(_specialSymbolHolder);
}

void SlotGame::showPayTable() {
    if (!_payTable)
        return;
    _payTable->setSlide(0);
    addChild(_payTable);
}

void SlotGame::startGame() {
    _controls.startGame();
    // A key starts a spin also while the pay table covers the reels, and the round's boxes and glows would lie over it.
    if (_payTable)
        _payTable->removeFromParent();
}

void SlotGame::freeSpinResumed() {
    _controls.freeSpinResumed();
    showSpecialSymbol();
}

void SlotGame::paylinesStarted() {
    touchGroup = true;
    _collecting = fingerTouched().add(_listening, this, &SlotGame::onFinger);
}

void SlotGame::onFinger(const engine::Finger& finger) {
    if (finger.phase == engine::TouchPhase::Began)
        collectClicked.dispatch();
}

void SlotGame::endTouchToCollect() {
    touchGroup = false;
    _collecting.cancel();
}

void SlotGame::askForGamble() {
    endTouchToCollect();
    _controls.askForGamble();
}

void SlotGame::bonusStarted() {
    _controls.bonusStarted();
    addBonus();
}

void SlotGame::gameEnded() {
    endTouchToCollect();
    _controls.gameEnded();
    removeBonus();
}

void SlotGame::noMoreCredits(bool none) {
    if (none)
        _controls.noMoreCredits();
    else
        gameIdle();
}

void SlotGame::displayGamePopUp() {
    endTouchToCollect();
    addGamePopUp();
}

bool SlotGame::showFreeSpinPopUp() {
    endTouchToCollect();
    return addFreeSpinPopUp();
}

void SlotGame::showExtraScatterPopUp(const MessageVO& message) {
    endTouchToCollect();
    if (!_specialSymbolPopUp)
        return;
    addChild(_specialSymbolPopUp);
    _specialSymbolPopUp->setText(message.message);
}

} // namespace korvane::game
