/*
 * Builds the slot game's screen from its layers and passes each phase of a round on to the
 * controls, adding what concerns the views: backgrounds, borders, pay table, bonus and pop-ups.
 * initialize must come first: it builds the layers, checks that the needed parts exist and only
 * then listens to the keyboard. While pay lines are presented, hitTestContent and onFinger
 * together turn a touch outside the buttons into a collect, until a later phase calls
 * endTouchToCollect. applyLook brings the look in line with the free spin flag, which the controls
 * hold.
 */
#include "game/slotGame/view/SlotGame.hpp"

#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/input/Keyboard.hpp"
#include "engine/input/Touches.hpp"
#include "game/model/vo/Vocabulary.hpp"
#include "game/slotGame/view/freeSpin/ExtraScatterViews.hpp"
#include "game/slotGame/view/payTable/InfoContainer.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/PackFault.hpp"

#include <fmt/format.h>

#include <utility>

namespace korvane::game {

// The screen is itself the SlotInput, so the controls raise its own signals.
SlotGame::SlotGame(engine::Engine& engine) : GameScreen(engine), _controls(engine.logger(), *this) {
    name = "slotGame";
}

void SlotGame::initialize(const SlotGameSetup& setup) {
    // A pointer and no copy: the boxes in the setup must live as long as this screen uses them.
    _boxes = &setup.boxes;
    _settings = setup.ui.ui.value_or(lobby::UISettingsVO());
    beginBuilding(setup.assets, setup.loginType);
    // Set before the loop, so that it is in place for the first layer.
    builder().onHandleImageLayerComponents = [this](const ui::UILayerVO& layer, engine::Container*) {
        buildEffects(layer);
    };
    for (const ui::UILayerVO& layer : setup.ui.layers)
        buildLayer(layer);
    // Checked once all layers are built, and before the keys are connected: a screen that fails
    // here does not react to them.
    requireParts();

    if (!setup.soundActive)
        _controls.showSoundOff();
    // Both signals lead to the same method, which tells a press from a release by the key's phase.
    _engine.keyboard().keyDown.add(_listening, &_controls, &SlotControls::onKey);
    _engine.keyboard().keyUp.add(_listening, &_controls, &SlotControls::onKey);
}

// A screen without them would take stakes with no way to spin or to leave.
void SlotGame::requireParts() const {
    for (const std::string_view button : {ButtonName::START, ButtonName::EXIT}) {
        if (!_controls.has(button))
            throw ui::PackFault(fmt::format("The game's layers have no usable \"{}\"", button));
    }
    if (!_reels)
        throw ui::PackFault(fmt::format("The game's layers have no usable \"{}\"", ui::UILayerID::SLOT_REELS));
    // Optional buttons are checked only when present: a game without GAMBLE needs no bonus, and
    // one without WIN_TABLE no pay table.
    if (_controls.has(ButtonName::GAMBLE) && !hasBonus())
        throw ui::PackFault(fmt::format("The game has a \"{}\" but no gamble", ButtonName::GAMBLE));
    if (_controls.has(ButtonName::WIN_TABLE) && !_payTable)
        throw ui::PackFault(fmt::format("The game has a \"{}\" but no pay table", ButtonName::WIN_TABLE));
}

void SlotGame::destroy() {
    // Disconnected first, so that no key or touch reaches the views while they are taken apart.
    _listening.clear();
    for (const auto& effects : std::exchange(_effects, {}))
        effects->destroy();
    disposeHeldBack();
    for (const auto& view :
         std::initializer_list<engine::DisplayObjectPtr>{_payTable, _specialSymbolPopUp, _specialSymbolHolder}) {
        // Null for a view that this game does not have.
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
    const bool freeSpins = _controls.freeSpins();
    // On false the borders, the special symbol and the effects stay as they are, and no update is
    // raised.
    if (!switchBackgrounds(freeSpins))
        return;

    if (freeSpins) {
        exchange(_normalBorder, _freeSpinBorder);
        showSpecialSymbol();
    } else {
        exchange(_freeSpinBorder, _normalBorder);
        removeChild(_specialSymbolHolder);
    }
    // In free spins the effects marked for them get true and the others false; outside them it is
    // the reverse.
    for (const auto& effects : _effects)
        effects->animate(effects->freeSpinEffect == freeSpins);
    // Raised last, when borders and effects already match the new background.
    fsBackgroundUpdated.dispatch({.updated = freeSpins});
}

void SlotGame::showSpecialSymbol() {
    if (_specialSymbolHolder && extraScatter)
        addChild(_specialSymbolHolder);
}

void SlotGame::showPayTable() {
    if (!_payTable)
        return;
    // Opens at slide 0, whichever slide it was left on.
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
    // Shown directly, since this phase does not go through applyLook.
    showSpecialSymbol();
}

void SlotGame::paylinesStarted() {
    // The flag makes hitTestContent claim touches for the screen, and the subscription acts on
    // them; endTouchToCollect ends both.
    _touchCollects = true;
    _collecting = fingerTouched().add(_listening, this, &SlotGame::onFinger);
}

// Buttons keep their touches meanwhile: one that is enabled, the stop of auto play or a sound switch, still does what
// it shows, and one that looks disabled does nothing, as at any other time.
engine::DisplayObject* SlotGame::hitTestContent(engine::Point point) {
    engine::DisplayObject* hit = GameScreen::hitTestContent(point);
    if (!_touchCollects || !hit)
        return hit;
    // Climbs from the object hit to the screen. A label inside a button meets the button on the
    // way and keeps its touch; a symbol on a reel meets none, so the screen is returned in its
    // place.
    for (engine::DisplayObject* object = hit; object != this; object = object->parent()) {
        if (dynamic_cast<engine::Button*>(object))
            return hit;
    }
    return this;
}

void SlotGame::onFinger(const engine::Finger& finger) {
    // Gestures hear the fingers of the screen's children too.
    if (finger.phase == engine::TouchPhase::Began && &_engine.touches().objectAt(finger.origin) == this)
        collectClicked.dispatch();
}

void SlotGame::endTouchToCollect() {
    // May run twice in a round, for instance in askForGamble and again in gameEnded.
    _touchCollects = false;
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
    // False means that there are credits again, and the idle phase restores the controls.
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
    // Comes before the check, so touches stop collecting also in a game without this pop-up.
    endTouchToCollect();
    if (!_specialSymbolPopUp)
        return;
    addChild(_specialSymbolPopUp);
    _specialSymbolPopUp->setText(message.message);
}

} // namespace korvane::game
