#include "simulator/Faults.hpp"

#include "core/Json.hpp"
#include "game/signal/CreditEvents.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/vo/LobbyScreenName.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "platform/standIn/StandIns.hpp"
#include "simulator/Samples.hpp"
#include "social/service/SocialService.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace korvane::test::simulator {

namespace {

// In seconds.
constexpr double SHORTEST = 0.02;
constexpr double LONGEST_DELAY = 10;
constexpr double LONGEST_OUTAGE = 20;
constexpr double LONGEST_FRAME = 5;
constexpr double LONGEST_ABSENCE = 70;
/// Longer than the client waits for a reply.
constexpr double LONGEST_SILENCE = 60;
/// An ambush comes this soon after what set it off.
constexpr double AMBUSH_DELAYS[] = {0, 0, 0, 0.01, 0.03, 0.05, 0.1, 0.2};

constexpr std::string_view SWITCHES[] = {"canLogin", "canPlayGame", "canPlayGamble", "canEnterStore"};
constexpr std::string_view PUSHES[] = {"/credit/changed", "/emergency/action", "/casino/disable",
                                       "/user/action",    "/message",          "/timeout/exit"};
constexpr std::string_view DEPOSIT = "/deposit-social";
/// Every request whose reply the client waits for, however rarely it is sent.
constexpr std::string_view AWAITED[] = {"/device",
                                        "/login",
                                        "/login-guest",
                                        "/login-facebook",
                                        "/hello",
                                        "/reconnect",
                                        "/pin",
                                        "/scores-social",
                                        DEPOSIT,
                                        "/slotgame/init",
                                        "/slotgame/resume",
                                        "/bingogame/init",
                                        "/bingogame/resume",
                                        "/slotgame/spin",
                                        "/slotgame/freespin",
                                        "/bingogame/start",
                                        "/bingogame/freestart",
                                        "/slotgame/bonus/init",
                                        "/slotgame/bonus/select",
                                        "/slotgame/bonus/half",
                                        "/slotgame/bonus/collect"};
/// A game's round ids are compared within the game, from its entry or resumption on.
constexpr std::string_view GAME_ENTRIES[] = {"/slotgame/init", "/slotgame/resume", "/bingogame/init",
                                             "/bingogame/resume"};

bool playsOrGambles(const Json& request) {
    const std::string_view cmd = net::commandOf(request);
    return playsARound(request) || cmd.starts_with("/slotgame/bonus/") || cmd == "/bingogame/collect";
}

std::string readFile(const platform::Path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const platform::Path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// The descriptors of the pack's atlases, beside their pictures.
std::vector<platform::Path> atlasDescriptors(const platform::Path& pictures) {
    std::vector<platform::Path> found;
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
        const platform::Path& path = entry.path();
        if (path.extension() == ".xml" && std::filesystem::exists(platform::Path(path).replace_extension(".png")))
            found.push_back(path);
    }
    std::ranges::sort(found);
    return found;
}

} // namespace

void damagePack(World& world, const std::string& game, int kind) {
    const platform::Path folder = world.packFolder(game);
    const platform::Path pictures = folder / "assets/1";
    const platform::Path config = folder / "config" / (game + ".json");
    const auto alterLayers = [&config](const std::function<void(Json&)>& alter) {
        Json file = core::parseJson(readFile(config));
        alter(file["ui"]["layers"]);
        writeFile(config, file.dump());
    };
    // A pack damaged before may have lost its only atlas's descriptor already.
    if (kind == 1 && atlasDescriptors(pictures).empty())
        kind = 0;
    DamagedPack damage;
    switch (kind) {
    case 0: {
        const platform::Path picture = pictures / "normalBackground.jpg";
        std::filesystem::resize_file(picture, std::filesystem::file_size(picture) / 2);
        damage = {.how = "a picture cut short", .batch = 2};
        break;
    }
    case 1: {
        const std::vector<platform::Path> descriptors = atlasDescriptors(pictures);
        const platform::Path& descriptor = descriptors.at(world.chance.below(static_cast<int>(descriptors.size())));
        std::filesystem::remove(descriptor);
        damage = {.how = fmt::format("no {}", descriptor.filename().string()), .batch = 2};
        break;
    }
    case 2:
        alterLayers([](Json& layers) { layers = Json{{"layers", "not a list"}}; });
        damage = {.how = "layers that are not a list"};
        break;
    case 3:
        alterLayers([](Json& layers) { layers = Json::array(); });
        damage = {.how = "no layers"};
        break;
    case 4:
        alterLayers([](Json& layers) {
            // An earlier damage may have left the layers something other than a list of records.
            if (!layers.is_array())
                return;
            Json kept = Json::array();
            for (const Json& layer : layers)
                if (!layer.is_object() || !isOneOf(layer.value("name", ""), Layers::EXIT))
                    kept.push_back(layer);
            layers = kept;
        });
        damage = {.how = "no exit button"};
        break;
    default:
        std::filesystem::remove_all(folder / "locale");
        damage = {.how = "no texts"};
    }
    world.journal.note("fault: pack damaged", fmt::format("{}: {}", game, damage.how));
    const auto [earlier, first] = world.damagedPacks.try_emplace(game, damage);
    if (!first)
        earlier->second = {.how = earlier->second.how + " and " + damage.how,
                           .batch = std::min(earlier->second.batch, damage.batch)};
}

Faults::Faults(World& world) : _world(world), _chance(world.chance) {
    world.launched.add(_connections, [this] {
        _world.get<game::BalanceTweenStarted>().add(_connections, this, &Faults::onCount);
        _world.get<lobby::GameDownloadConfirmed>().add(_connections, this, &Faults::onDownload);
    });
    world.server.requested.add(_connections, this, &Faults::onRequest);
    world.server.replying.add(_connections, this, &Faults::onMessage);
}

void Faults::start(double meanInterval) {
    _meanInterval = meanInterval;
    _storming = true;
    _world.stirred.add(_storm, this, &Faults::ambush);
    scheduleNext();
}

void Faults::stop() {
    _storm.clear();
    _ambushing = _storming = _creditWaits = _restartAfterDeposit = _dropsNextReply = _unnamed = _repeatsOldRound =
        false;
    if (const auto cmd = std::exchange(_replyToDrop, std::nullopt))
        _world.server.alterReplies(*cmd, nullptr);
    if (_world.running())
        _world.standIns().billing.nextAnswers.clear();
    _world.flushActions();
}

void Faults::scheduleNext() {
    _world.after(_chance.between(0, 2 * _meanInterval), _storm.guard([this] {
        if (_chance.oneIn(2))
            strike();
        else
            _ambushing = true;
        scheduleNext();
    }));
}

void Faults::ambush() {
    // Not at the first thing that happens, or the later steps of an exchange would be spared.
    if (!_ambushing || !_chance.oneIn(3))
        return;
    _ambushing = false;
    _world.after(_chance.among(AMBUSH_DELAYS), _storm.guard([this] { strike(); }));
}

void Faults::strike() {
    struct Kind {
        int weight;
        void (Faults::*begin)();
    };
    constexpr Kind KINDS[] = {
        {40, &Faults::delayReplies},      {15, &Faults::delayRequests},     {15, &Faults::splitReplies},
        {5, &Faults::cutConnection},      {4, &Faults::loseReply},          {3, &Faults::loseRequest},
        {2, &Faults::stopServer},         {2, &Faults::goOffline},          {3, &Faults::delayStore},
        {2, &Faults::failDownload},       {40, &Faults::changeCredit},      {5, &Faults::turnSwitchOff},
        {5, &Faults::repeatSwitch},       {1, &Faults::disableCasino},      {1, &Faults::disableGame},
        {2, &Faults::forceLogout},        {6, &Faults::sendMessage},        {3, &Faults::timeOut},
        {30, &Faults::stretchFrame},      {15, &Faults::minimise},          {1, &Faults::restartClient},
        {15, &Faults::lieInWaitToCredit}, {5, &Faults::repeatPushes},       {2, &Faults::fillDisk},
        {4, &Faults::dropNextReply},      {2, &Faults::fallSilent},         {2, &Faults::damagePack},
        {3, &Faults::loseStoreAnswer},    {2, &Faults::nameNoTransactions}, {2, &Faults::leaveAttemptsUnanswered},
        {4, &Faults::repeatOldRound},     {2, &Faults::refuseRewards},
    };
    (this->*_chance.weighted(KINDS).begin)();
}

void Faults::lasting(std::string_view name, double longest, std::function<void()> end) {
    const double seconds = _chance.span(SHORTEST, longest);
    _world.journal.note(fmt::format("fault: {}", name), fmt::format("for {:.2f} s", seconds));
    _world.after(seconds, std::move(end));
}

void Faults::delayReplies() {
    _world.server.holdReplies();
    lasting("replies delayed", LONGEST_DELAY, [this] { _world.server.releaseReplies(); });
}

void Faults::delayRequests() {
    _world.server.holdRequests();
    lasting("requests delayed", LONGEST_DELAY, [this] { _world.server.releaseRequests(); });
}

void Faults::splitReplies() {
    constexpr double MOST_BYTES = 500;
    TestServer& server = _world.server;
    server.readSize = static_cast<std::size_t>(_chance.span(1, MOST_BYTES));
    server.bytesPerFrame = static_cast<std::size_t>(_chance.span(1, MOST_BYTES));
    lasting("replies split", LONGEST_OUTAGE, [&server] { server.readSize = server.bytesPerFrame = 0; });
}

void Faults::cutConnection() {
    _world.journal.note("fault: connection cut");
    _world.server.dropConnection();
}

void Faults::loseReply() {
    _world.server.holdReplies();
    lasting("replies lost", LONGEST_DELAY, [this] { _world.server.dropConnection(); });
}

void Faults::loseRequest() {
    _world.server.holdRequests();
    lasting("requests lost", LONGEST_DELAY, [this] { _world.server.dropConnection(); });
}

void Faults::dropNextReply() {
    _dropsNextReply = true;
    _dropsReplyTo = _chance.oneIn(3) ? std::string() : std::string(_chance.among(AWAITED));
}

void Faults::loseStoreAnswer() {
    using Operation = platform::StandInBilling::Operation;
    using Fate = platform::StandInBilling::Fate;
    if (!_world.running())
        return;
    const Operation operation = _chance.oneIn(2) ? Operation::List : Operation::Consume;
    const std::string_view name = operation == Operation::List ? "listing" : "consumption";
    auto& billing = _world.standIns().billing;
    if (_chance.oneIn(2)) {
        _world.journal.note("fault: the store never answers the next call", name);
        billing.nextAnswers[operation] = Fate::Lost;
        return;
    }
    // A consumption may also be carried out late, on whatever the store then holds of its product.
    const bool runsLate = operation == Operation::Consume && _chance.oneIn(2);
    billing.nextAnswers[operation] = runsLate ? Fate::RunLate : Fate::Late;
    lasting(fmt::format("the store {} the next {} late", runsLate ? "runs" : "answers", name), LONGEST_ABSENCE, [this] {
        if (_world.running())
            _world.standIns().billing.sendLateAnswers();
    });
}

void Faults::nameNoTransactions() {
    _unnamed = true;
    // Only for a while: a later fault may take the alteration's place, and ending it leaves that one alone.
    _world.server.alterReplies(std::string(DEPOSIT), [this](Json& reply) {
        if (const auto data = reply.find("data"); _unnamed && data != reply.end() && data->is_object())
            data->erase("transactionId");
    });
    lasting("deposit replies name no transaction", LONGEST_ABSENCE, [this] { _unnamed = false; });
}

void Faults::refuseRewards() {
    if (!_world.running() || !_world.get<lobby::LobbyStateModel>().playerLoggedIn)
        return;
    _world.journal.note("fault: rewards sent twice, the second refused");
    auto& social = _world.get<social::SocialService>();
    const core::Instant date = _world.wallClock.time;
    for (int twice = 0; twice < 2; ++twice) {
        social.postOnWallCreditUpdate(date);
        social.inviteFriendsCreditUpdate(date);
    }
}

void Faults::fallSilent() {
    _world.server.holdRequests();
    _world.server.holdReplies();
    lasting("server silent", LONGEST_SILENCE, [this] {
        _world.server.releaseRequests();
        _world.server.releaseReplies();
    });
}

void Faults::stopServer() {
    _world.server.stop();
    lasting("server stopped", LONGEST_OUTAGE, [this] { _world.server.start(); });
}

void Faults::leaveAttemptsUnanswered() {
    using Unanswered = TestServer::Unanswered;
    TestServer& server = _world.server;
    const bool handshakes = _chance.oneIn(2);
    server.unanswered = handshakes ? Unanswered::Handshakes : Unanswered::Connects;
    lasting(handshakes ? "handshakes held" : "connects dropped", LONGEST_OUTAGE,
            [&server] { server.unanswered = Unanswered::None; });
    if (_chance.oneIn(2))
        cutConnection();
}

void Faults::goOffline() {
    _world.server.setOnline(false);
    lasting("offline", LONGEST_OUTAGE, [this] { _world.server.setOnline(true); });
    if (_chance.oneIn(2))
        cutConnection();
}

void Faults::delayStore() {
    _world.store.hold();
    lasting("store delayed", LONGEST_ABSENCE, [this] { _world.store.release(); });
}

void Faults::failDownload() {
    const std::string pack = StorePath::pack(std::string(_chance.among(GAMES)));
    _world.store.remove(pack);
    lasting("pack missing", LONGEST_ABSENCE, [this, pack] { _world.store.restore(pack); });
}

void Faults::changeCredit() {
    constexpr double LARGEST_DEPOSIT = 500'000;
    constexpr int SMALL_CHANGE = 400;
    TestServer& server = _world.server;
    if (server.sandbox().lastPlayer().empty())
        return;
    const core::Money amount = _chance.oneIn(6) ? _chance.below(SMALL_CHANGE) - server.balance()
                                                : static_cast<core::Money>(_chance.span(1, LARGEST_DEPOSIT));
    _world.journal.note("fault: credit changed", std::to_string(amount));
    if (amount < 0)
        _world.noteServerChange(ServerChange::Ledger);
    server.credit(amount);
}

void Faults::lieInWaitToCredit() {
    _creditWaits = true;
}

void Faults::creditNow() {
    _creditWaits = false;
    changeCredit();
}

void Faults::repeatPushes() {
    _world.server.repeats = [](const Json& message) { return isOneOf(net::commandOf(message), PUSHES); };
    lasting("pushes repeated", LONGEST_OUTAGE, [this] { _world.server.repeats = nullptr; });
}

void Faults::repeatOldRound() {
    _repeatsOldRound = true;
}

void Faults::fillDisk() {
    const platform::Path client = _world.files.storageRoot();
    const platform::Path store = client / "standInBilling.json";
    _world.files.beforeChange = [client, store](const platform::Path& path) {
        // The store keeps its purchases out of the client's reach.
        if (path.string().starts_with(client.string()) && path != store)
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "Cannot write");
    };
    _world.diskFull = true;
    lasting("disk full", LONGEST_ABSENCE, [this] {
        _world.files.beforeChange = [](const platform::Path&) {};
        _world.diskFull = false;
    });
}

void Faults::damagePack() {
    const std::string game(_chance.among(GAMES));
    const bool inUse = _world.currentScreen() == lobby::LobbyScreenName::GAME ||
                       _world.get<lobby::GameListModel>().isGameDownloadInProgress();
    if (!inUse && std::filesystem::exists(_world.packFolder(game)))
        simulator::damagePack(_world, game, _chance.below(PACK_DAMAGES));
}

void Faults::onRequest(const Json& request) {
    if (!_storming)
        return;
    const std::string cmd(net::commandOf(request));
    if (cmd == DEPOSIT && !_chance.oneIn(3))
        meddleWithDeposit();
    if (_dropsNextReply && cmd != "/log" && (_dropsReplyTo.empty() || cmd == _dropsReplyTo)) {
        _dropsNextReply = false;
        _world.journal.note("fault: reply never comes", cmd);
        _replyToDrop = cmd;
        _world.dropNextReply(cmd);
    }
    if (_repeatsOldRound && playsARound(request) && !_rounds.empty()) {
        _repeatsOldRound = false;
        const Json& copy = _chance.among(_rounds);
        _world.journal.note("fault: an old round's reply comes again", net::commandOf(copy));
        _world.server.precedeNext(cmd, copy);
    }
    if (_creditWaits && playsOrGambles(request)) {
        _creditWaits = false;
        _world.after(_chance.among(AMBUSH_DELAYS), _storm.guard([this] { creditNow(); }));
    }
}

void Faults::onMessage(const Json& message) {
    constexpr std::size_t ROUNDS_KEPT = 4;
    if (isOneOf(net::commandOf(message), GAME_ENTRIES))
        _rounds.clear();
    if (playsARound(message)) {
        _rounds.push_back(message);
        if (_rounds.size() > ROUNDS_KEPT)
            _rounds.pop_front();
    }
    constexpr std::size_t DEPOSITS_KEPT = 4;
    if (net::commandOf(message) == DEPOSIT && core::has(message, "data.transactionId")) {
        _depositReplies.push_back(message);
        if (_depositReplies.size() > DEPOSITS_KEPT)
            _depositReplies.pop_front();
    }
    if (!_restartAfterDeposit || net::commandOf(message) != DEPOSIT)
        return;
    _restartAfterDeposit = false;
    // Read a frame after it arrives, the reply confirms the purchase; the store is asked to let it go a few later.
    const int frames = _chance.below(5);
    _world.after(frames * _world.frameTime, _storm.guard([this] {
        _world.journal.note("fault: client restarted after a deposit's reply");
        _world.relaunch();
    }));
}

void Faults::onCount() {
    constexpr double LONGEST_COUNT = 1.5;
    if (_storming && std::exchange(_creditWaits, false))
        _world.after(_chance.span(SHORTEST, LONGEST_COUNT), _storm.guard([this] { creditNow(); }));
}

void Faults::onDownload() {
    constexpr double LONGEST_UNPACKING = 3;
    if (_storming && _chance.oneIn(2))
        _world.after(_chance.span(SHORTEST, LONGEST_UNPACKING), _storm.guard([this] { fillDisk(); }));
}

void Faults::meddleWithDeposit() {
    switch (_chance.below(7)) {
    case 0:
        loseReply();
        break;
    case 1:
        delayReplies();
        break;
    case 2:
        _world.journal.note("fault: deposit's reply repeated");
        _world.server.repeatNext(std::string(DEPOSIT));
        break;
    case 3:
        _world.after(_chance.among(AMBUSH_DELAYS), _storm.guard([this] { cutConnection(); }));
        break;
    case 4:
        // The deposit or its reply is lost with the run, which ends before the purchase is let go.
        if (_chance.oneIn(2))
            _world.server.holdReplies();
        else
            _world.server.holdRequests();
        _world.after(_chance.among(AMBUSH_DELAYS), _storm.guard([this] {
            _world.journal.note("fault: client restarted with a deposit unanswered");
            _world.server.dropConnection();
            _world.relaunch();
        }));
        break;
    case 5:
        if (!_depositReplies.empty()) {
            _world.journal.note("fault: an earlier deposit's reply comes again");
            _world.server.precedeNext(std::string(DEPOSIT), _chance.among(_depositReplies));
        }
        break;
    default:
        _restartAfterDeposit = true;
    }
}

void Faults::turnSwitchOff() {
    const std::string_view name = _chance.among(SWITCHES);
    if (name == "canPlayGame" || name == "canEnterStore")
        _world.noteServerChange(ServerChange::Play);
    _world.server.sandbox().changeSwitch(name, false);
    lasting(fmt::format("{} off", name), LONGEST_OUTAGE,
            [this, name] { _world.server.sandbox().changeSwitch(name, true); });
}

void Faults::repeatSwitch() {
    const std::string_view name = _chance.among(SWITCHES);
    _world.journal.note("fault: switch pushed as on", name);
    _world.server.sandbox().changeSwitch(name, true);
}

void Faults::disableCasino() {
    _world.noteServerChange(ServerChange::Play);
    _world.server.sandbox().closeCasino();
    lasting("casino disabled", LONGEST_OUTAGE, [this] { _world.server.sandbox().changeSwitch("canEnterStore", true); });
}

void Faults::disableGame() {
    const std::string game(_chance.among(GAMES));
    _world.noteServerChange(ServerChange::Play);
    _world.server.sandbox().setGameEnabled(game, false);
    lasting("game disabled", LONGEST_ABSENCE, [this, game] { _world.server.sandbox().setGameEnabled(game, true); });
}

void Faults::forceLogout() {
    _world.journal.note("fault: logout forced");
    _world.noteServerChange(ServerChange::Session);
    _world.server.push("/user/action", {{"forceLogout", true}});
}

void Faults::sendMessage() {
    _world.journal.note("fault: message");
    const Json one{{"title", "News"}, {"message", "The house greets you."}};
    const Json entry{{"data", one}};
    _world.server.push("/message", _chance.oneIn(2) ? one : Json{{"messages", Json::array({entry, entry})}});
}

void Faults::timeOut() {
    _world.journal.note("fault: time-out");
    _world.noteServerChange(ServerChange::Session);
    _world.server.push("/timeout/exit");
}

void Faults::stretchFrame() {
    const double seconds = _chance.span(2 * _world.frameTime, LONGEST_FRAME);
    _world.journal.note("fault: long frame", fmt::format("of {:.2f} s", seconds));
    _world.stretchNextFrame(seconds);
}

void Faults::minimise() {
    _world.setMinimised(true);
    lasting("minimised", LONGEST_ABSENCE, [this] { _world.setMinimised(false); });
}

void Faults::restartClient() {
    // It makes the watch for growth begin anew, so it is kept rarer than a weight can say.
    if (!_chance.oneIn(4))
        return;
    _world.journal.note("fault: client restarted");
    _world.relaunch();
}

} // namespace korvane::test::simulator
