/*
 * Shows what each hit count pays, with one row made in advance for every entry of the rules' pays.
 * A change of picks attaches the rows that apply and detaches the others; bets and wins then touch
 * only rows that have a parent. A single won background moves from row to row, so the old mark is
 * cleared before a new one is set.
 */
#include "bingoGame/view/NumberPay.hpp"

#include "core/Number.hpp"
#include "engine/text/TextField.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"

#include <utility>

namespace korvane::bingoGame {

BingoPayTable::BingoPayTable(std::shared_ptr<NumberContainer> ball, std::shared_ptr<engine::TextField> amount,
                             const lobby::CurrencyChanger& changer)
    : _ball(std::move(ball)), _amount(std::move(amount)), _changer(changer) {
    addChild(_ball);
    addChild(_amount);
}

void BingoPayTable::setPay(core::Money pay, core::Money totalBet) {
    _pay = pay;
    updateTotalBet(totalBet);
}

void BingoPayTable::updateTotalBet(core::Money totalBet) {
    // The multiple is kept, so a new bet needs no new pay: a pay of 5 at a total bet of 20 shows
    // 100.
    _amount->setText(_changer.formatByModel(static_cast<double>(core::boundedProduct(_pay, totalBet))));
}

void BingoPayTable::addWonImage(ImagePtr image) {
    // The row keeps the neutral image for later. A second call on a marked row would replace it
    // with null, which is why setPayAsWin skips marked rows.
    _neutralBackground = _ball->removeNeutralImage();
    _ball->addWonImage(std::move(image));
}

void BingoPayTable::removeWonImage() {
    // Null means the row was not marked, so removeMark can call this on every row.
    if (_ball->removeWonImage())
        _ball->addNeutralBackground(std::exchange(_neutralBackground, nullptr));
}

void NumberPay::initialize(const NumberPayConfigVO& layout, const BingoServerConfigVO& rules,
                           const lobby::CurrencyChanger& changer) {
    _rowPitch = layout.rowPadding;
    _wonBackground = std::make_shared<engine::Image>(texture(layout.wonTexture));
    const engine::TexturePtr neutral = texture(layout.neutralTexture);
    for (int hits = 1; std::cmp_less_equal(hits, rules.bingoPays.size()); ++hits) {
        const auto ball = std::make_shared<NumberContainer>(layout.alternateNumberColors);
        ball->addNumber(makeNumberImage(hits, layout.numberImagePosition.value()));
        ball->addNeutralBackground(std::make_shared<engine::Image>(neutral));
        _rows.push_back(
            std::make_shared<BingoPayTable>(ball, _builder.createTextField(_layer.textField.value()), changer));
    }
}

void NumberPay::destroy() {
    // Detached rows have no parent, so all are disposed from the list.
    for (const auto& row : std::exchange(_rows, {}))
        row->dispose();
    _wonBackground.reset();
}

void NumberPay::updateBingoPays(const UpdateBingoPaysVO& update) {
    removeMark();
    // With an unchanged pick count the rows and amounts stay; a new bet arrives through
    // betUpdated.
    if (std::exchange(_picksShown, update.selectedButtonsCount) == update.selectedButtonsCount)
        return;
    removeChildren();
    for (const BingoPayVO& pay : update.bingoPayVOs) {
        if (const auto row = rowOf(pay.numberOfBalls)) {
            // The children so far give the position: at a pitch of 30 the third row lands at 60,
            // and a pay without a row leaves no gap.
            row->setY(static_cast<double>(numChildren()) * _rowPitch);
            row->setPay(pay.bingoPay, update.totalBet);
            addChild(row);
        }
    }
}

void NumberPay::betUpdated(const game::BetVO& bet) {
    removeMark();
    for (const auto& row : _rows) {
        // Detached rows get their amount from setPay when they are next attached.
        if (row->parent())
            row->updateTotalBet(bet.totalBet);
    }
}

void NumberPay::setPayAsWin(int hits) {
    const auto row = rowOf(hits);
    if (!row || !row->parent() || row->marked())
        return;
    removeMark();
    row->addWonImage(_wonBackground);
}

std::shared_ptr<BingoPayTable> NumberPay::rowOf(int hits) const {
    return hits >= 1 && std::cmp_less_equal(hits, _rows.size()) ? _rows[hits - 1] : nullptr;
}

void NumberPay::removeMark() {
    for (const auto& row : _rows)
        row->removeWonImage();
}

} // namespace korvane::bingoGame
