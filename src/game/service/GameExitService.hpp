#pragma once

#include <string_view>

namespace korvane::game {

class GameChannel;

class IGameExitService {
public:
    virtual ~IGameExitService() = default;

    /// Tells the server that the running game, of that `lobby::GameType`, is left. Awaits no reply.
    virtual void exitGame(std::string_view gameType) = 0;
};

class GameExitService final : public IGameExitService {
public:
    explicit GameExitService(GameChannel& channel) : _channel(channel) {}

    void exitGame(std::string_view gameType) override;

private:
    GameChannel& _channel;
};

} // namespace korvane::game
