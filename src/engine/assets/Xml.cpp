/*
 * Copies a parsed document into a tree of plain `XmlElement` values and reads typed values from
 * their attributes. `parseXml` bounds the size before parsing and the depth while copying. The
 * look-ups return views and pointers into the tree, which hold only while it lives unchanged.
 */
#include "engine/assets/Xml.hpp"

#include "core/Text.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvane::engine {
namespace {

constexpr std::size_t MAX_BYTES = 8 << 20;
constexpr int MAX_DEPTH = 32;

// The root counts as depth 1, so 32 levels pass and the 33rd throws. The bound keeps the recursion
// from exhausting the stack.
XmlElement copyElement(const pugi::xml_node& node, int depth) {
    if (depth > MAX_DEPTH)
        throw AssetError(fmt::format("the XML is nested deeper than {} levels", MAX_DEPTH));
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(copyElement(child, depth + 1));
    return element;
}

} // namespace

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::optional<std::string_view> XmlElement::attribute(std::string_view key) const {
    for (const auto& [attributeKey, value] : attributes)
        if (attributeKey == key)
            return value;
    return std::nullopt;
}

std::optional<double> XmlElement::number(std::string_view key) const {
    const auto given = attribute(key);
    if (!given)
        return std::nullopt;
    // `from_chars` skips no leading space, hence the trimming.
    const std::string_view text = core::trimmed(*given);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text, so "12px" is refused. The comparison is negated to refuse NaN
    // too, which `from_chars` accepts and for which `<=` is false.
    if (error != std::errc{} || end != text.data() + text.size() || !(std::abs(value) <= LARGEST_NUMBER))
        throw AssetError(fmt::format("<{:.40}> has no usable number in {}=\"{:.40}\"", name, key, *given));
    return value;
}

bool XmlElement::flag(std::string_view key) const {
    const auto value = attribute(key);
    // A missing attribute equals neither text and gives false, as does "True".
    return value == "true" || value == "1";
}

const XmlElement& XmlElement::requiredChild(std::string_view childName) const {
    if (const XmlElement* found = child(childName))
        return *found;
    throw AssetError(fmt::format("<{:.40}> lacks the element <{}>", name, childName));
}

std::string_view XmlElement::requiredAttribute(std::string_view key) const {
    if (const auto value = attribute(key))
        return *value;
    throw AssetError(fmt::format("<{:.40}> lacks the attribute \"{}\"", name, key));
}

double XmlElement::requiredNumber(std::string_view key) const {
    // Throws for a missing attribute, so that the optional below holds a value whenever it is
    // read.
    requiredAttribute(key);
    return *number(key);
}

XmlElement parseXml(std::string_view text) {
    if (text.size() > MAX_BYTES)
        throw AssetError(fmt::format("the XML is larger than {} bytes", MAX_BYTES));
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw AssetError(fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    // An empty document has already failed above, since pugixml reports a missing root as an
    // error.
    return copyElement(document.document_element(), 1);
}

} // namespace korvane::engine
