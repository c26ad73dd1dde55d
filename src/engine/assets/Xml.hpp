#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane::engine {

/// A file that is not what its kind demands. The text says what is wrong with it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One element of a parsed XML file. The formats read here keep all their data in attributes, so text is dropped.
struct XmlElement {
    /// No size, position or count in these formats comes near this, so larger numbers are refused.
    static constexpr double LARGEST_NUMBER = 1e7;

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    std::optional<std::string_view> attribute(std::string_view key) const;
    /// Nothing for a missing attribute. Throws `AssetError` for one that is no number or beyond `LARGEST_NUMBER`.
    std::optional<double> number(std::string_view key) const;
    /// Whether the attribute is "true" or "1".
    bool flag(std::string_view key) const;

    /// Like the look-ups above, but what is missing throws an `AssetError` that names it.
    const XmlElement& requiredChild(std::string_view childName) const;
    std::string_view requiredAttribute(std::string_view key) const;
    double requiredNumber(std::string_view key) const;
};

/// The root element. Throws `AssetError` for malformed, oversized or too deeply nested text; expands no entities.
XmlElement parseXml(std::string_view text);

} // namespace korvane::engine
