#include "game/service/GameChannel.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "core/CommandMap.hpp"
#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "game/command/Teardown.hpp"
#include "game/model/GameTokenModel.hpp"
#include "game/model/TargetCodeModel.hpp"
#include "game/model/vo/Reply.hpp"
#include "game/model/vo/Session.hpp"
#include "game/signal/SessionEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "net/service/SocketService.hpp"

#include <algorithm>

namespace korvane::game {
namespace {

constexpr std::string_view TIMEOUT_EXIT = "/timeout/exit";
constexpr int NOT_FOUND = 404;
constexpr std::string_view SESSION_TAKEN = "bad request, no game session found";
/// A copy of a reply comes late, but not many rounds late.
constexpr std::size_t ROUNDS_REMEMBERED = 8;

/// A refusal plays no round: it has an error `result` and nothing to play. One with a whole round is played as such.
bool isRefusal(const core::Json& reply) {
    const auto result = core::asInteger(core::at(reply, "result"));
    return result && *result != net::SocketResult::SUCCESS && !core::at(reply, "data.response").is_object();
}

} // namespace

GameChannel::GameChannel(net::ISocketService& socket, const net::UserModel& user, const net::DeviceModel& device,
                         const GameTokenModel& token, TargetCodeModel& testCodes, core::Logger& logger,
                         core::CommandMap& commands, LogOutOnError& logOutOnError, lobby::CreditModel& credits,
                         core::Lazy<baseGame::IBaseGameStateModel> state)
    : _socket(socket), _user(user), _device(device), _token(token), _testCodes(testCodes), _logger(logger),
      _commands(commands), _logOutOnError(logOutOnError), _credits(credits), _state(state), _round(socket) {}

void GameChannel::send(std::string_view cmd, core::Json data) {
    core::Json request = net::makeRequest(cmd, _user, _device, std::move(data));
    request["gameToken"] = net::tokenOrNull(_token.gameToken().value_or(""));
    _socket.sendToServer(request);
}

void GameChannel::request(std::string_view cmd, core::Json data, Handler onReply, net::Awaited awaited) {
    net::ReplyListener& listener = _replies.try_emplace(std::string(cmd), _socket).first->second;
    listener.await(cmd, forRunningGame(std::move(onReply)), awaited);
    // Its handler does nothing once the game has ended, and no bound ends a wait for it: so nothing would end it on a
    // connection that never brings it.
    if (awaited == net::Awaited::No)
        listener.endWith(_state->scope);
    send(cmd, std::move(data));
}

void GameChannel::requestRound(RoundCommands round, bool free, core::Json data, Handler onReply) {
    _round.awaitMatching(
        free ? round.free : round.paid,
        [this, round](const core::Json& message) {
            const std::string_view cmd = net::commandOf(message);
            return cmd == TIMEOUT_EXIT || ((cmd == round.paid || cmd == round.free) && !playedAlready(message));
        },
        [this, apply = forRunningGame([this, free, onReply = std::move(onReply)](const core::Json& reply) {
                   if (isRefusal(reply))
                       endRefusedRound(reply, free);
                   else
                       onReply(reply);
               })](const core::Json& message) {
            if (!logOutIfSessionLost(message))
                apply(message);
        });
    _testCodes.spendOn(data);
    send(free ? round.free : round.paid, std::move(data));
}

GameChannel::Handler GameChannel::forRunningGame(Handler onReply) {
    return _state->scope.guard([this, onReply = std::move(onReply)](const core::Json& reply) {
        try {
            onReply(reply);
        } catch (const BadReply& fault) {
            _commands.execute<AbortGameCommand>(AbortGameVO{
                .reason = fmt::format("The reply to {} cannot be applied: {}", net::commandOf(reply), fault.what())});
        }
    });
}

// Taken for the awaited round's, the copy would show an earlier round again, with its win and balance, and the real
// reply would be passed over. The id that a reply shows is no mark of a copy: a server may give a whole game one id.
// A real reply, though, differs from every earlier one at least in its balance or its draw.
bool GameChannel::playedAlready(const core::Json& reply) {
    std::string token = _token.gameToken().value_or("");
    if (_playedIn != token) {
        _playedIn = std::move(token);
        _played.clear();
    }
    std::string text = core::jsonText(reply);
    if (std::ranges::find(_played, text) != _played.end()) {
        _logger.warn("A reply to {} came again for a round played already, and is passed over", net::commandOf(reply));
        return true;
    }
    _played.push_back(std::move(text));
    if (_played.size() > ROUNDS_REMEMBERED)
        _played.pop_front();
    return false;
}

void GameChannel::endRefusedRound(const core::Json& reply, bool free) {
    if (!free)
        _credits.refundStake();
    const std::string description = core::asText(core::at(reply, "result_description")).value_or("");
    _commands.execute<AbortGameCommand>(AbortGameVO{
        .reason = fmt::format("The server refused the round of {} with result {}: {}", net::commandOf(reply),
                              core::jsonText(core::at(reply, "result")), description),
        .notice = lobby::LobbyMessageID::ROUND_REFUSED,
        .noticeText = description,
        .fault = false});
}

bool GameChannel::logOutIfSessionLost(const core::Json& message) {
    std::string_view messageID = lobby::LobbyMessageID::SPIN_TIMEOUT;
    if (net::commandOf(message) == TIMEOUT_EXIT)
        _logger.debug("|||||||||||||| SPIN TIMEOUT");
    else if (core::asInteger(core::at(message, "result")) != NOT_FOUND)
        return false;
    else if (core::asText(core::at(message, "result_description")) == SESSION_TAKEN)
        messageID = lobby::LobbyMessageID::OTHER_USER_LOG_IN;
    _logOutOnError.dispatch({std::string(messageID)});
    return true;
}

} // namespace korvane::game
