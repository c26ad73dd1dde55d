#pragma once

#include "core/Record.hpp"

#include <nlohmann/json.hpp>

#include <string_view>

/// Reading JSON from outside, where any value may be missing or of another kind than expected.
namespace korvane::core {

/// Throws `std::runtime_error` if the text is not JSON or nests absurdly deep. The error never quotes the text.
Json parseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced, so this never throws.
std::string jsonText(const Json& value);
/// As `jsonText`, with the values of passwords, tokens and receipts masked at any depth: the form to log.
std::string maskedText(const Json& value, int indent = -1);

/// The value at a dotted path such as "data.response.gameToken", or JSON null.
const Json& at(const Json& value, std::string_view path);
/// Whether the path leads to something other than null.
inline bool has(const Json& value, std::string_view path) {
    return !at(value, path).is_null();
}

/// A text as it is; a number or flag as its text; otherwise nothing.
std::optional<std::string> asText(const Json& value);
/// A number, a numeric text, or a flag as 0 or 1; otherwise nothing.
std::optional<double> asNumber(const Json& value);
/// As `asNumber`, without the fraction; nothing beyond the range in which amounts can safely be added up.
std::optional<std::int64_t> asInteger(const Json& value);
/// Why a peer's value is no amount of money, or empty if it is one. An amount is a whole number of minor units, from
/// 0 to 2^53 - 1: beyond that a double no longer holds every amount, and a text, a fraction or a sign is a server's
/// fault that no rounding could mend.
std::string_view moneyFault(const Json& value);
/// The amount, or nothing where `moneyFault` gives the reason.
std::optional<Money> asMoney(const Json& value);
/// False for null, false, 0 and ""; true for all else.
bool isTrueLike(const Json& value);

inline SharedJson share(Json value) {
    return std::make_shared<const Json>(std::move(value));
}

} // namespace korvane::core
