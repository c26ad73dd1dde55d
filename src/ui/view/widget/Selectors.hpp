#pragma once

#include "engine/controls/Button.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/text/TextField.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "ui/view/Contracts.hpp"

namespace korvane::ui {

/// The bet or lines control of a game: a button with a label on top. Its taps bubble through it.
class BaseSelector : public engine::Sprite, public ISetText {
public:
    BaseSelector(engine::Engine& engine, engine::TexturePtr upTexture);

    /// What a tap asks for: "increase", "decrease", "circular" or nothing.
    std::string type;

    engine::Button& button() const { return *_button; }
    /// Null until one is set.
    const std::shared_ptr<engine::TextField>& textField() const { return _label; }
    void setTextField(std::shared_ptr<engine::TextField> label);
    void setText(std::string text) override;
    void setEnabled(bool enabled);

private:
    std::shared_ptr<engine::Button> _button;
    std::shared_ptr<engine::TextField> _label;
};

class ISelectorBet : public virtual IDisplayView {
public:
    virtual void setBet(core::Money bet) = 0;
};

/// A view that can write its amounts as currency by itself.
class ICurrencyModelFormatter {
public:
    virtual ~ICurrencyModelFormatter() = default;

    bool withCurrencySymbol = true;

    /// An amount is divided by `conversionFactor`. With the currency on and no formatter, it is written in euros.
    virtual void init(double conversionFactor, bool currencyEnabled,
                      std::optional<lobby::CurrencyChanger> formatter) = 0;
    virtual void unInit() {}
    virtual const std::optional<lobby::CurrencyChanger>& currencyFormatter() const = 0;
};

class SelectorBet final : public BaseSelector, public ISelectorBet, public ICurrencyModelFormatter {
public:
    SelectorBet(engine::Engine& engine, engine::TexturePtr upTexture, bool showsValue = true)
        : BaseSelector(engine, std::move(upTexture)), useBetAsDisplay(showsValue) {}

    /// Whether the label shows the bet, from the next one on.
    bool useBetAsDisplay;

    void setBet(core::Money bet) override;
    void init(double conversionFactor, bool currencyEnabled, std::optional<lobby::CurrencyChanger> formatter) override;
    const std::optional<lobby::CurrencyChanger>& currencyFormatter() const override { return _formatter; }

private:
    std::string asCurrency(core::Money bet) const;

    std::optional<lobby::CurrencyChanger> _formatter;
    double _conversionFactor = 1;
    bool _currencyEnabled = false;
};

class SelectorLinesSelected final : public BaseSelector, public ILinesSelected {
public:
    SelectorLinesSelected(engine::Engine& engine, engine::TexturePtr upTexture, bool showsValue = true)
        : BaseSelector(engine, std::move(upTexture)), useLinesNumberAsDisplay(showsValue) {}

    bool useLinesNumberAsDisplay;

    void setLinesSelected(int lines) override;
};

} // namespace korvane::ui
