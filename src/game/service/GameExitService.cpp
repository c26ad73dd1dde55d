/*
 * Picks the exit command by game type: any type but `SLOT_GAME` is sent as a bingo game's exit.
 */
#include "game/service/GameExitService.hpp"

#include "core/Json.hpp"
#include "game/service/GameChannel.hpp"
#include "lobby/model/vo/Vocabulary.hpp"

namespace korvane::game {

void GameExitService::exitGame(std::string_view gameType) {
    _channel.send(gameType == lobby::GameType::SLOT_GAME ? "/slotgame/exit" : "/bingogame/exit", {{"force", false}});
}

} // namespace korvane::game
