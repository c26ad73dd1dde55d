#pragma once

#include "core/JsonMapping.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

/// For the readers of both kinds of game's configuration file. Each function throws an error that names the key.
///
/// A screen is built from every value of these blocks, so they are read strictly, throwing `core::MistypedValue`: a
/// value of the wrong kind would otherwise draw the screen from a default that nobody meant.
namespace korvane::game {

inline void requireKey(bool usable, std::string_view key) {
    if (!usable)
        throw std::runtime_error("The game's configuration has no usable \"" + std::string(key) + "\"");
}

/// The value at the dotted `key` of the file, or its defaults where the file has none.
template <class T>
T readKey(const core::Json& file, std::string_view key) {
    return core::fromJsonStrictly<T>(core::at(file, key), key);
}

/// As `readKey`, of a block that the file must have.
template <class Block>
Block readBlock(const core::Json& file, std::string_view key) {
    requireKey(core::at(file, key).is_object(), key);
    return readKey<Block>(file, key);
}

} // namespace korvane::game
