#pragma once

#include "baseGame/signal/Events.hpp"
#include "game/signal/InputEvents.hpp"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::core {
class Logger;
}

namespace korvane::engine {
class Button;
}

namespace korvane::platform {
struct KeyInput;
}

namespace korvane::ui {
class BaseSelector;
class ToggleButton;
} // namespace korvane::ui

namespace korvane::game {

/// What the player asks of a slot game.
struct SlotInput {
    StartClicked startClicked;
    baseGame::AutoPlayClicked autoPlayClicked;
    GambleClicked gambleClicked;
    CollectClicked collectClicked;
    ExitClicked exitClicked;
    MaxBetClicked maxBetClicked;
    BetClicked betClicked;
    LinesClicked linesClicked;
    GameSoundChanged soundChanged;
};

/// The buttons, selectors and keys of a slot game: what each raises, and in which phase of a round it can be used.
/// A control that the game does not have is skipped.
class SlotControls {
public:
    SlotControls(core::Logger& logger, SlotInput& input) : _logger(logger), _input(input) {}

    /// Whether a series of free spins runs, from the moment that it is known. Auto play cannot be switched on then.
    void setFreeSpins(bool active);
    bool freeSpins() const { return _freeSpins; }

    /// Both know a control by its name.
    void addButton(const std::shared_ptr<engine::Button>& button);
    /// Whether a button of that name was added, whatever its type.
    bool has(std::string_view button) const { return _buttons.contains(button); }
    void addSelector(const std::shared_ptr<ui::BaseSelector>& selector);
    void onKey(const platform::KeyInput& key);

    /// Shows the switches of the game's sounds as off. Raises nothing.
    void showSoundOff();
    void setAutoPlay(bool active);

    void startGame();
    void freeSpinResumed();
    void gameIdle();
    void askForGamble();
    void bonusStarted();
    void gameEnded();
    void noMoreCredits();

private:
    using Names = std::initializer_list<std::string_view>;

    void addSoundButton(const std::shared_ptr<engine::Button>& button);
    void addAutoPlayButton(const std::shared_ptr<engine::Button>& button);
    /// Null, after an error, for a button of another kind.
    std::shared_ptr<ui::ToggleButton> asToggle(const std::shared_ptr<engine::Button>& button) const;

    engine::Button* button(std::string_view name) const;
    void setEnabled(Names names, bool enabled) const;
    void setVisible(Names names, bool visible) const;
    void setSelectorsEnabled(bool enabled) const;
    /// Disables all that would change the bet or leave the game.
    void lockForRound();
    /// Auto play that is on keeps its button, which stops it.
    void enableAutoPlay(bool enabled) const;
    bool playsByItself() const { return _autoPlay || _freeSpins; }

    core::Logger& _logger;
    SlotInput& _input;
    std::map<std::string, std::shared_ptr<engine::Button>, std::less<>> _buttons;
    std::vector<std::shared_ptr<ui::BaseSelector>> _selectors;
    std::vector<std::shared_ptr<ui::ToggleButton>> _soundButtons;
    std::shared_ptr<ui::ToggleButton> _autoPlayToggle;
    std::vector<int> _heldKeys;
    bool _autoPlay = false;
    bool _freeSpins = false;
    bool _idle = false;
    core::Scope _scope;
};

} // namespace korvane::game
