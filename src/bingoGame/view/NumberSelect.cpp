/*
 * Holds the grid of number buttons, which are themselves the record of what is picked; pick and
 * unpick keep _pickCount in step and raise a signal for each change. A round runs through
 * gameStarted, which locks the grid and aligns it with the staked picks, then displayNumbers, then
 * updateNumber for each number that lands. gameIdle unlocks the grid unless free spins are active.
 * The marks stay until the next round, an erase or a tap that finds a miss on show.
 */
#include "bingoGame/view/NumberSelect.hpp"

#include "bingoGame/view/BingoToggleNumberButton.hpp"
#include "core/Logger.hpp"
#include "core/Number.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "ui/view/PackFault.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace korvane::bingoGame {

void NumberSelect::initialize(const NumberSelectConfigVO& layout, const BingoServerConfigVO& rules) {
    _minPicks = rules.bingoPlayerMinDrawNumbers;
    _maxPicks = rules.bingoPlayerMaxDrawNumbers;
    // A quick tip would pick numbers that are not on the screen, and a draw mark them nowhere.
    if (layout.numberRow * layout.numberColumn < rules.bingoServerTotalNumbers)
        throw ui::PackFault(fmt::format("The grid of {} by {} cannot hold the game's {} numbers", layout.numberRow,
                                        layout.numberColumn, rules.bingoServerTotalNumbers));

    const BingoToggleNumberButton::StateTextures looks{texture(layout.neutralTexture), texture(layout.selectedTexture),
                                                       texture(layout.wonTexture), texture(layout.missTexture)};
    // Padding is added to the button's size here: a width of 40 and a padding of 5 put column 2 at
    // 90.
    const double columnPitch = static_cast<double>(layout.numberWidth) + layout.columnPadding;
    const double rowPitch = static_cast<double>(layout.numberHeight) + layout.rowPadding;
    for (int row = 0; row < layout.numberRow; ++row) {
        for (int column = 0; column < layout.numberColumn; ++column) {
            // Counted from 1, so the button at index 0 is "1". The same text names the texture and
            // stands for the pick in SelectedNumberVO.
            const std::string number = std::to_string(_buttons.size() + 1);
            // This refers to the button, not to the vector's element, so the handler's capture
            // stays valid while the vector grows.
            auto& button = *_buttons.emplace_back(
                add<BingoToggleNumberButton>(_builder.engine(), texture(number), looks, layout.alternateNumberColors));
            button.name = number;
            button.setPosition(column * columnPitch, row * rowPitch);
            button.triggered().add(scope(), [this, &button] { onPressed(button); });
        }
    }
}

void NumberSelect::destroy() {
    for (const ButtonPtr& button : std::exchange(_buttons, {}))
        button->dispose();
    // Reset directly, without the signals that unpick would raise.
    _pickCount = 0;
}

void NumberSelect::gameStarted(const SelectedNumberVO& staked) {
    touchable = false;
    erase(true);
    // A tap can still pick or drop a number between the press of start, which copied the picks, and the round's start.
    const auto isStaked = [&staked](const BingoToggleNumberButton& button) {
        return std::ranges::find(staked.selectedNumbers, button.name) != staked.selectedNumbers.end();
    };
    // Drops come first, so that the grid has room for the staked picks.
    for (const ButtonPtr& button : _buttons) {
        if (button->picked() && !isStaked(*button))
            unpick(*button);
    }
    for (const ButtonPtr& button : _buttons) {
        if (!button->picked() && isStaked(*button))
            pick(*button);
    }
}

void NumberSelect::displayNumbers(const DrawResultVO& draw) {
    touchable = false;
    _numbersToMark = draw.drawResultVector.size();
}

void NumberSelect::updateNumber(const DisplayedNumberVO& drawn) {
    if (BingoToggleNumberButton* button = buttonOf(drawn.number))
        button->setNumberState(button->picked() ? NumberState::Won : NumberState::Miss);
    // An unknown number is still counted, so the end of the draw is reached. The test for zero
    // keeps the unsigned count from wrapping when no draw was announced.
    if (_numbersToMark > 0 && --_numbersToMark == 0)
        allNumberStateUpdated.dispatch();
}

SelectedNumberVO NumberSelect::selectedNumbers() const {
    SelectedNumberVO picks;
    for (const ButtonPtr& button : _buttons) {
        if (button->picked())
            picks.selectedNumbers.push_back(button->name);
    }
    return picks;
}

void NumberSelect::setSelectedNumbers(const SelectedNumberVO& picks, const WonNumbersVO& hits) {
    for (const std::string& text : picks.selectedNumbers) {
        // Text that is not a number becomes 0, which buttonOf rejects with an error.
        const int number = core::truncated(core::parseNumber(text).value_or(0));
        BingoToggleNumberButton* button = buttonOf(number);
        if (!button)
            continue;
        pick(*button);
        // Tested again because pick does nothing once the maximum is reached.
        if (button->picked() && hits.contains(number))
            button->setNumberState(NumberState::Won);
    }
}

void NumberSelect::erase(bool preserveSelectedButtons) {
    // Unpicking raises a signal in mid-loop. The copy keeps the buttons and the iteration valid
    // even if a listener empties the grid.
    for (const ButtonPtr& button : std::vector(_buttons)) {
        if (!button->picked())
            button->setNumberState(NumberState::Neutral);
        else if (preserveSelectedButtons)
            button->setNumberState(NumberState::Selected);
        else
            unpick(*button);
    }
}

void NumberSelect::quickTip() {
    // Read before the erase, which brings the count to 0. With 4 picks, listeners see 3, 2, 1, 0
    // and then 1 to 4.
    const int wanted = _pickCount > 0 ? _pickCount : _maxPicks;
    erase();
    std::vector<ButtonPtr> candidates = _buttons;
    _builder.engine().random().shuffle(candidates);
    for (const ButtonPtr& button : candidates) {
        if (_pickCount < wanted)
            pick(*button);
    }
    quickTipClicked.dispatch();
}

BingoToggleNumberButton* NumberSelect::buttonOf(int number) const {
    if (number >= 1 && std::cmp_less_equal(number, _buttons.size()))
        return _buttons[number - 1].get();
    _builder.engine().logger().error("The grid has no number {}", number);
    return nullptr;
}

void NumberSelect::onPressed(BingoToggleNumberButton& button) {
    // A finger may have come down before the grid was locked.
    if (!touchable)
        return;
    // A miss on show means the last draw's marks are still there. They go before the tap takes
    // effect, and the picks stay, so the tap changes just one number.
    if (std::ranges::any_of(_buttons, [](const ButtonPtr& each) { return each->numberState() == NumberState::Miss; }))
        erase(true);
    if (button.picked())
        unpick(button);
    else
        pick(button);
}

void NumberSelect::pick(BingoToggleNumberButton& button) {
    // At the maximum a further pick is dropped without a signal.
    if (button.picked() || _pickCount >= _maxPicks)
        return;
    button.setNumberState(NumberState::Selected);
    // State and count are both up to date before the signal, so a listener that reads
    // selectedNumbers sees this pick.
    selectedNumbersCountChanged.dispatch({++_pickCount});
}

// Callers check that the button is picked; without that the count would fall too far.
void NumberSelect::unpick(BingoToggleNumberButton& button) {
    button.setNumberState(NumberState::Neutral);
    selectedNumbersCountChanged.dispatch({--_pickCount});
}

} // namespace korvane::bingoGame
