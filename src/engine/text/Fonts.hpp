#pragma once

#include "engine/text/Font.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::engine {

class SystemFonts;

/// The fonts of one client: the registered bitmap fonts and, behind them, those of the system.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// Replaces a font of the same name.
    void registerFont(std::string name, FontPtr font);
    /// Texts that already use the font keep it.
    void unregisterFont(std::string_view name);
    /// Null for a name that is not registered.
    FontPtr registered(std::string_view name) const;
    /// Sorted.
    std::vector<std::string> registeredNames() const;

    /// The registered font of that name, or else the system's closest match. Throws only if the system has no font.
    FontPtr find(std::string_view name, bool bold = false);

private:
    std::map<std::string, FontPtr, std::less<>> _registered;
    /// Made on first need, since reading the system's font configuration would slow the start.
    std::unique_ptr<SystemFonts> _system;
};

} // namespace korvane::engine
