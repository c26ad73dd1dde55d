#pragma once

#include "core/Record.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::fuzz {

/// Changes a few values in the lines that are JSON, and keeps them JSON: it drops them, makes them absurd, gives them
/// another kind, or swaps in another value of the same line. Flipped bytes would hardly ever get past the parser.
std::string mutateJsonLines(std::string_view input, std::uint64_t seed);

/// The document of a line that the last mutation wrote, as parsing the line would give it, held until the next
/// mutation; null for another line. Whoever borrows it leaves it as it was.
core::Json* writtenDocument(std::string_view line);

} // namespace korvane::fuzz
