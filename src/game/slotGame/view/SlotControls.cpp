/*
 * Turns presses of buttons, selectors and keys into the signals of SlotInput, and switches the
 * controls on and off as a round moves through its phases. Controls are first added and wired by
 * name or class; after that each phase method sets the state of those it concerns. What a phase
 * allows also depends on _autoPlay and _freeSpins: while either is set, the game plays by itself
 * and the player's choices stay locked. _idle remembers whether the last phase was the idle one,
 * so that stopping auto play then can give the controls back at once.
 */
#include "game/slotGame/view/SlotControls.hpp"

#include "core/Logger.hpp"
#include "core/Text.hpp"
#include "engine/input/Keyboard.hpp"
#include "game/model/vo/Vocabulary.hpp"
#include "ui/view/PackFault.hpp"
#include "ui/view/widget/Selectors.hpp"
#include "ui/view/widget/ToggleButton.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korvane::game {

namespace {

using Name = ButtonName;

bool startsASpin(int keyCode) {
    using platform::KeyCode;
    return keyCode == KeyCode::SPACE || keyCode == KeyCode::X || keyCode == KeyCode::ENTER;
}

} // namespace

void SlotControls::addButton(const std::shared_ptr<engine::Button>& button) {
    const std::string& name = button->name;
    // Kept whatever its name, so the phases can switch buttons such as HELP and WIN_TABLE, for
    // which nothing is raised here.
    _buttons[name] = button;

    const auto raises = [&](core::Signal<>& signal) { core::relay(_scope, button->triggered(), signal); };
    if (name == Name::START) {
        button->triggered().add(_scope, [this, &start = *button] {
            if (start.enabled())
                _input.startClicked.dispatch();
        });
    } else if (name == Name::MAX_BET) {
        raises(_input.maxBetClicked);
    } else if (name == Name::EXIT) {
        raises(_input.exitClicked);
    } else if (name == Name::GAMBLE) {
        raises(_input.gambleClicked);
    } else if (name == Name::COLLECT) {
        raises(_input.collectClicked);
        // Hidden until askForGamble shows it in the place of START.
        button->setVisible(false);
    } else if (name == Name::AUTO_PLAY) {
        // This and the sound branch need a toggle; for a button of another class asToggle throws a
        // PackFault that names the layer.
        addAutoPlayButton(button);
    } else if (core::contains(name, Name::SOUND)) {
        addSoundButton(button);
    }
}

std::shared_ptr<ui::ToggleButton> SlotControls::asToggle(const std::shared_ptr<engine::Button>& button) const {
    auto toggle = std::dynamic_pointer_cast<ui::ToggleButton>(button);
    if (!toggle)
        throw ui::PackFault(fmt::format("The layer \"{}\" must be a toggle button", button->name));
    return toggle;
}

void SlotControls::addAutoPlayButton(const std::shared_ptr<engine::Button>& button) {
    _autoPlayToggle = asToggle(button);
    button->triggered().add(_scope, [this] {
        // Dispatched first, because a listener may call setAutoPlay meanwhile. If the game refuses
        // to start, _autoPlay is still false and the toggle, which the press turned on, is turned
        // off again.
        _input.autoPlayClicked.dispatch();
        // The button has flipped itself, also when the game refused.
        if (_autoPlayToggle)
            _autoPlayToggle->setToggled(_autoPlay);
    });
}

void SlotControls::addSoundButton(const std::shared_ptr<engine::Button>& button) {
    const auto toggle = asToggle(button);
    if (!toggle)
        return;
    _soundButtons.push_back(toggle);
    toggle->triggered().add(_scope, [this, &pressed = *toggle] {
        // A toggled button means silence: toggled gives volume 0, untoggled gives 1. The name
        // tells the listener which switch was pressed.
        _input.soundChanged.dispatch({.volume = pressed.toggled() ? 0.0 : 1.0}, pressed.name);
    });
}

void SlotControls::addSelector(const std::shared_ptr<ui::BaseSelector>& selector) {
    if (auto* bet = dynamic_cast<ui::SelectorBet*>(selector.get())) {
        bet->useBetAsDisplay = false;
        // The plain pointer stays valid because _selectors shares ownership of the selector. A
        // selector that is neither of the two classes is ignored.
        bet->triggered().add(_scope, [this, bet] { _input.betClicked.dispatch({.type = bet->type}); });
        _selectors.push_back(selector);
    } else if (auto* lines = dynamic_cast<ui::SelectorLinesSelected*>(selector.get())) {
        lines->useLinesNumberAsDisplay = false;
        lines->triggered().add(_scope, [this, lines] { _input.linesClicked.dispatch({.type = lines->type}); });
        _selectors.push_back(selector);
    }
}

void SlotControls::onKey(const platform::KeyInput& key) {
    // A repeat is no press, also of a key that was held before these controls were made.
    if (key.phase == platform::KeyPhase::Up) {
        // Forgetting the key on release is what lets its next press start a spin again.
        std::erase(_heldKeys, key.code);
    } else if (!key.repeat && startsASpin(key.code) && std::ranges::count(_heldKeys, key.code) == 0) {
        // Each key is tracked by itself: with SPACE still held, a press of ENTER raises the signal
        // once more. The state of the START button is not consulted.
        _heldKeys.push_back(key.code);
        _input.startClicked.dispatch();
    }
}

void SlotControls::showSoundOff() {
    for (const auto& toggle : _soundButtons)
        toggle->setToggled(toggle->name != Name::BACKGROUND_SOUND);
}

// Whatever the phase, auto play that is on can be switched off: its button is the one way to stop the stakes. Stopped
// in a paid round, it may be switched on again for the next; stopped in a series of free spins, it may not.
void SlotControls::setAutoPlay(bool active) {
    // Stored before the calls below, since gameIdle and enableAutoPlay both read it.
    _autoPlay = active;
    if (_autoPlayToggle)
        _autoPlayToggle->setToggled(active);
    if (active)
        setEnabled({Name::AUTO_PLAY}, true);
    else if (_idle)
        gameIdle();
    else if (_freeSpins)
        enableAutoPlay(false);
}

void SlotControls::setFreeSpins(bool active) {
    // The end of a series changes no control here; the next phase method does that with the new
    // flag.
    _freeSpins = active;
    if (active)
        enableAutoPlay(false);
}

void SlotControls::startGame() {
    // START is disabled on top of the lock, which leaves it alone; freeSpinResumed does not touch
    // it.
    lockForRound();
    setEnabled({Name::START}, false);
    enableAutoPlay(false);
}

void SlotControls::freeSpinResumed() {
    lockForRound();
    enableAutoPlay(false);
}

// The first idle of a game finds the controls as the pack built them, also in a series of free spins that resumes, so
// the idle sets every control that the player may not use while the game plays by itself, rather than leaving it.
void SlotControls::gameIdle() {
    _idle = true;
    // Undoes askForGamble, which hides START and shows COLLECT.
    setVisible({Name::START}, true);
    setEnabled({Name::START}, true);
    setVisible({Name::COLLECT}, false);
    if (engine::Button* gamble = button(Name::GAMBLE); gamble && gamble->enabled())
        gamble->setVisible(false);

    // With auto play on this is false, so leaving, betting and the tables are disabled, yet
    // enableAutoPlay(false) keeps the AUTO_PLAY button enabled.
    const bool playerDecides = !playsByItself();
    setEnabled({Name::EXIT, Name::HELP, Name::MAX_BET, Name::WIN_TABLE}, playerDecides);
    setSelectorsEnabled(playerDecides);
    enableAutoPlay(playerDecides);
}

void SlotControls::askForGamble() {
    _idle = false;
    setVisible({Name::START}, false);
    // Both are shown also while the game plays by itself. EXIT is not set here and stays as the
    // round's lock left it.
    setVisible({Name::COLLECT, Name::GAMBLE}, true);
    setEnabled({Name::COLLECT}, true);
    setEnabled({Name::WIN_TABLE}, false);

    const bool playerDecides = !playsByItself();
    setEnabled({Name::HELP, Name::MAX_BET}, playerDecides);
    setSelectorsEnabled(playerDecides);
    enableAutoPlay(playerDecides);
}

void SlotControls::bonusStarted() {
    _idle = false;
    setVisible({Name::GAMBLE}, false);
    setEnabled({Name::COLLECT}, false);
}

void SlotControls::gameEnded() {
    // Locked once more, because askForGamble may have enabled HELP, MAX_BET and the selectors
    // during the round.
    lockForRound();
    setEnabled({Name::COLLECT}, false);
    setVisible({Name::GAMBLE}, false);
}

void SlotControls::noMoreCredits() {
    // Cleared so that a later setAutoPlay(false) does not run gameIdle, which would enable START
    // and the bets again.
    _idle = false;
    // AUTO_PLAY is disabled directly, because enableAutoPlay would keep it enabled while _autoPlay
    // is set.
    setEnabled({Name::START, Name::MAX_BET, Name::AUTO_PLAY}, false);
    setEnabled({Name::EXIT, Name::HELP, Name::WIN_TABLE}, true);
    setVisible({Name::GAMBLE}, false);
    setSelectorsEnabled(false);
    if (_autoPlayToggle)
        _autoPlayToggle->setToggled(false);
}

void SlotControls::enableAutoPlay(bool enabled) const {
    setEnabled({Name::AUTO_PLAY}, enabled || _autoPlay);
}

void SlotControls::lockForRound() {
    _idle = false;
    setEnabled({Name::EXIT, Name::HELP, Name::MAX_BET, Name::WIN_TABLE}, false);
    setSelectorsEnabled(false);
}

engine::Button* SlotControls::button(std::string_view name) const {
    const auto found = _buttons.find(name);
    // Null for a name that was not added; setEnabled and setVisible then skip it, so the phases
    // can name controls that a game lacks.
    return found == _buttons.end() ? nullptr : found->second.get();
}

void SlotControls::setEnabled(Names names, bool enabled) const {
    for (const std::string_view name : names) {
        if (engine::Button* found = button(name))
            found->setEnabled(enabled);
    }
}

void SlotControls::setVisible(Names names, bool visible) const {
    for (const std::string_view name : names) {
        if (engine::Button* found = button(name))
            found->setVisible(visible);
    }
}

void SlotControls::setSelectorsEnabled(bool enabled) const {
    for (const auto& selector : _selectors)
        selector->setEnabled(enabled);
}

} // namespace korvane::game
