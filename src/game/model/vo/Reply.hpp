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
/// A balance or a win: see `core::asMoney`.
core::Money requireAmount(const core::Json& reply, std::string_view path);
/// A setting, such as a bet's limit, that may also come as a numeric text.
std::int64_t requireWholeNumber(const core::Json& reply, std::string_view path);

} // namespace korvane::game
