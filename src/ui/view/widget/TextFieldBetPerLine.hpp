#pragma once

#include "engine/text/TextField.hpp"
#include "ui/view/Contracts.hpp"

namespace korvane::ui {

/// Shows the bet per line with two decimals and no sign, whatever the currency setting: 5 is "0.05".
class TextFieldBetPerLine final : public engine::TextField, public IBetPerLine {
public:
    /// The font size is cut to a whole number.
    TextFieldBetPerLine(engine::Engine& engine, double width, double height, std::string text,
                        engine::TextFormat format);

    void setBetPerLine(core::Money betPerLine) override;
};

} // namespace korvane::ui
