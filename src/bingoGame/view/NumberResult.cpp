/*
 * Plays a draw as balls that fall into a grid of cells. displayNumbers schedules one place call
 * for each number; place settles its mark, drop fills the cell and starts the fall, and onLanded
 * reports the landing. Timers and falls belong to _drops, which is cleared before cells are
 * emptied or disposed. Since a draw does not empty the cells itself, gameStarted has to run
 * between two draws.
 */
#include "bingoGame/view/NumberResult.hpp"

#include "core/Clock.hpp"
#include "core/Logger.hpp"
#include "core/Tween.hpp"
#include "engine/Engine.hpp"
#include "ui/view/PackFault.hpp"

#include <fmt/format.h>

#include <utility>

namespace korvane::bingoGame {

void NumberResult::Pool::fill(engine::TexturePtr texture, int count) {
    _texture = std::move(texture);
    for (int made = 0; made < count; ++made)
        _images.push_back(std::make_shared<engine::Image>(_texture));
}

ImagePtr NumberResult::Pool::take() {
    // The texture is kept for this case. The extra image joins the pool when it is given back.
    if (_images.empty())
        return std::make_shared<engine::Image>(_texture);
    ImagePtr image = std::move(_images.back());
    _images.pop_back();
    return image;
}

void NumberResult::Pool::giveBack(ImagePtr image) {
    if (image)
        _images.push_back(std::move(image));
}

void NumberResult::initialize(const NumberResultConfigVO& layout, const BingoServerConfigVO& rules) {
    _layout = layout;
    // Checked before any image is made: 4 rows of 5 hold a draw of 20, but not one of 21.
    if (layout.numberRow * layout.numberColumn < rules.bingoServerDrawNumbers)
        throw ui::PackFault(fmt::format("The draw strip of {} by {} cannot show the game's {} drawn numbers",
                                        layout.numberRow, layout.numberColumn, rules.bingoServerDrawNumbers));
    for (int number = 1; number <= rules.bingoServerTotalNumbers; ++number)
        _numberImages.push_back(makeNumberImage(number, layout.numberImagePosition.value()));
    _neutralBackgrounds.fill(texture(layout.neutralTexture), rules.bingoServerDrawNumbers);
    // A draw cannot hit more numbers than the player may pick, so this many won backgrounds
    // suffice.
    _wonBackgrounds.fill(texture(layout.wonTexture), rules.bingoPlayerMaxDrawNumbers);
    if (!layout.powerTexture.empty())
        _powerBackground = std::make_shared<engine::Image>(texture(layout.powerTexture));

    for (int row = 0; row < layout.numberRow; ++row) {
        for (int column = 0; column < layout.numberColumn; ++column) {
            NumberContainer& cell = *_cells.emplace_back(add<NumberContainer>(layout.alternateNumberColors));
            // A falling ball must not take the taps meant for what it passes.
            cell.touchable = false;
            cell.setPosition(column * layout.columnPadding, row * layout.rowPadding);
            cell.setVisible(false);
        }
    }
}

void NumberResult::destroy() {
    _drops.clear();
    oneNumberResultComplete.removeAll();
    for (const auto& cell : std::exchange(_cells, {}))
        cell->dispose();
    _numberImages.clear();
    _neutralBackgrounds = _wonBackgrounds = {};
    _powerBackground.reset();
}

void NumberResult::gameStarted() {
    // Cleared first, or a number still waiting to drop could fill a cell that was just emptied.
    _drops.clear();
    for (const auto& cell : _cells) {
        // A cell holds one kind of background, and giveBack ignores the null from the others. The
        // power image is a single one and needs no pool.
        _neutralBackgrounds.giveBack(cell->removeNeutralImage());
        _wonBackgrounds.giveBack(cell->removeWonImage());
        cell->removePowerImage();
        cell->removeNumber();
        cell->setVisible(false);
    }
}

void NumberResult::displayNumbers(ShownDraw shown) {
    _shown = std::move(shown);
    _hitsShown = 0;
    _numbersToLand = _shown.draw.drawResultVector.size();
    const double interval = _shown.silent ? 0 : _layout.numberShowDelay.value();
    // At an interval of 0.5 the numbers start at 0, 0.5, 1 and so on. An empty draw schedules
    // nothing, so allNumberResultDisplayed is not raised for it.
    for (std::size_t index = 0; index < _numbersToLand; ++index) {
        _builder.engine().frameClock().delayedCall(_drops, interval * static_cast<double>(index),
                                                   [this, index] { place(index); });
    }
}

void NumberResult::place(std::size_t index) {
    const std::vector<int>& numbers = _shown.draw.drawResultVector;
    // Asked before this number is counted, because powerBallPossible adds the possible hit itself.
    const bool couldBePower = index + 1 == numbers.size() && powerBallPossible();
    std::string_view mark = NumberMark::MISS;
    if (_shown.hits.contains(numbers[index])) {
        mark = couldBePower ? NumberMark::POWER : NumberMark::HIT;
        ++_hitsShown;
    }

    // The wait depends on what the last number could be, not on what it is, so a miss is held back
    // just like a hit.
    const bool suspense = couldBePower && !_shown.silent;
    drop(index, {.number = numbers[index], .wonCountDisplayed = _hitsShown, .numberIsWin = std::string(mark)},
         suspense ? _layout.powerDelay.value() : 0);
    if (suspense)
        powerSignal.dispatch();
}

bool NumberResult::powerBallPossible() const {
    // If 3 hits are the fewest that pay, 2 hits so far are enough and 1 is not.
    const bool oneMoreHitPays = _shown.lowestPayingHits > 0 && _hitsShown + 1 >= _shown.lowestPayingHits;
    // Once every pick has been hit, the last number cannot be another one.
    return _powerBackground && _shown.freeRoundsPlayed == 0 && _hitsShown < _shown.picks && oneMoreHitPays;
}

NumberContainer* NumberResult::fillCell(std::size_t index, const DisplayedNumberVO& drawn) {
    if (index >= _cells.size() || drawn.number < 1 || std::cmp_greater(drawn.number, _numberImages.size())) {
        _builder.engine().logger().error("The strip cannot show {} as number {} of the draw", drawn.number, index + 1);
        return nullptr;
    }
    NumberContainer& cell = *_cells[index];
    cell.addNumber(_numberImages[drawn.number - 1]);
    if (drawn.numberIsWin == NumberMark::POWER)
        cell.addPowerImage(_powerBackground);
    else if (drawn.numberIsWin == NumberMark::HIT)
        cell.addWonImage(_wonBackgrounds.take());
    else
        cell.addNeutralBackground(_neutralBackgrounds.take());
    return &cell;
}

void NumberResult::drop(std::size_t index, const DisplayedNumberVO& drawn, double wait) {
    core::TweenSpec fall{.duration = _layout.numberShowDelay.value(), .delay = wait};
    // The value is captured by copy, since the caller's object is gone by the time the ball lands.
    fall.onComplete = [this, drawn] { onLanded(drawn); };
    if (NumberContainer* cell = fillCell(index, drawn)) {
        // With 5 columns, index 7 falls to row 1. The column needs no work, as initialize has
        // already set each cell's x.
        const int row = static_cast<int>(index) / _layout.numberColumn;
        cell->setY(_layout.tweenStartYOffset);
        fall.tracks = {cell->property(Attribute::Y).to(row * _layout.rowPadding)};
        // The ball stays hidden through the wait, so it does not hang at the start offset. The
        // plain pointer holds because destroy clears _drops before the cells.
        fall.onStart = [cell] { cell->setVisible(true); };
    }
    // Started even when no cell was filled, so that the number still counts as landed and the
    // countdown can reach zero.
    _builder.engine().frameClock().tween(_drops, std::move(fall));
}

void NumberResult::onLanded(const DisplayedNumberVO& drawn) {
    if (_shown.silent)
        return;
    oneNumberResultComplete.dispatch(drawn);
    // The last number's own landing is reported before the end of the whole draw.
    if (--_numbersToLand == 0)
        allNumberResultDisplayed.dispatch();
}

} // namespace korvane::bingoGame
