#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::fuzz {

/// Changes a few values in the lines that are JSON, and keeps them JSON: it drops them, makes them absurd, gives them
/// another kind, or swaps in another value of the same line. Flipped bytes would hardly ever get past the parser.
std::string mutateJsonLines(std::string_view input, std::uint64_t seed);

} // namespace korvane::fuzz
