#pragma once

#include "core/Record.hpp"

#include <stdexcept>
#include <string_view>

namespace korvane::game {

/// A reply that cannot be applied. It is thrown before any of the reply has been.
struct BadReply : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each gives the value at a dotted path, or throws `BadReply` naming the path.

const core::Json& requireObject(const core::Json& reply, std::string_view path);
const core::Json& requireList(const core::Json& reply, std::string_view path, std::size_t minimumSize = 0);
core::Money requireAmount(const core::Json& reply, std::string_view path);

} // namespace korvane::game
