#pragma once

#include "core/JsonMapping.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

/// For the readers of both kinds of game's configuration file. Each function throws an error that names the key.
namespace korvane::game {

inline void requireKey(bool usable, std::string_view key) {
    if (!usable)
        throw std::runtime_error("The game's configuration has no usable \"" + std::string(key) + "\"");
}

template <class Block>
Block readBlock(const core::Json& file, std::string_view key) {
    Block block;
    requireKey(core::fill(block, core::at(file, key)), key);
    return block;
}

} // namespace korvane::game
