#pragma once

#include "baseGame/model/vo/GameState.hpp"
#include "bingoGame/model/vo/Vocabulary.hpp"
#include "core/Signal.hpp"
#include "game/model/vo/Credits.hpp"
#include "game/model/vo/FreeSpin.hpp"
#include "game/view/GameScreen.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::ui {
class BaseSelector;
class ToggleButton;
} // namespace korvane::ui

namespace korvane::bingoGame {

class NumberPay;
class NumberResult;
class NumberSelect;

/// Until the screen is built, and after `destroy`, its operations only note what they are told.
class IBingoGame {
public:
    virtual ~IBingoGame() = default;

    core::Signal<> bingoExitClicked;
    core::Signal<> bingoStartClicked;
    core::Signal<game::BetClickedVO> betClicked;
    core::Signal<> autoPlayClicked;
    core::Signal<> numbersErased;
    /// The strip has shown and the grid has marked every drawn number.
    core::Signal<> allNumberStateUpdatedOnNumberAvailable;

    /// A `net::LoginType`, to be set before `initialize`.
    std::string loginType;

    /// Builds the screen. Throws when its layers lack a button or a number view, or hold an unknown bonus.
    virtual void initialize(engine::AssetManager& assets, const ui::UIConfigVO& config) = 0;
    virtual void destroy() = 0;

    virtual void bingoGameIdle() = 0;
    virtual void bingoGameStarted() = 0;
    virtual void noMoreCredits(bool noMore) = 0;
    virtual void autoPlayChanged(const baseGame::AutoPlayVO& autoPlay) = 0;
    /// Shows at the next idle.
    virtual void freeSpinUpdated(const game::FreeSpinUpdatedVO& update) = 0;
    virtual void freeSpinResumed() = 0;

    virtual void displayGamePopUp() = 0;
    /// False when the game has no such pop-up.
    virtual bool showFreeSpinPopUp() = 0;
};

/// The screen of a number game. It holds no state of the game: it opens and locks the controls as a round goes on.
class BingoGame final : public game::GameScreen, public IBingoGame {
public:
    using GameScreen::GameScreen;

    void initialize(engine::AssetManager& assets, const ui::UIConfigVO& config) override;
    void destroy() override;
    void bingoGameIdle() override;
    void bingoGameStarted() override;
    void noMoreCredits(bool noMore) override;
    void autoPlayChanged(const baseGame::AutoPlayVO& autoPlay) override;
    void freeSpinUpdated(const game::FreeSpinUpdatedVO& update) override { _freeSpins = update.active; }
    void freeSpinResumed() override { bingoGameIdle(); }
    void displayGamePopUp() override { addGamePopUp(); }
    bool showFreeSpinPopUp() override { return addFreeSpinPopUp(); }

private:
    using ButtonPtr = std::shared_ptr<engine::Button>;

    struct Controls {
        ButtonPtr exit;
        ButtonPtr start;
        ButtonPtr quickTip;
        ButtonPtr erase;
        std::shared_ptr<ui::ToggleButton> autoStart;
        std::vector<std::shared_ptr<ui::BaseSelector>> betSelectors;
        std::shared_ptr<NumberSelect> grid;
        std::shared_ptr<NumberResult> strip;
        std::shared_ptr<NumberPay> payTable;
    };

    void buildLayer(const ui::UILayerVO& layer);
    void buildSelector(const ui::UILayerVO& layer);
    template <class View>
    std::shared_ptr<View> buildNumberView(const ui::UILayerVO& layer);
    void onButtonBuilt(const ButtonPtr& button) override;
    void requireControls() const;
    void listenToControls();

    void onErase();
    void onAutoStart();
    void onPickCountChanged();
    void onPartOfDrawShown(bool& part);

    void enableStartByPicks();
    /// The controls with which the player changes the picks and the bet.
    void enableChoices(bool enabled);
    void showStopButton();
    void showStartButton();

    Controls _controls;
    /// Built, with all its controls, and not destroyed.
    bool _ready = false;
    bool _autoPlay = false;
    bool _freeSpins = false;
    bool _gridFinished = false;
    bool _stripFinished = false;
};

} // namespace korvane::bingoGame
