#pragma once

#include "core/Record.hpp"

namespace korvane::core {
class CommandMap;
class Injector;
class Logger;
} // namespace korvane::core

namespace korvane::lobby {
class CreditModel;
}

namespace korvane::game {
class FreeSpinModel;
class GameLocaleModel;
class GameTokenModel;
struct DestroyGameVO;
struct GameServerInitReceivedVO;
} // namespace korvane::game

namespace korvane::bingoGame {

class BingoConfigModel;
class BingoNumberModel;
class BingoNumberPayModel;
class IBingoCollectService;
class IBingoGameStateModel;

/// Takes the server's init or resume reply: the game is configured by it, or refused. Throws `BadReply`.
struct BingoGameServerInitReceivedCommand {
    const game::GameServerInitReceivedVO& received;
    IBingoGameStateModel& state;
    core::CommandMap& commands;
    core::Logger& logger;

    void execute() const;
};

/// Fills the models from that reply. Throws `BadReply`, having kept only the token that the exit request needs.
struct ConfigureBingoGameWithServerConfig {
    const game::GameServerInitReceivedVO& received;
    game::GameTokenModel& token;
    lobby::CreditModel& credits;
    BingoConfigModel& config;
    BingoNumberModel& numbers;
    BingoNumberPayModel& pays;
    game::FreeSpinModel& freeSpins;
    game::GameLocaleModel& locale;
    IBingoCollectService& collect;

    void execute() const;

private:
    void restoreRound(const core::Json& response) const;
    void restoreWin(const core::Json& response) const;
};

struct BingoExitClickedCommand {
    core::CommandMap& commands;

    void execute() const;
};

/// The number game's teardown. Only `DestroyGameCommand` runs it.
struct DestroyBingoGameCommand {
    const game::DestroyGameVO& request;
    core::Injector& injector;
    core::CommandMap& commands;
    BingoConfigModel& config;
    BingoNumberModel& numbers;
    BingoNumberPayModel& pays;
    lobby::CreditModel& credits;

    void execute() const;
};

} // namespace korvane::bingoGame
