/*
 * Puts a label over a button and writes a bet or a number of lines into it. The selectors format
 * their value and pass it to `setText`, which drops it while there is no label.
 */
#include "ui/view/widget/Selectors.hpp"

namespace korvane::ui {

BaseSelector::BaseSelector(engine::Engine& engine, engine::TexturePtr upTexture)
    : _button(add<engine::Button>(engine, std::move(upTexture))) {}

void BaseSelector::setTextField(std::shared_ptr<engine::TextField> label) {
    _label = std::move(label);
    // Lets taps on the label reach the button beneath it.
    _label->touchable = false;
    addChild(_label);
}

void BaseSelector::setText(std::string text) {
    if (_label)
        _label->setText(std::move(text));
}

void BaseSelector::setEnabled(bool enabled) {
    if (_button->enabled() == enabled)
        return;
    _button->setEnabled(enabled);
    // The label and other children fade with the button, so the control looks disabled as a whole.
    for (const engine::DisplayObjectPtr& child : children())
        child->setAlpha(enabled ? 1 : _button->alphaWhenDisabled());
}

void SelectorBet::init(double conversionFactor, bool currencyEnabled, std::optional<lobby::CurrencyChanger> formatter) {
    _conversionFactor = conversionFactor;
    _currencyEnabled = currencyEnabled;
    _formatter = std::move(formatter);
    // `asCurrency` reads the formatter unchecked, so there has to be one whenever the currency is
    // on.
    if (currencyEnabled && !_formatter)
        _formatter = lobby::CurrencyChanger{.currencyConfigVO = {.currencySign = "€"}};
}

void SelectorBet::setBet(core::Money bet) {
    if (useBetAsDisplay)
        setText(_currencyEnabled ? asCurrency(bet) : std::to_string(bet));
}

std::string SelectorBet::asCurrency(core::Money bet) const {
    constexpr double MINOR_UNITS = 100; // which is what the changer takes
    // A copy, so that blanking the sign leaves the stored formatter intact.
    lobby::CurrencyChanger changer = *_formatter;
    changer.balanceCurrencyEnabled = true;
    if (!withCurrencySymbol)
        changer.currencyConfigVO.currencySign = "";
    // With a factor of 1000, a bet of 2500 becomes 2.5 and then 250 minor units. The factor must
    // not be zero.
    return changer.formatByModel(static_cast<double>(bet) / _conversionFactor * MINOR_UNITS);
}

void SelectorLinesSelected::setLinesSelected(int lines) {
    if (useLinesNumberAsDisplay)
        setText(std::to_string(lines));
}

} // namespace korvane::ui
