#pragma once

#include "core/Record.hpp"

#include <string_view>

namespace korvane::game {

/// The entries of a kill list that stop a whole group. Any other entry names one sound.
struct KillType {
    static constexpr std::string_view FX = "fx";
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view ALL = "all";
    static constexpr std::string_view BACKGROUND = "background";
};

/// The setting of a sound toggle.
struct SoundTransform {
    double volume = 1; // 0 is off
};
BOOST_DESCRIBE_STRUCT(SoundTransform, (), (volume))

} // namespace korvane::game
