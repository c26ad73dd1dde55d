#include "core/TypeName.hpp"

#include <boost/core/demangle.hpp>

namespace korvane::core {

std::string nameOf(std::type_index type) {
    const std::string full = boost::core::demangle(type.name());
    const auto separator = full.rfind("::", full.find('<'));
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

} // namespace korvane::core
