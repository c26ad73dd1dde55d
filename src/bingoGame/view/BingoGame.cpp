/*
 * Builds the screen of a number game from its configured layers, and opens or locks its controls
 * as rounds begin and end. Building fills `_controls`, checks that the required ones exist, wires
 * them and only then sets `_ready`, which the state methods test before they touch a control. Auto
 * play and free rounds are noted in flags even while `_ready` is unset. A draw counts as shown
 * once both the grid and the strip have reported, in either order.
 */
#include "bingoGame/view/BingoGame.hpp"

#include "bingoGame/view/NumberPay.hpp"
#include "bingoGame/view/NumberResult.hpp"
#include "bingoGame/view/NumberSelect.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/PackFault.hpp"
#include "ui/view/widget/Selectors.hpp"
#include "ui/view/widget/ToggleButton.hpp"

#include <stdexcept>

namespace korvane::bingoGame {

using ui::UILayerID;

void BingoGame::initialize(engine::AssetManager& assets, const ui::UIConfigVO& config) {
    beginBuilding(assets, loginType);
    for (const ui::UILayerVO& layer : config.layers)
        buildLayer(layer);
    // Must come before the wiring, which dereferences the controls without a test. A throw here
    // leaves `_ready` unset, so a half-built screen goes on ignoring the round.
    requireControls();
    listenToControls();
    _ready = true;
}

void BingoGame::destroy() {
    // The flag and the pointers go together, because the state methods dereference the controls on
    // the strength of the flag.
    _ready = false;
    _controls = {};
    disposeHeldBack();
}

void BingoGame::buildLayer(const ui::UILayerVO& layer) {
    if (layer.id == UILayerID::SELECTOR) {
        buildSelector(layer);
    } else if (layer.id == UILayerID::BONUS) {
        buildBonus(layer);
    } else if (layer.id == UILayerID::NUMBER_SELECT) {
        _controls.grid = buildNumberView<NumberSelect>(layer);
    } else if (layer.id == UILayerID::NUMBER_RESULT) {
        _controls.strip = buildNumberView<NumberResult>(layer);
    } else if (layer.id == UILayerID::NUMBER_PAYS) {
        if (!layer.textField)
            throw ui::PackFault("The game's " + layer.id + " has no \"textField\"");
        _controls.payTable = buildNumberView<NumberPay>(layer);
    } else if (layer.id != UILayerID::CONTAINER) {
        buildCommonLayer(layer, *this);
    }
}

void BingoGame::buildSelector(const ui::UILayerVO& layer) {
    const auto selector = builder().handleSelectorLayer(layer, this);
    // The cast gives null both for a missing selector and for one of another kind, so only bet
    // selectors are wired, and later locked with the picks.
    if (!std::dynamic_pointer_cast<ui::SelectorBet>(selector))
        return;
    // The type is copied into the closure, since `layer` is a reference that need not outlive the
    // building.
    selector->triggered().add(scope(), [this, type = layer.type] { betClicked.dispatch({type}); });
    _controls.betSelectors.push_back(selector);
}

template <class View>
std::shared_ptr<View> BingoGame::buildNumberView(const ui::UILayerVO& layer) {
    auto view = std::make_shared<View>(builder(), layer);
    builder().applyDisplayPropertiesToLayer(*view, layer);
    addChild(view);
    return view;
}

// Sorts a button into its control by name, and leaves other names alone. An auto start button that
// is not a toggle button becomes null in the cast, which `requireControls` then reports as
// unusable.
void BingoGame::onButtonBuilt(const ButtonPtr& button) {
    if (button->name == BingoButtonName::EXIT)
        _controls.exit = button;
    else if (button->name == BingoButtonName::START)
        _controls.start = button;
    else if (button->name == BingoButtonName::QUICK_TIP)
        _controls.quickTip = button;
    else if (button->name == BingoButtonName::ERASE)
        _controls.erase = button;
    else if (button->name == BingoButtonName::AUTO_START)
        _controls.autoStart = std::dynamic_pointer_cast<ui::ToggleButton>(button);
}

void BingoGame::requireControls() const {
    const auto require = [](const auto& control, std::string_view layer) {
        if (!control)
            throw ui::PackFault("The game's layers have no usable \"" + std::string(layer) + "\"");
    };
    require(_controls.exit, BingoButtonName::EXIT);
    require(_controls.start, BingoButtonName::START);
    require(_controls.quickTip, BingoButtonName::QUICK_TIP);
    require(_controls.erase, BingoButtonName::ERASE);
    require(_controls.autoStart, BingoButtonName::AUTO_START);
    require(_controls.grid, UILayerID::NUMBER_SELECT);
    require(_controls.strip, UILayerID::NUMBER_RESULT);
    require(_controls.payTable, UILayerID::NUMBER_PAYS);
}

void BingoGame::listenToControls() {
    core::relay(scope(), _controls.exit->triggered(), bingoExitClicked);
    core::relay(scope(), _controls.start->triggered(), bingoStartClicked);
    _controls.quickTip->triggered().add(scope(), _controls.grid.get(), &NumberSelect::quickTip);
    _controls.erase->triggered().add(scope(), this, &BingoGame::onErase);
    _controls.autoStart->triggered().add(scope(), this, &BingoGame::onAutoStart);
    _controls.grid->selectedNumbersCountChanged.add(scope(), this, &BingoGame::onPickCountChanged);
    // Grid and strip each hand over their own flag by reference, so one handler serves both.
    _controls.grid->allNumberStateUpdated.add(scope(), [this] { onPartOfDrawShown(_gridFinished); });
    _controls.strip->allNumberResultDisplayed.add(scope(), [this] { onPartOfDrawShown(_stripFinished); });
}

void BingoGame::onErase() {
    // Without picks nothing changes, so `numbersErased` is not raised either.
    if (_controls.grid->selectedButtonsCount() == 0)
        return;
    _controls.grid->erase();
    numbersErased.dispatch();
}

void BingoGame::onAutoStart() {
    autoPlayClicked.dispatch();
    // A long press has swapped the buttons already, also when auto play was then refused.
    if (_ready && !_autoPlay)
        showStartButton();
}

void BingoGame::onPickCountChanged() {
    // The grid is locked during a round, in auto play and in free rounds. A count that changes
    // then must not open the start button.
    if (_ready && _controls.grid->touchable)
        enableStartByPicks();
}

void BingoGame::onPartOfDrawShown(bool& part) {
    part = true;
    if (!_gridFinished || !_stripFinished)
        return;
    // Cleared before the dispatch, so that a draw begun by a listener starts with both parts open.
    // Clearing afterwards could wipe out a report of that next draw.
    _gridFinished = _stripFinished = false;
    allNumberStateUpdatedOnNumberAvailable.dispatch();
}

void BingoGame::bingoGameIdle() {
    if (!_ready)
        return;
    switchBackgrounds(_freeSpins);
    removePopUps();
    // Auto play and free rounds lock the picks, the bet and the exit, while the start button still
    // follows the number of picks.
    const bool playerDecides = !_autoPlay && !_freeSpins;
    enableStartByPicks();
    enableChoices(playerDecides);
    _controls.exit->setEnabled(playerDecides);
}

void BingoGame::bingoGameStarted() {
    if (!_ready)
        return;
    _controls.start->setEnabled(false);
    enableChoices(false);
    _controls.exit->setEnabled(false);
}

// False is handled as an ordinary idle. True ends auto play and leaves the exit as the one open
// control among those set here; the flag is cleared even when there is no screen to update.
void BingoGame::noMoreCredits(bool noMore) {
    if (!noMore)
        return bingoGameIdle();
    _autoPlay = false;
    if (!_ready)
        return;
    showStartButton();
    _controls.start->setEnabled(false);
    enableChoices(false);
    _controls.exit->setEnabled(true);
}

void BingoGame::autoPlayChanged(const baseGame::AutoPlayVO& autoPlay) {
    _autoPlay = autoPlay.active;
    if (!_ready)
        return;
    // However auto play came on, its button shows in the start button's place, and stops it in every phase.
    if (_autoPlay)
        return showStopButton();
    showStartButton();
    // Start is enabled only between rounds.
    if (_controls.start->enabled())
        bingoGameIdle();
}

// With a minimum of 2, one pick leaves the start button locked and the second opens it.
void BingoGame::enableStartByPicks() {
    _controls.start->setEnabled(_controls.grid->selectedButtonsCount() >= _controls.grid->minCount());
}

// The exit is left out, because `noMoreCredits` opens it while these stay locked.
void BingoGame::enableChoices(bool enabled) {
    _controls.grid->touchable = enabled;
    _controls.erase->setEnabled(enabled);
    _controls.quickTip->setEnabled(enabled);
    for (const auto& selector : _controls.betSelectors)
        selector->setEnabled(enabled);
}

void BingoGame::showStopButton() {
    _controls.start->setVisible(false);
    _controls.autoStart->setVisible(true);
    _controls.autoStart->setToggled(true);
    // Enabling arms the long press on the start button, which has done its part.
    if (!_controls.autoStart->enabled())
        _controls.autoStart->setEnabled(true);
}

void BingoGame::showStartButton() {
    _controls.autoStart->setToggled(false);
    _controls.autoStart->setVisible(false);
    _controls.start->setVisible(true);
}

} // namespace korvane::bingoGame
