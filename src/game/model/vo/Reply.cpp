#include "game/model/vo/Reply.hpp"

#include "core/Json.hpp"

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
    require(value.is_array() && value.size() >= minimumSize, path);
    return value;
}

core::Money requireAmount(const core::Json& reply, std::string_view path) {
    const auto amount = core::asInteger(core::at(reply, path));
    require(amount.has_value(), path);
    return *amount;
}

} // namespace korvane::game
