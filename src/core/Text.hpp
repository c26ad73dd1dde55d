#pragma once

#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text, whatever the C locale.
namespace korvane::core {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Covers the Latin alphabets, German and Croatian among them; "ß" becomes "SS".
std::string upperCase(std::string_view text);

std::string_view trimmed(std::string_view text);
std::vector<std::string_view> split(std::string_view text, char separator);
std::string replacedFirst(std::string_view text, std::string_view placeholder, std::string_view value);
std::string replacedAll(std::string_view text, std::string_view placeholder, std::string_view value);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace korvane::core
