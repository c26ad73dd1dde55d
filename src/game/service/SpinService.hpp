#pragma once

#include "game/service/GameChannel.hpp"

namespace korvane::core {
class CommandMap;
}

namespace korvane::lobby {
class CreditModel;
}

namespace korvane::baseGame {
class IBaseGameStateModel;
}

namespace korvane::game {

class SlotReelsModel;
struct SpinResponseVO;

/// Reads a spin's or a free spin's reply for reels of that count. Throws `BadReply` for one that cannot be played.
SpinResponseVO readSpin(const core::Json& reply, std::size_t reelCount);

/// Asks the server for a spin, a moment after the call, and has the reply applied.
class ISpinService : public IBaseGameService {
public:
    /// Takes the stake from the balance as the request goes out, a frame later.
    virtual void spin() = 0;
    virtual void freeSpin() = 0;
};

class SpinService final : public ISpinService {
public:
    SpinService(GameChannel& channel, core::CommandMap& commands, lobby::CreditModel& credits,
                const SlotReelsModel& reels, core::Lazy<baseGame::IBaseGameStateModel> state)
        : _channel(channel), _commands(commands), _credits(credits), _reels(reels), _state(state) {}

    void spin() override { sendSoon(false); }
    void freeSpin() override { sendSoon(true); }

private:
    void sendSoon(bool free);
    core::Json stake() const;
    void apply(const core::Json& reply);

    GameChannel& _channel;
    core::CommandMap& _commands;
    lobby::CreditModel& _credits;
    const SlotReelsModel& _reels;
    core::Lazy<baseGame::IBaseGameStateModel> _state;
};

} // namespace korvane::game
