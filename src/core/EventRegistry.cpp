/*
 * Turns field values into text or numbers and compares them for data files, and looks up the
 * events that carry them.
 */
#include "core/EventRegistry.hpp"

#include "core/Json.hpp"
#include "core/Number.hpp"

namespace korvane::core {
namespace {

// Empty text counts as 0. Null has no number, which is what keeps it from equalling 0 or false.
std::optional<double> numberOf(const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return text->empty() ? 0 : parseNumber(*text);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? 1 : 0;
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    return std::nullopt;
}

} // namespace

FieldValue fieldValueOf(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    // Null, arrays and objects all end as the null value.
    return {};
}

std::string textOf(const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&value))
        return shortestText(*number);
    return "null";
}

std::partial_ordering compareLoosely(const FieldValue& a, const FieldValue& b) {
    // Values of one kind compare as they are: the text "10" comes before the text "9", while "10"
    // against the number 9 goes by number and is greater. Null against another kind is unordered,
    // so it is neither equal, less nor greater.
    if (a.index() == b.index())
        return a <=> b;
    const auto left = numberOf(a);
    const auto right = numberOf(b);
    return left && right ? *left <=> *right : std::partial_ordering::unordered;
}

std::size_t EventRegistry::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [name, event] : _events)
        count += event.listenerCount();
    return count;
}

const NamedEvent* EventRegistry::find(std::string_view qualifiedName) const {
    const auto found = _events.find(qualifiedName);
    // The pointer stays good while more events are added, since a map does not move its elements.
    return found == _events.end() ? nullptr : &found->second;
}

} // namespace korvane::core
