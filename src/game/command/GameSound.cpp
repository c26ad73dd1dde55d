/*
 * A toggle named as the background flips that one setting and returns; otherwise the volume
 * decides, zero meaning off, and the lobby's model and the sound service receive the same answer.
 */
#include "game/command/GameSound.hpp"

#include "game/model/vo/Sound.hpp"
#include "game/model/vo/Vocabulary.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/service/SoundService.hpp"

namespace korvane::game {

void GameSoundChangedCommand::execute() const {
    if (toggleName == SoundButtonType::BACKGROUND)
        return sounds.setBackgroundSoundEnable(!sounds.backgroundSoundEnable());

    gameManager.soundActive = setting.volume != 0;
    if (gameManager.soundActive)
        sounds.enableSounds();
    else
        sounds.disableSounds();
}

} // namespace korvane::game
