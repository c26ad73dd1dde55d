#pragma once

#include "engine/text/Font.hpp"

#include <map>
#include <string>
#include <string_view>

namespace korvane::engine {

/// The fonts installed on the system. Their glyphs are rasterised at the size at which they reach the screen.
class SystemFonts {
public:
    SystemFonts();

    /// The closest match. Throws if the system has no usable font.
    FontPtr find(std::string_view family, bool bold);

private:
    struct Libraries;
    class Face;

    std::shared_ptr<Libraries> _libraries;
    std::map<std::pair<std::string, bool>, FontPtr> _byFamily;
    std::map<std::pair<std::string, int>, FontPtr> _byFile;
};

} // namespace korvane::engine
