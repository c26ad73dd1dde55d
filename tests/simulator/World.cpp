#include "simulator/World.hpp"

#include "core/Frame.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/signal/Events.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/service/Request.hpp"
#include "net/service/SocketService.hpp"
#include "simulator/Samples.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

namespace korvane::test::simulator {

namespace {

/// What a message says of money, or why it is a refusal.
std::string gistOf(const Json& message) {
    std::string gist;
    for (const std::string_view path :
         {"result_description", "balance", "data.transactionId", "data.currentBalance", "data.resumable.gameId",
          "data.creditChanged", "data.response.creditsObject", "data.response.freeSpin"}) {
        if (const Json& value = core::at(message, path); !value.is_null())
            gist += core::jsonText(value) + " ";
    }
    return gist;
}

} // namespace

std::string DamagedPack::how() const {
    std::string how;
    for (const PackDamage& damage : damages)
        how += (how.empty() ? "" : " and ") + damage.how;
    return how;
}

std::optional<int> DamagedPack::batch(const std::string& configuration) const {
    std::optional<int> first;
    for (const PackDamage& damage : damages) {
        if (damage.picture.empty() || configuration.find('"' + damage.picture + '"') != std::string::npos)
            first = std::min(first.value_or(damage.batch), damage.batch);
    }
    return first;
}

std::string World::packConfiguration(const std::string& game) const {
    std::ifstream in(packFolder(game) / "config" / (game + ".json"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

World::World(std::uint64_t seed) : Harness(seed), chance(~seed) {
    // The player can buy credit, and log in through the social network.
    useStandIns = true;
    journal.foreign.insert(dataFolder.path().string());
    // Over TLS, so that the server can hold a handshake while the reachability checks, which are plain, get through.
    configureLobby([](Json& config) { config["secure"] = true; });
    listenToTraffic();
}

void World::listenToTraffic() {
    server.requested.add(_scope, [this](const Json& request) {
        if (const auto cmd = net::commandOf(request); cmd != "/log") {
            const Json& names = core::at(request, "data.gameId").is_null() ? core::at(request, "data.transactionId")
                                                                           : core::at(request, "data.gameId");
            journal.note(fmt::format("sent {}", cmd), core::asText(names).value_or(""));
            _stirred = true;
            // The server answers each request as it reads it, so the reply to come is this one's.
            _answering = request;
        }
    });
    server.replying.add(_scope, [this](const Json& message) {
        const std::string_view cmd = net::commandOf(message);
        // A server may give a whole game one round id: some games' do.
        if (cmd.ends_with("game/init") || cmd.ends_with("game/resume")) {
            const bool one = chance.oneIn(3);
            server.sandbox().giveOneRoundIdPerGame(one);
            if (one)
                journal.note("server gives the game's rounds one id");
        }
        journal.note("received", fmt::format("{} {}", cmd, gistOf(message)));
        const bool bringsBalance = playsARound(message) || (cmd == "/credit/changed" &&
                                                            core::asMoney(core::at(message, "data.currentBalance")));
        if (_lostReply && (cmd == _lostReply->cmd || (!_lostReply->awaited && bringsBalance)))
            forgetLostReply();
        _stirred = true;
    });
}

void World::dropNextReply(const std::string& cmd) {
    // After its bound the client ends the connection within a frame or two.
    constexpr double CUT_AFTER_BOUND = 2;
    const auto lose = [this, cmd, bound = get<lobby::LobbyModel>().serverConfig.replyTimeout + CUT_AFTER_BOUND] {
        // The client waits for none of these: a share's and an invitation's deposit, the scores, the gamble's end.
        const bool reward =
            cmd == "/deposit-social" &&
            core::asText(core::at(_answering, "data.socialDepositType")).value_or("") != "inAppPurchase";
        const bool awaited = !reward && cmd != "/scores-social" && cmd != "/slotgame/bonus/timeout";
        _lostReply = LostReply{
            .cmd = cmd, .until = awaited ? now() + bound : std::numeric_limits<double>::infinity(), .awaited = awaited};
    };
    // From the request on, since the client's bound runs from there. A reply that a lost connection took first leaves
    // the fault for the next reply of its kind, on a later connection, and the bound runs anew from that one.
    lose();
    server.alterNextReply(cmd, [lose](Json& reply) {
        reply = nullptr;
        lose();
    });
}

bool World::awaitsLostReply() const {
    return _lostReply && now() < _lostReply->until;
}

bool World::serverChangedWithin(ServerChange change, double seconds) const {
    const auto changed = _serverChanged.find(change);
    return changed != _serverChanged.end() && now() - changed->second <= seconds;
}

void World::forgetLostReply() {
    _lostReply.reset();
}

void World::relaunch() {
    noteServerChange(ServerChange::Session);
    quit();
    forgetLostReply();
    _minimised = false;
    _calmSince = now();
    launch();
    listenToClient();
    launched.dispatch();
}

void World::listenToClient() {
    get<lobby::ShowNotification>().add(_scope, [this](const lobby::ShowNotificationVO& box) {
        // An operator's login shows the device's id, which the system chose.
        if (const std::string& id = get<net::DeviceModel>().deviceID; !id.empty())
            journal.foreign.insert(id);
        journal.note(box.display ? "box" : "box hidden", fmt::format("{} {}", box.name, Json(box.message).dump()));
    });
    get<lobby::SocketServiceConnected>().add(_scope, [this] { journal.note("connected"); }, {1});
    // Such a report of a loss ends an open connection with no `SocketDisconnected`, and only this step says why.
    get<lobby::NetworkStatusChanged>().add(_scope,
                                           [this](const net::NetworkStatusChangedVO& status) {
                                               journal.note("network reported",
                                                            status.active ? "reachable" : "unreachable");
                                           },
                                           {1});
    get<lobby::SocketDisconnected>().add(_scope,
                                         [this] {
                                             ++_connectionsLost;
                                             // The server may close a game that a lost connection had open.
                                             noteServerChange(ServerChange::Session);
                                             journal.note("disconnected");
                                             forgetLostReply();
                                         },
                                         {1});
}

void World::setMinimised(bool minimised) {
    if (std::exchange(_minimised, minimised) == minimised)
        return;
    if (minimised)
        window().minimise();
    else
        window().restore();
}

void World::after(double seconds, std::function<void()> action) {
    _actions.emplace(now() + seconds, std::move(action));
}

void World::flushActions() {
    runActionsDueBy(std::numeric_limits<double>::infinity());
}

void World::runActionsDueBy(double time) {
    // After a finding the world halts, even if the actions would go on scheduling each other.
    while (!_actions.empty() && _actions.begin()->first <= time && !journal.finding()) {
        _actions.extract(_actions.begin()).mapped()();
        _busy = true;
    }
}

void World::pass(double seconds, const Condition& done) {
    const double until = now() + seconds;
    do {
        runFrame(nextFrameLength(until));
        runActionsDueBy(now());
        if (journal.finding())
            throw Halt();
    } while (now() < until && !(done && done()));
}

double World::nextFrameLength(double until) {
    if (_stall > 0)
        return std::exchange(_stall, 0);
    if (_busy || window().hasEvents() || server.hasTraffic() || store.hasTraffic())
        return frameTime;
    const double wakeUp = _actions.empty() ? until : std::min(until, _actions.begin()->first);
    const double longest = wakeUp - now();
    return std::max(frameTime, std::min(longest, client().timeUntilDue().value_or(longest)));
}

void World::runFrame(double seconds) {
    _busy = false;
    journal.now += seconds;
    journal.count("frame");
    // The client runs a frame's clocks before it reads the window's events, a touch, a key or the window coming back,
    // so what they set going only begins at the frame's end: that frame counts no calm.
    const bool takesInput = window().hasEvents();
    step(seconds);
    server.requests.clear();
    store.requests.clear();

    noteChange(_screen, screen(), "screen");
    noteChange(_state, gameState(), "state");
    // A message read in this frame reaches its listeners in the next one.
    const bool inFlight = server.holding() || server.hasTraffic() || !inbox.empty() || !get<core::NextFrame>().empty();
    if (_stirred || inFlight || takesInput || _minimised || !get<net::ISocketService>().connected())
        _calmSince = now();
    frameEnded.dispatch();
    if (std::exchange(_stirred, false))
        stirred.dispatch();
}

void World::noteChange(std::string& last, std::string current, std::string_view kind) {
    if (current == last)
        return;
    last = std::move(current);
    journal.note(kind, last);
    _stirred = true;
}

} // namespace korvane::test::simulator
