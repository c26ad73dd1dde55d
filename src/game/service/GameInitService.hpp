#pragma once

#include "core/Scope.hpp"
#include "net/service/Request.hpp"

#include <string>
#include <string_view>

namespace korvane::net {
class DeviceModel;
class ISocketService;
class UserModel;
} // namespace korvane::net

namespace korvane::lobby {
struct LobbyGameConfigVO;
} // namespace korvane::lobby

namespace korvane::bingoGame {
struct BingoGameServerInitReceived;
}

namespace korvane::game {

class GameChannel;
struct SlotGameServerInitReceived;

/// Opens a game of either kind on the server. The game's state model must be bound by then.
class IGameInitService {
public:
    virtual ~IGameInitService() = default;

    virtual void setupGame(const lobby::LobbyGameConfigVO& game) = 0;
    /// For a game that the server holds as interrupted.
    virtual void resumeGame(const lobby::LobbyGameConfigVO& game) = 0;
};

class GameInitService final : public IGameInitService {
public:
    GameInitService(net::ISocketService& socket, GameChannel& channel, const net::UserModel& user,
                    const net::DeviceModel& device, SlotGameServerInitReceived& slotReceived,
                    bingoGame::BingoGameServerInitReceived& bingoReceived);

    void setupGame(const lobby::LobbyGameConfigVO& game) override;
    void resumeGame(const lobby::LobbyGameConfigVO& game) override;

private:
    void request(std::string_view cmd, const lobby::LobbyGameConfigVO& game);
    void onWritten(const std::string& cmd);
    void announce(const core::Json& reply);

    net::ISocketService& _socket;
    GameChannel& _channel;
    const net::UserModel& _user;
    const net::DeviceModel& _device;
    SlotGameServerInitReceived& _slotReceived;
    bingoGame::BingoGameServerInitReceived& _bingoReceived;
    net::ReplyListener _reply;
    /// A reply does not name its game, but replies keep their order: of the requests on the wire, all but the last
    /// are for games already left.
    int _repliesDue = 0;
    /// For the game that asked last, which may have ended since.
    net::ReplyListener::Handler _onReply;
    core::Scope _scope;
};

} // namespace korvane::game
