/*
 * Turns texts and amounts into what a display layer shows. An amount is stored, formatted by the
 * changer and passed to `setText`, which the other layers use directly.
 */
#include "ui/view/display/DisplayLayers.hpp"

#include "lobby/model/vo/CurrencyChanger.hpp"

#include <cassert>

namespace korvane::ui {

void DisplayLayer::setTextField(std::shared_ptr<engine::TextField> field) {
    _textField = std::move(field);
    addChild(_textField);
}

void DisplayLayer::setBackground(engine::DisplayObjectPtr background) {
    // Index 0 puts it behind the text field, whichever of the two is added first.
    addChildAt(std::move(background), 0);
}

std::string DisplayLayer::text() const {
    return _textField ? _textField->text() : "";
}

void DisplayLayer::setText(std::string text) {
    if (_textField)
        _textField->setText(std::move(text));
}

void BalanceDisplayLayer::setBalance(core::Money amount) {
    assert(_changer);
    _balance = amount;
    setText(_changer->formatByModel(static_cast<double>(amount)));
}

void DisplayWin::setBalance(core::Money amount) {
    BalanceDisplayLayer::setBalance(amount);
    // The base has already stored the amount, so `balance()` reports 0 while the text is blank.
    if (amount == 0)
        setText("");
}

void DisplayInfoBar::setBackground(engine::DisplayObjectPtr background) {
    _normalBackground = background;
    DisplayLayer::setBackground(std::move(background));
}

} // namespace korvane::ui
