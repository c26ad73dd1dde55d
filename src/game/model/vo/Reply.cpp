/*
 * Checks the fields of a server reply as they are read, so that a handler works with values of the
 * expected kind or stops with `BadReply`. Objects and lists are handed back by reference, without
 * a copy, and are for use while the reply lives.
 */
#include "game/model/vo/Reply.hpp"

#include "core/Json.hpp"

#include <fmt/core.h>

namespace korvane::game {
namespace {

void require(bool usable, std::string_view path) {
    if (!usable)
        throw BadReply("it has no usable \"" + std::string(path) + "\"");
}

} // namespace

const core::Json& requireObject(const core::Json& reply, std::string_view path) {
    const core::Json& value = core::at(reply, path);
    require(value.is_object(), path);
    return value;
}

const core::Json& requireList(const core::Json& reply, std::string_view path, std::size_t minimumSize) {
    const core::Json& value = core::at(reply, path);
    // With `minimumSize` 2, a list of one item throws; with the default 0, an empty list passes.
    require(value.is_array() && value.size() >= minimumSize, path);
    return value;
}

core::Money requireAmount(const core::Json& reply, std::string_view path) {
    const core::Json& value = core::at(reply, path);
    if (const auto amount = core::asMoney(value))
        return *amount;
    throw BadReply(fmt::format("its \"{}\" is no amount of money: {}", path, core::moneyFault(value)));
}

std::int64_t requireWholeNumber(const core::Json& reply, std::string_view path) {
    const auto number = core::asInteger(core::at(reply, path));
    require(number.has_value(), path);
    return *number;
}

} // namespace korvane::game
