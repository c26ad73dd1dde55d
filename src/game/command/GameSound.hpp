#pragma once

#include <string>

namespace korvane::lobby {
class GameManagerModel;
class IGameSoundService;
} // namespace korvane::lobby

namespace korvane::game {

struct SoundTransform;

/// Applies a game screen's sound toggle. The switch for all sounds outlives the game; the background's does not.
struct GameSoundChangedCommand {
    const SoundTransform& setting;
    const std::string& toggleName;
    lobby::IGameSoundService& sounds;
    lobby::GameManagerModel& gameManager;

    void execute() const;
};

} // namespace korvane::game
