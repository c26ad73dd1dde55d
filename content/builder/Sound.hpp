#pragma once

#include "content/builder/Json.hpp"
#include "content/builder/System.hpp"

namespace korvane::content {

/// Synthesises a recipe and has SoX add its effects and encode it, in the format of the file's extension.
void writeSound(const Json& recipe, const Path& file);

} // namespace korvane::content
