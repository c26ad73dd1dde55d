/*
 * Demangles a type's name and cuts off its namespaces and one trailing "*".
 */
#include "core/TypeName.hpp"

#include <boost/core/demangle.hpp>

namespace korvane::core {

std::string nameOf(std::type_index type) {
    std::string full = boost::core::demangle(type.name());
    if (full.ends_with('*'))
        full.pop_back();
    // The search starts at "<", so "a::B<c::D>" gives "B<c::D>".
    const auto separator = full.rfind("::", full.find('<'));
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

} // namespace korvane::core
