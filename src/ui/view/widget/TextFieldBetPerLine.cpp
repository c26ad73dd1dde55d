/*
 * Turns an amount counted in hundredths into plain decimal text for a text field.
 */
#include "ui/view/widget/TextFieldBetPerLine.hpp"

#include <fmt/core.h>

#include <cmath>

namespace korvane::ui {

TextFieldBetPerLine::TextFieldBetPerLine(engine::Engine& engine, double width, double height, std::string text,
                                         engine::TextFormat format)
    : TextField(engine, width, height, std::move(text)) {
    format.size = std::trunc(format.size);
    setFormat(std::move(format));
}

void TextFieldBetPerLine::setBetPerLine(core::Money betPerLine) {
    // Dividing as a double keeps the hundredths: 125 becomes "1.25".
    setText(fmt::format("{:.2f}", static_cast<double>(betPerLine) / 100));
}

} // namespace korvane::ui
