/*
 * Turns text into numbers and numbers into text. The parsers trim the text, deal with a leading
 * "+" or "0x" themselves, and accept the rest only if std::from_chars consumes all of it.
 * parseColor builds on parseNumber, so text that is no number becomes 0.
 */
#include "core/Number.hpp"

#include "core/Text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace korvane::core {
namespace {

// Text left over, as in "12px", is refused, and so are "inf" and "nan", which std::from_chars
// reads as doubles.
template <class T, class... Options>
std::optional<double> readWhole(std::string_view text, Options... options) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, options...);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return static_cast<double>(value);
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return readWhole<std::uint64_t>(text.substr(2), 16);
    return readWhole<double>(text.starts_with('+') ? text.substr(1) : text);
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::int64_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last && !text.empty() ? std::optional(value) : std::nullopt;
}

std::uint32_t parseColor(std::string_view text) {
    // Bits above the lowest 24 are dropped: "0x1FF8000" gives 0xFF8000. A negative number is held
    // at 0.
    return truncated<std::uint32_t>(parseNumber(text).value_or(0)) & 0xFFFFFFU;
}

std::string shortestText(double value) {
    return fmt::format("{}", value == 0 ? 0.0 : value); // never "-0"
}

std::string groupedText(std::int64_t value, char separator) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid. "-1234567" gets separators
    // at 5 and 2; "-123" gets none, because the sign is not counted as a digit.
    for (std::size_t end = text.size(); end > firstDigit + 3;) {
        end -= 3;
        text.insert(end, 1, separator);
    }
    return text;
}

std::int64_t boundedProduct(std::int64_t a, std::int64_t b) {
    // Doubles cannot overflow here, and a product within the bounds is exact.
    const double product = static_cast<double>(a) * static_cast<double>(b);
    return static_cast<std::int64_t>(std::clamp(product, -MAX_EXACT_INTEGER, MAX_EXACT_INTEGER));
}

} // namespace korvane::core
