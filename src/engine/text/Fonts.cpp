/*
 * Finds fonts by name, first among the registered ones and then among the system's.
 */
#include "engine/text/Fonts.hpp"

#include "engine/text/SystemFonts.hpp"

namespace korvane::engine {

// Both are defined here because deleting `_system` needs the complete SystemFonts, which the
// header only declares.
Fonts::Fonts() = default;
Fonts::~Fonts() = default;

void Fonts::registerFont(std::string name, FontPtr font) {
    _registered[std::move(name)] = std::move(font);
}

void Fonts::unregisterFont(std::string_view name) {
    _registered.erase(std::string(name));
}

FontPtr Fonts::registered(std::string_view name) const {
    const auto found = _registered.find(name);
    return found == _registered.end() ? nullptr : found->second;
}

std::vector<std::string> Fonts::registeredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, font] : _registered)
        names.push_back(name);
    return names;
}

FontPtr Fonts::find(std::string_view name, bool bold) {
    // The name alone decides here: a registered font is returned whether or not bold is asked for.
    if (FontPtr font = registered(name))
        return font;
    if (!_system)
        _system = std::make_unique<SystemFonts>();
    return _system->find(name, bold);
}

} // namespace korvane::engine
