#pragma once

#include "game/service/GameChannel.hpp"

namespace korvane::lobby {
class CreditModel;
}

namespace korvane::bingoGame {

class BingoNumberModel;
struct DrawResponseVO;

/// Reads a draw's reply. Throws `BadReply` for one that cannot be played.
DrawResponseVO readDraw(const core::Json& reply);

/// Asks the server for a draw, and has the reply applied. A reply that cannot be applied ends the game.
class IBingoStartGameService : public game::IBaseGameService {
public:
    /// The caller has taken the stake from the balance.
    virtual void startGame() = 0;
    virtual void freeSpin() = 0;
};

class BingoStartGameService final : public IBingoStartGameService {
public:
    BingoStartGameService(game::GameChannel& channel, core::CommandMap& commands, const lobby::CreditModel& credits,
                          const BingoNumberModel& numbers)
        : _channel(channel), _commands(commands), _credits(credits), _numbers(numbers) {}

    void startGame() override { request(false); }
    void freeSpin() override { request(true); }

private:
    void request(bool free);

    game::GameChannel& _channel;
    core::CommandMap& _commands;
    const lobby::CreditModel& _credits;
    const BingoNumberModel& _numbers;
};

class IBingoCollectService : public game::IBaseGameService {
public:
    /// Tells the server that the open win is taken into the balance. Awaits no reply.
    virtual void collectGame() = 0;
};

class BingoCollectService final : public IBingoCollectService {
public:
    explicit BingoCollectService(game::GameChannel& channel) : _channel(channel) {}

    void collectGame() override;

private:
    game::GameChannel& _channel;
};

} // namespace korvane::bingoGame
