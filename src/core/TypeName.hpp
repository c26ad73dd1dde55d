#pragma once

#include <string>
#include <typeindex>

namespace korvane::core {

/// A class's name without its namespaces.
std::string nameOf(std::type_index type);

} // namespace korvane::core
