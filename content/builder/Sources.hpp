#pragma once

#include "content/builder/Expression.hpp"
#include "content/builder/System.hpp"

namespace korvane::content {

/// Where the sources of one manifest are found: in its own folder, else from the root of the content.
struct Sources {
    Path folder;
    Path root;

    std::string read(const std::string& name) const {
        for (const Path& base : {folder, root})
            if (std::filesystem::is_regular_file(base / name))
                return readFile(base / name);
        fail("no such file in {} or {}", folder.string(), root.string());
    }
};

/// Includes nested deeper than this are taken for a circle.
inline constexpr int DEEPEST_INCLUDE = 16;

/// The JSON template "file" or "file#key" with its directives and expressions carried out.
Json expandJson(const Sources& sources, const std::string& name, const Variables& variables);

/// The SVG template with its directives and expressions carried out: a document that needs no other file.
std::string expandSvg(const Sources& sources, const std::string& name, const Variables& variables);

} // namespace korvane::content
