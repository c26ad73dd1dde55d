#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to and from text, whatever the C locale.
namespace korvane::core {

/// 2^53: up to here a double holds every whole number.
inline constexpr double MAX_EXACT_INTEGER = 9007199254740992.0;

/// A finite decimal or "0x…" number, with blanks around it allowed.
std::optional<double> parseNumber(std::string_view text);
/// A decimal whole number, with blanks around it allowed; nothing for any other text, or beyond 64 bits.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);
/// "0x…" or decimal as 0xRRGGBB; anything else is black.
std::uint32_t parseColor(std::string_view text);

/// The shortest text that reads back as the same number: "0.5", "1".
std::string shortestText(double value);
/// "1,234,567" with the separator ",".
std::string groupedText(std::int64_t value, char separator);

/// Drops the fraction, and holds the result within the range of `Integer`. NaN gives 0.
template <std::integral Integer = int>
Integer truncated(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// The product, held within ±2^53 so that amounts from outside cannot overflow.
std::int64_t boundedProduct(std::int64_t a, std::int64_t b);

/// The true modulo: from 0 to `size` - 1, also for a negative index. `size` must be positive.
constexpr int wrapped(std::int64_t index, int size) {
    return static_cast<int>((index % size + size) % size);
}

} // namespace korvane::core
