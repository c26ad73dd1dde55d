/*
 * Turns outside text into Json and reads loosely typed values out of it. Text enters through
 * parseJson, which turns down deep nesting before any recursive work is done on the result. at
 * walks to a value, and asText, asNumber and asInteger convert it, giving an empty optional for a
 * kind they cannot read. moneyFault and asMoney share one reader, readMoney, so the reason and the
 * amount cannot disagree. jsonText and maskedText write a value back as text, the latter without
 * the values under SECRET_KEYS.
 */
#include "core/Json.hpp"

#include "core/JsonMapping.hpp"
#include "core/Number.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace korvane::core {
namespace {

/// Copying, comparing and mapping JSON recurse, so its depth must be bounded.
constexpr int MAX_DEPTH = 64;

constexpr std::string_view MASK = "********";
// A device's id is among them: it is a guest's only credential.
constexpr std::array<std::string_view, 9> SECRET_KEYS{"deviceID",           "deviceId",        "password",
                                                      "userToken",          "deviceToken",     "gameToken",
                                                      "transactionReceipt", "originalMessage", "signature"};

// Counts open brackets in one pass, without recursing itself. Whether they pair up is left to the
// parser. The 64th open level passes, the 65th returns true.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside a string do not count. A backslash there also skips the next byte, so an
        // escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > MAX_DEPTH)
            return true;
    }
    return false;
}

// Works in place. A listed key loses its whole value, be it a text, null or an object; other
// values are searched further down.
void mask(Json& value) {
    if (!value.is_structured())
        return;
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        // An array's iterator throws on key(), so is_object() has to be tested first.
        if (value.is_object() && std::ranges::find(SECRET_KEYS, entry.key()) != SECRET_KEYS.end())
            *entry = MASK;
        else
            mask(*entry);
    }
}

/// Enough of a value to know it by, in an error.
constexpr std::size_t MAX_QUOTED_BYTES = 40;

std::string quoted(const Json& value) {
    std::string text = jsonText(value);
    if (text.size() <= MAX_QUOTED_BYTES)
        return text;
    std::size_t end = MAX_QUOTED_BYTES;
    // Steps back over UTF-8 continuation bytes, so that no character is cut in half. If a
    // three-byte character starts at byte 39, end goes from 40 to 39 and the whole character is
    // dropped.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U)
        --end;
    return text.substr(0, end) + "…";
}

} // namespace

MistypedValue::MistypedValue(std::string_view path, const Json& value, std::string_view expected)
    : std::runtime_error(fmt::format("\"{}\" is {}, not {}", path, quoted(value), expected)) {}

Json parseJson(std::string_view text) {
    if (nestsTooDeep(text))
        throw std::runtime_error(fmt::format("the JSON nests deeper than {} levels", MAX_DEPTH));
    // The parser takes a NUL for the end of the text, and would pass over whatever follows it.
    if (text.find('\0') != std::string_view::npos)
        throw std::runtime_error("the text holds a NUL byte");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& failure) {
        const auto before = text.substr(0, failure.byte);
        throw std::runtime_error(
            fmt::format("not valid JSON at line {}, byte {}", std::ranges::count(before, '\n') + 1, failure.byte));
    } catch (const Json::out_of_range&) {
        // Valid JSON can still get here: 1e999 does not fit a double.
        throw std::runtime_error("the JSON holds a number that is out of range");
    }
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string maskedText(const Json& value, int indent) {
    // The copy takes the masking, so the caller's value keeps its secrets.
    Json masked = value;
    mask(masked);
    return masked.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& at(const Json& value, std::string_view path) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json NOTHING;
    const auto dot = path.find('.');
    // find() gives end() on anything but an object, so a path that runs into a text, a list or
    // null ends in NOTHING. A list cannot be indexed by a path.
    const auto found = value.find(path.substr(0, dot));
    if (found == value.end())
        return NOTHING;
    return dot == std::string_view::npos ? *found : at(*found, path.substr(dot + 1));
}

std::optional<std::string> asText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float())
        return shortestText(value.get<double>());
    if (value.is_number() || value.is_boolean())
        return value.dump();
    return std::nullopt;
}

std::optional<double> asNumber(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_string())
        return parseNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::int64_t> asInteger(const Json& value) {
    // Whole numbers are read as such: through a double, 2^53 + 1 would pass as 2^53.
    constexpr auto LARGEST = static_cast<std::int64_t>(MAX_EXACT_INTEGER);
    const auto inRange = [](std::int64_t whole) {
        return whole >= -LARGEST && whole <= LARGEST ? std::optional(whole) : std::nullopt;
    };
    if (value.is_number_unsigned()) {
        const auto whole = value.get<std::uint64_t>();
        // Compared as unsigned: cast first, 2^64 - 1 would turn into -1 and pass the range check.
        return whole <= static_cast<std::uint64_t>(LARGEST) ? std::optional(static_cast<std::int64_t>(whole))
                                                            : std::nullopt;
    }
    if (value.is_number_integer())
        return inRange(value.get<std::int64_t>());
    if (value.is_string()) {
        // A whole number in a text is settled here, in range or not. Other texts go on to
        // asNumber.
        if (const auto whole = parseWholeNumber(value.get_ref<const std::string&>()))
            return inRange(*whole);
    }
    const auto number = asNumber(value);
    if (!number || std::abs(*number) > MAX_EXACT_INTEGER)
        return std::nullopt;
    // The cast drops the fraction towards zero: 3.9 gives 3 and -3.9 gives -3. A flag arrives here
    // as 0 or 1.
    return static_cast<std::int64_t>(*number);
}

namespace {

/// The amount, or why there is none. Whole numbers are read as such: through a double, 2^53 + 1 would pass as 2^53.
std::pair<Money, std::string_view> readMoney(const Json& value) {
    constexpr auto LARGEST = static_cast<Money>(MAX_EXACT_INTEGER) - 1;
    // Must come before is_number_integer(), which is also true for unsigned values; read as
    // signed, the largest of them would wrap.
    if (value.is_number_unsigned()) {
        const auto whole = value.get<std::uint64_t>();
        return whole <= static_cast<std::uint64_t>(LARGEST) ? std::pair(static_cast<Money>(whole), "")
                                                            : std::pair(Money{0}, "it is beyond 2^53 - 1");
    }
    if (value.is_number_integer()) {
        const auto whole = value.get<std::int64_t>();
        if (whole < 0)
            return {0, "it is negative"};
        return whole <= LARGEST ? std::pair(Money{whole}, "") : std::pair(Money{0}, "it is beyond 2^53 - 1");
    }
    if (value.is_number_float()) {
        // JSON has one kind of number, so 100.0 is as whole as 100.
        const double number = value.get<double>();
        // Tested before the sign, so -1.5 is reported as not whole, while -2.0 is reported as
        // negative.
        if (!std::isfinite(number) || number != std::trunc(number))
            return {0, "it is not a whole number"};
        if (number < 0)
            return {0, "it is negative"};
        // The range is checked before the cast, since casting a double that Money cannot hold is
        // undefined.
        return number <= static_cast<double>(LARGEST) ? std::pair(static_cast<Money>(number), "")
                                                      : std::pair(Money{0}, "it is beyond 2^53 - 1");
    }
    return {0, value.is_null() ? "it is missing" : "it is not a number"};
}

} // namespace

std::string_view moneyFault(const Json& value) {
    return readMoney(value).second;
}

std::optional<Money> asMoney(const Json& value) {
    const auto [amount, fault] = readMoney(value);
    // The empty reason is what marks success; a 0 that comes with a reason is only a filler.
    return fault.empty() ? std::optional(amount) : std::nullopt;
}

// A text counts by its length alone, so "0" and "false" are true. Lists and objects are true even
// when empty.
bool isTrueLike(const Json& value) {
    if (value.is_string())
        return !value.get_ref<const std::string&>().empty();
    return value.is_structured() || asNumber(value).value_or(0) != 0;
}

} // namespace korvane::core
