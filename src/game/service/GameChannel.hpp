#pragma once

#include "core/Injector.hpp"
#include "core/Record.hpp"
#include "net/service/Request.hpp"

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::net {
class DeviceModel;
class ISocketService;
class UserModel;
} // namespace korvane::net

namespace korvane::lobby {
class CreditModel;
}

namespace korvane::baseGame {
class IBaseGameStateModel;
}

namespace korvane::game {

class GameTokenModel;
class TargetCodeModel;
struct LogOutOnError;

/// A service that talks to the server inside a running game. It does so through the `GameChannel`.
class IBaseGameService {
public:
    virtual ~IBaseGameService() = default;
};

/// The commands that start a paid and a free round of one kind of game. A server may answer either request under
/// either command, so both answer both.
struct RoundCommands {
    std::string_view paid;
    std::string_view free;
};

/// The running game's line to the server, for both kinds of game. Its requests carry the three tokens.
///
/// A handler gets the whole reply, and only while the game that asked still runs. If it throws `BadReply`, the game
/// is torn down. So is it, inside the call, by any send that finds no connection. A round's reply that equals, whole,
/// the reply to one of the game's last rounds is a late copy, and is passed over. A round that the server refuses, with
/// an error `result` and no `data.response`, ends the game with the server's words, and gives a paid round's stake
/// back.
class GameChannel {
public:
    using Handler = net::ReplyListener::Handler;

    GameChannel(net::ISocketService& socket, const net::UserModel& user, const net::DeviceModel& device,
                const GameTokenModel& token, TargetCodeModel& testCodes, core::Logger& logger,
                core::CommandMap& commands, LogOutOnError& logOutOnError, lobby::CreditModel& credits,
                core::Lazy<baseGame::IBaseGameStateModel> state);

    /// Awaits no reply.
    void send(std::string_view cmd, core::Json data);
    /// A reply that is not awaited is applied if it comes, and may as well not: it is listened for only while the game
    /// that asked runs.
    void request(std::string_view cmd, core::Json data, Handler onReply, net::Awaited awaited = net::Awaited::Yes);
    /// Starts a round, with the queued test code. A refused session logs the player out, even after the game has ended.
    void requestRound(RoundCommands round, bool free, core::Json data, Handler onReply);

    /// Gives a handler the rules above, for a service that matches its reply itself. Needs a running game.
    Handler forRunningGame(Handler onReply);

private:
    bool logOutIfSessionLost(const core::Json& message);
    void endRefusedRound(const core::Json& reply, bool free);
    /// Whether the reply is one that a round of this game has had already; if not, it is kept.
    bool playedAlready(const core::Json& reply);

    net::ISocketService& _socket;
    const net::UserModel& _user;
    const net::DeviceModel& _device;
    const GameTokenModel& _token;
    TargetCodeModel& _testCodes;
    core::Logger& _logger;
    core::CommandMap& _commands;
    LogOutOnError& _logOutOnError;
    lobby::CreditModel& _credits;
    core::Lazy<baseGame::IBaseGameStateModel> _state;
    net::ReplyListener _round;
    /// The game token under which the last few rounds were played, and their replies as text, newest last.
    std::string _playedIn;
    std::deque<std::string> _played;
    std::map<std::string, net::ReplyListener> _replies;
};

} // namespace korvane::game
