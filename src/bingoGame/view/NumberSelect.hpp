#pragma once

#include "bingoGame/model/vo/Layout.hpp"
#include "bingoGame/model/vo/Numbers.hpp"
#include "bingoGame/model/vo/ServerConfig.hpp"
#include "bingoGame/view/NumberView.hpp"
#include "core/Signal.hpp"
#include "game/model/vo/FreeSpin.hpp"

#include <memory>
#include <vector>

namespace korvane::bingoGame {

class BingoToggleNumberButton;

class INumberSelect {
public:
    virtual ~INumberSelect() = default;

    /// Every number of the draw has been marked.
    core::Signal<> allNumberStateUpdated;
    /// Raised for each single step, also of an erase, a quick tip or a restore.
    core::Signal<SelectedNumbersCountChangedVO> selectedNumbersCountChanged;
    core::Signal<> quickTipClicked;

    virtual void initialize(const NumberSelectConfigVO& layout, const BingoServerConfigVO& rules) = 0;
    virtual void destroy() = 0;

    /// The grid stays locked until the idle.
    virtual void gameEnded() {}
    /// Takes touches again, unless free rounds run. The last draw's marks stay.
    virtual void gameIdle() = 0;
    /// Locks the grid on the picks that the round stakes, and clears the last draw's marks.
    virtual void gameStarted(const SelectedNumberVO& staked) = 0;
    /// Announces the draw whose numbers `updateNumber` will bring.
    virtual void displayNumbers(const DrawResultVO& draw) = 0;
    virtual void updateNumber(const DisplayedNumberVO& drawn) = 0;
    virtual void freeSpinUpdated(const game::FreeSpinUpdatedVO& update) = 0;

    virtual SelectedNumberVO selectedNumbers() const = 0;
    /// Restores the picks and hits of a resumed round.
    virtual void setSelectedNumbers(const SelectedNumberVO& picks, const WonNumbersVO& hits) = 0;
};

/// The grid in which the player picks numbers, and sees the drawn ones marked.
class NumberSelect final : public NumberView, public INumberSelect {
public:
    using NumberView::NumberView;

    void initialize(const NumberSelectConfigVO& layout, const BingoServerConfigVO& rules) override;
    void destroy() override;
    void gameIdle() override { touchable = !_freeSpins; }
    void gameStarted(const SelectedNumberVO& staked) override;
    void displayNumbers(const DrawResultVO& draw) override;
    void updateNumber(const DisplayedNumberVO& drawn) override;
    void freeSpinUpdated(const game::FreeSpinUpdatedVO& update) override { _freeSpins = update.active; }
    SelectedNumberVO selectedNumbers() const override;
    void setSelectedNumbers(const SelectedNumberVO& picks, const WonNumbersVO& hits) override;

    /// Clears the last draw's marks, and the picks unless they are to be preserved.
    void erase(bool preserveSelectedButtons = false);
    /// Replaces the picks by as many random ones, or by the most that are allowed if there are none.
    void quickTip();

    int selectedButtonsCount() const { return _pickCount; }
    /// The fewest picks with which a round can start.
    int minCount() const { return _minPicks; }

private:
    using ButtonPtr = std::shared_ptr<BingoToggleNumberButton>;

    /// Null, after an error, for a number that the grid does not have.
    BingoToggleNumberButton* buttonOf(int number) const;
    void onPressed(BingoToggleNumberButton& button);
    void pick(BingoToggleNumberButton& button);
    void unpick(BingoToggleNumberButton& button);

    /// In the order of their numbers.
    std::vector<ButtonPtr> _buttons;
    int _minPicks = 0;
    int _maxPicks = 0;
    int _pickCount = 0;
    std::size_t _numbersToMark = 0;
    bool _freeSpins = false;
};

} // namespace korvane::bingoGame
