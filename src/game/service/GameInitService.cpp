#include "game/service/GameInitService.hpp"

#include "bingoGame/signal/SharedEvents.hpp"
#include "core/Json.hpp"
#include "game/model/vo/Session.hpp"
#include "game/service/GameChannel.hpp"
#include "game/signal/SessionEvents.hpp"
#include "lobby/model/vo/LobbyConfig.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/SocketService.hpp"

namespace korvane::game {
namespace {

constexpr std::string_view SLOT_INIT = "/slotgame/init";
constexpr std::string_view SLOT_RESUME = "/slotgame/resume";
constexpr std::string_view BINGO_INIT = "/bingogame/init";
constexpr std::string_view BINGO_RESUME = "/bingogame/resume";

bool opensSlotGame(const core::Json& message) {
    return net::commandOf(message) == SLOT_INIT || net::commandOf(message) == SLOT_RESUME;
}

bool opensBingoGame(const core::Json& message) {
    return net::commandOf(message) == BINGO_INIT || net::commandOf(message) == BINGO_RESUME;
}

} // namespace

GameInitService::GameInitService(net::ISocketService& socket, GameChannel& channel, const net::UserModel& user,
                                 const net::DeviceModel& device, lobby::SocketServiceConnected& connected,
                                 SlotGameServerInitReceived& slotReceived,
                                 bingoGame::BingoGameServerInitReceived& bingoReceived)
    : _socket(socket), _channel(channel), _user(user), _device(device), _slotReceived(slotReceived),
      _bingoReceived(bingoReceived), _reply(socket) {
    // A new connection owes nothing that was asked on an earlier one.
    connected.add(_scope, [this] { _reply.cancel(); });
}

void GameInitService::setupGame(const lobby::LobbyGameConfigVO& game) {
    request(game.type == lobby::GameType::BINGO_GAME ? BINGO_INIT : SLOT_INIT, game);
}

void GameInitService::resumeGame(const lobby::LobbyGameConfigVO& game) {
    request(game.type == lobby::GameType::BINGO_GAME ? BINGO_RESUME : SLOT_RESUME, game);
}

void GameInitService::request(std::string_view cmd, const lobby::LobbyGameConfigVO& game) {
    _repliesDue = _reply.waiting() ? _repliesDue + 1 : 1;
    _reply.awaitMatching(
        [this](const core::Json& message) {
            return (opensSlotGame(message) || opensBingoGame(message)) && --_repliesDue == 0;
        },
        _channel.forRunningGame([this](const core::Json& reply) { announce(reply); }));
    _socket.sendToServer(net::makeRequest(cmd, _user, _device, {{"gameId", game.name}}));
}

void GameInitService::announce(const core::Json& reply) {
    const GameServerInitReceivedVO received{core::share(core::at(reply, "data"))};
    if (opensSlotGame(reply))
        _slotReceived.dispatch(received);
    else
        _bingoReceived.dispatch(received);
}

} // namespace korvane::game
