#pragma once

#include "core/Record.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {
struct Sound;
}

namespace korvane::lobby {

struct SoundType {
    /// Never plays twice at once.
    static constexpr std::string_view SOUND = "sound";
    /// Plays once, and may overlap.
    static constexpr std::string_view FX = "fx";
    /// Loops without end, in place of all other sounds that are not effects.
    static constexpr std::string_view BACKGROUND = "background";
    /// Plays nothing: only its kill list counts.
    static constexpr std::string_view KILL = "kill";
};

/// A sound, and the actions that play it.
struct SoundVO {
    std::string name;
    std::string type; // a SoundType
    std::string action;
    std::vector<std::string> actions; // read only when `action` is empty
    double delay = 0;                 // seconds
    int loops = 0;                    // -1: without end
    /// What to stop first: "fx", "sound", "background", "all" or a sound's name.
    std::vector<std::string> kill;
    /// Null when no asset bears the name.
    std::shared_ptr<const platform::Sound> sound;
};
BOOST_DESCRIBE_STRUCT(SoundVO, (), (name, type, action, actions, delay, loops, kill))

/// What to stop when an action runs, before any of its sounds.
struct SoundKillVO {
    std::string action;
    std::vector<std::string> kill;
};
BOOST_DESCRIBE_STRUCT(SoundKillVO, (), (action, kill))

/// Runs `action` when the property of an event's value compares as asked.
struct SoundTestVO {
    std::string action;
    std::string prop;
    core::SharedJson value; // without one, the property itself names the action
    std::string eval;       // "!=", ">=", ">", or empty for equality
};
BOOST_DESCRIBE_STRUCT(SoundTestVO, (), (action, prop, value, eval))

/// Binds an event to an action or, with `vo`, to tests of the value that it carries.
struct SoundBindingVO {
    std::string signal; // "com.korvane.lobby.signal::GameChosen"
    std::string action;
    std::string vo;
    std::vector<SoundTestVO> actions;
    bool disabled = false;
};
BOOST_DESCRIBE_STRUCT(SoundBindingVO, (), (signal, action, vo, actions, disabled))

/// The sound configuration file of the lobby or of a game.
struct SoundConfigVO {
    std::vector<SoundVO> sounds;
    std::vector<SoundKillVO> kills;
    std::vector<SoundBindingVO> actions;
};
BOOST_DESCRIBE_STRUCT(SoundConfigVO, (), (sounds, kills, actions))

} // namespace korvane::lobby
