/*
 * Opens or resumes a slot or bingo game on the server and raises the matching signal with the
 * reply's data. A request stores its handler in _onReply and goes to the socket, but onWritten
 * counts it and starts the wait only once the socket reports the command as written. The reply
 * that brings the count to zero is taken for the latest request written, and announce chooses the
 * signal by the command in that reply.
 */
#include "game/service/GameInitService.hpp"

#include "bingoGame/signal/SharedEvents.hpp"
#include "core/Json.hpp"
#include "game/model/vo/Session.hpp"
#include "game/service/GameChannel.hpp"
#include "game/signal/SessionEvents.hpp"
#include "lobby/model/vo/LobbyConfig.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/SocketService.hpp"

namespace korvane::game {
namespace {

constexpr std::string_view SLOT_INIT = "/slotgame/init";
constexpr std::string_view SLOT_RESUME = "/slotgame/resume";
constexpr std::string_view BINGO_INIT = "/bingogame/init";
constexpr std::string_view BINGO_RESUME = "/bingogame/resume";

bool opensSlotGame(std::string_view cmd) {
    return cmd == SLOT_INIT || cmd == SLOT_RESUME;
}

bool opensGame(std::string_view cmd) {
    return opensSlotGame(cmd) || cmd == BINGO_INIT || cmd == BINGO_RESUME;
}

} // namespace

GameInitService::GameInitService(net::ISocketService& socket, GameChannel& channel, const net::UserModel& user,
                                 const net::DeviceModel& device, SlotGameServerInitReceived& slotReceived,
                                 bingoGame::BingoGameServerInitReceived& bingoReceived)
    : _socket(socket), _channel(channel), _user(user), _device(device), _slotReceived(slotReceived),
      _bingoReceived(bingoReceived), _reply(socket) {
    socket.written.add(_scope, this, &GameInitService::onWritten);
    // The wait itself ends with the connection; the requests counted on it will have no reply.
    socket.connectionEnded.add(_scope, [this] { _repliesDue = 0; });
}

void GameInitService::setupGame(const lobby::LobbyGameConfigVO& game) {
    // A type other than BINGO_GAME is opened as a slot game.
    request(game.type == lobby::GameType::BINGO_GAME ? BINGO_INIT : SLOT_INIT, game);
}

void GameInitService::resumeGame(const lobby::LobbyGameConfigVO& game) {
    request(game.type == lobby::GameType::BINGO_GAME ? BINGO_RESUME : SLOT_RESUME, game);
}

void GameInitService::request(std::string_view cmd, const lobby::LobbyGameConfigVO& game) {
    // Stored before the send, so the handler is in place whenever the write is reported. It
    // replaces the handler of an earlier request.
    _onReply = _channel.forRunningGame([this](const core::Json& reply) { announce(reply); });
    _socket.sendToServer(net::makeRequest(cmd, _user, _device, {{"gameId", game.name}}));
}

/// A request that the socket held goes out at the next connection, for a game that has ended by then, and maybe after
/// the next game's own: only what reaches the wire is counted.
void GameInitService::onWritten(const std::string& cmd) {
    if (!opensGame(cmd))
        return;
    // With two requests written the count is 2: the first opening reply lowers it to 1 and is
    // passed over, the second lowers it to 0 and is accepted. A message with another command fails
    // opensGame first and leaves the count as it is.
    ++_repliesDue;
    _reply.awaitMatching(
        cmd, [this](const core::Json& message) { return opensGame(net::commandOf(message)) && --_repliesDue == 0; },
        [this](const core::Json& reply) {
            // Emptied before the call, so that a request made from inside the handler can store
            // its own without having it wiped afterwards.
            if (_onReply)
                std::exchange(_onReply, nullptr)(reply);
        });
}

void GameInitService::announce(const core::Json& reply) {
    const GameServerInitReceivedVO received{core::share(core::at(reply, "data"))};
    if (opensSlotGame(net::commandOf(reply)))
        _slotReceived.dispatch(received);
    else
        _bingoReceived.dispatch(received);
}

} // namespace korvane::game
