#pragma once

#include <nlohmann/json.hpp>

namespace korvane::content {

/// Keeps the order of keys, so that a variable can use the ones before it and outputs read like their sources.
using Json = nlohmann::ordered_json;

} // namespace korvane::content
