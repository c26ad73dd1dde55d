#pragma once

#include "content/builder/Json.hpp"
#include "content/builder/System.hpp"

namespace korvane::content {

/// Writes the page `<stem>.png` and the BMFont XML `<stem>.fnt` of a font that is named like the files.
void writeBitmapFont(const Json& style, const Path& stem);

} // namespace korvane::content
