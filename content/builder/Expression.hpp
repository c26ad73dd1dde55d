#pragma once

#include "content/builder/Json.hpp"

#include <string>
#include <string_view>

namespace korvane::content {

/// The variables of one level of a template; a name that it lacks is looked up in the levels around it.
struct Variables {
    const Variables* outer = nullptr;
    Json values = Json::object();

    const Json* find(const std::string& name) const;
};

/// Replaces each `{{expression}}` of a text. A text that is one expression gives its value, of whatever type.
Json substitute(std::string_view text, const Variables& variables);

/// A value as it is written into a text: a text without quotes, a number with at most four decimals.
std::string toText(const Json& value);

/// False, null, 0, "" and empty lists are false.
bool isTrue(const Json& value);

/// The number, flag or list that a text spells, else the text.
Json guessValue(const std::string& text);

} // namespace korvane::content
