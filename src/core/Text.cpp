/*
 * Converts between UTF-8 and code points, and offers helpers for case, trimming, splitting and
 * replacing. Changing case decodes, maps each character and encodes again, while the other helpers
 * search the bytes directly. The views that trimmed and split return point into the caller's text,
 * which must outlive them.
 */
#include "core/Text.hpp"

#include <bit>

namespace korvane::core {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: none for ASCII, 2 to 4 for a longer sequence. A single
    // one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;

    // For "é", bytes C3 A9, the lead gives 3 and the loop 3 << 6 | 0x29, which is 0xE9.
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character: C3 41 gives
        // U+FFFD and "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses a longer form than needed, such as C0 80 for 0.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < least || character > 0x10FFFF || surrogate ? REPLACEMENT : character;
}

char32_t capitalOf(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷'))
        return c - (U'a' - U'A');
    // In Latin Extended-A each capital directly precedes its small letter.
    if ((c >= U'ā' && c <= U'į') || (c >= U'ĳ' && c <= U'ķ') || (c >= U'ŋ' && c <= U'ŷ'))
        return c % 2 == 1 ? c - 1 : c;
    // In these runs the small letters are the even ones: "ž", U+017E, becomes U+017D.
    if ((c >= U'ĺ' && c <= U'ň') || (c >= U'ź' && c <= U'ž'))
        return c % 2 == 0 ? c - 1 : c;
    return c;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte: 0xC0, 0xE0 or 0xF0. "€", U+20AC, becomes E2 82 AC.
        const unsigned lead = following == 0 ? 0 : 0xFF80U >> following;
        bytes += static_cast<char>(lead | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

std::string upperCase(std::string_view text) {
    std::u32string capitals;
    for (const char32_t character : decodeUtf8(text)) {
        // Handled here because capitalOf can return only one character.
        if (character == U'ß')
            capitals += U"SS";
        else
            capitals += capitalOf(character);
    }
    return encodeUtf8(capitals);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is a piece even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string replacedFirst(std::string_view text, std::string_view placeholder, std::string_view value) {
    std::string result(text);
    if (const auto place = text.find(placeholder); place != std::string_view::npos)
        result.replace(place, placeholder.size(), value);
    return result;
}

std::string replacedAll(std::string_view text, std::string_view placeholder, std::string_view value) {
    std::string result;
    // An empty placeholder would be found forever. The inserted value is not searched again, so
    // "a" to "aa" turns "aba" into "aabaa".
    while (!placeholder.empty() && contains(text, placeholder)) {
        const auto place = text.find(placeholder);
        result.append(text.substr(0, place)).append(value);
        text.remove_prefix(place + placeholder.size());
    }
    return result.append(text);
}

} // namespace korvane::core
