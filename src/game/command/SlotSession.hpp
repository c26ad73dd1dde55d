#pragma once

#include "core/Record.hpp"

namespace korvane::core {
class CommandMap;
class Injector;
class TweenClock;
} // namespace korvane::core

namespace korvane::lobby {
class CreditModel;
}

namespace korvane::game {

class BonusModel;
class FreeSpinModel;
class GameLocaleModel;
class GameTokenModel;
class ISlotGameStateModel;
class PayLineModel;
class SlotConfigModel;
class SlotReelsModel;
class WinLineBoxManager;
struct DestroyGameVO;
struct GameServerInitReceivedVO;

/// Takes the server's init or resume reply: the game is configured by it, or refused. Throws `BadReply`.
struct SlotGameServerInitReceivedCommand {
    const GameServerInitReceivedVO& received;
    ISlotGameStateModel& state;
    core::CommandMap& commands;

    void execute() const;
};

/// Fills the models from that reply. Throws `BadReply`, having kept only the token that the exit request needs.
struct ConfigureSlotGameWithServerConfig {
    const GameServerInitReceivedVO& received;
    GameTokenModel& token;
    lobby::CreditModel& credits;
    SlotReelsModel& reels;
    SlotConfigModel& config;
    PayLineModel& payLines;
    FreeSpinModel& freeSpins;
    GameLocaleModel& locale;
    BonusModel& bonus;

    void execute() const;

private:
    void resume(const core::Json& interrupted) const;
};

/// The slot game's teardown. Only `DestroyGameCommand` runs it.
struct DestroySlotGameCommand {
    const DestroyGameVO& request;
    core::Injector& injector;
    core::CommandMap& commands;
    core::TweenClock& tweenClock;
    PayLineModel& payLines;
    SlotConfigModel& config;
    SlotReelsModel& reels;
    BonusModel& bonus;
    WinLineBoxManager& boxes;

    void execute() const;
};

} // namespace korvane::game
