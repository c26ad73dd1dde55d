/*
 * Runs a whole client frame by frame under simulated time. `launch` builds a session out of the
 * harness's own members, so the inbox, the files, the server and the store outlive a client and
 * serve the next one. In `step`, time passes and the server and the store take their turn before
 * the client's frame; the waiting methods repeat steps until a condition holds. Logging in and
 * entering a game dispatch lobby events and then wait for the screen or state that follows.
 * Whatever reaches into the client goes through `session`, which throws while none runs.
 */
#include "support/Harness.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "engine/Engine.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyScreenManagerModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/signal/Events.hpp"
#include "net/model/DeviceModel.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/standIn/StandIns.hpp"
#include "platform/storage/DefaultsStore.hpp"
#include "platform/storage/SharedObjects.hpp"
#include "platform/storage/Unzip.hpp"
#include "platform/system/DesktopSystem.hpp"

#include <fmt/format.h>

#include <thread>

namespace korvane::test {

namespace {

using lobby::LobbyScreenName;
using lobby::NotificationName;

// At 60 frames a second these make 0.2 s of simulated time.
constexpr int SETTLING_FRAMES = 12;

platform::Path installRoot() {
    return sandbox::shareFolder().parent_path() / "brannock";
}

} // namespace

/// What lives from one launch of the client to its end.
struct Harness::Session {
    explicit Session(Harness& harness)
        : window(harness.screenSize),
          system(window, [&harness](const std::string& url) { harness.openedUrls.push_back(url); }),
          client(assembleDevice(harness), harness.logger, harness.wallClock, harness.settings) {
        client.drawing = false;
    }

    platform::Device assembleDevice(Harness& harness) {
        platform::INetwork& network = harness.realNetwork ? *harness.realNetwork : harness.server;
        platform::IHttp& http = harness.realHttp ? *harness.realHttp : harness.store;
        platform::Device device{window, harness.inbox, harness.workers, network, http, harness.files, mixer, system};
        if (harness.useStandIns) {
            standIns.emplace(harness.inbox, harness.files, harness.logger, harness.wallClock,
                             harness.settings.config.folderIndexUrl);
            standIns->plugInto(device);
        }
        return device;
    }

    platform::OffscreenWindow window;
    platform::SilentMixer mixer;
    platform::DesktopSystem system;
    std::optional<platform::StandIns> standIns;
    app::Client client;
};

// `dataFolder` has to be declared before `files`, which asks for its path here. The server reads
// `wallClock` anew at each call of `now`, so it follows the simulated time instead of keeping the
// time of construction.
Harness::Harness(std::uint64_t seed, unsigned workerThreads)
    : workers(inbox, workerThreads), files(installRoot(), dataFolder.path()),
      server(inbox, {.seed = seed, .now = [this] { return wallClock.time; }}) {
    settings.seed = seed;
    // The list spans launches: neither `quit` nor `restart` empties it.
    logger.logged.add(_scope, [this](const core::LogLine& line) {
        if (line.level >= core::LogLevel::Warn)
            warnings.push_back(line.message);
    });
}

// `_notice`, `_recordings` and `_scope` are declared after `_session`, so they would be destroyed
// before it. Quitting here ends the client while its listeners and what they write to still exist.
Harness::~Harness() {
    quit();
}

void Harness::configureLobby(const Alteration& alteration) {
    store.alter(StorePath::LOBBY_CONFIG, [&](Json& file) { alteration(file["config"]); });
}

void Harness::storeDefault(std::string_view key, std::string_view text) {
    platform::SharedObjects objects(files, logger);
    platform::DefaultsStore(objects).setString(key, text);
}

platform::Path Harness::packFolder(const std::string& gameId) const {
    return files.storageRoot() / "assets/game" / gameId;
}

// Looks only at whether the folder exists. A pack that `alterPack` has changed therefore keeps its
// changes when `enterGame` installs it again.
void Harness::installPack(const std::string& gameId) {
    if (files.exists(packFolder(gameId)))
        return;
    // Workers of its own, so that the client's results wait for their frame.
    platform::Inbox ownInbox(logger);
    platform::Workers ownWorkers(ownInbox, 0);
    platform::Unzipper unzipper(files, ownWorkers);
    core::Scope unpacking;
    std::string failure;
    // The target is the folder above the pack's, so the archive must bring the pack's folder
    // itself: "quillora.zip" goes to "assets/game" and has to contain "quillora".
    unzipper.unpack(
        unpacking, store.assets.folder / "zip-games" / (gameId + ".zip"), packFolder(gameId).parent_path(),
        {.onComplete = [] {}, .onError = [&](const std::string& error, std::error_code) { failure = error; }});
    // The callbacks write to the local `failure`, so the work must be over before it is read and
    // before this method returns.
    ownWorkers.finishAll();
    if (!failure.empty())
        throw std::runtime_error(fmt::format("Cannot install {}: {}", gameId, failure));
    // Has to be asked, since `get` throws while no client runs.
    if (running())
        get<lobby::GameListModel>().downloadFinished(gameId);
}

void Harness::alterPack(const std::string& gameId, const std::string& file, const Alteration& alteration) {
    installPack(gameId);
    Json json = core::parseJson(files.read(packFolder(gameId) / file));
    alteration(json);
    files.writeScratch(packFolder(gameId) / file, core::jsonText(json));
}

void Harness::launch() {
    if (running())
        return;
    // The session must be stored before the step, which reaches the client through it. The step in
    // turn must precede the listener below, because the first frame does the mapping that `get`
    // relies on.
    _session = std::make_unique<Session>(*this);
    step();
    // Closing a box of whatever name clears the notice. Showing one that is neither MESSAGE nor
    // LOADING leaves the notice as it was.
    get<lobby::ShowNotification>().add(_scope, [this](const lobby::ShowNotificationVO& box) {
        if (!box.display)
            _notice.clear();
        else if (box.name == NotificationName::MESSAGE || box.name == NotificationName::LOADING)
            _notice = box.message;
    });
}

// Costs no frame if the client already runs and has its token, so the methods below can call it
// freely.
void Harness::start() {
    launch();
    runUntil([this] { return !get<net::DeviceModel>().deviceToken().empty(); });
}

void Harness::quit() {
    _session.reset();
    _notice.clear();
}

void Harness::restart() {
    quit();
    start();
}

void Harness::logInAsGuest() {
    start();
    get<lobby::GuestLoginRequested>().dispatch();
    waitForMenu();
}

void Harness::logIn(const std::string& username, const std::string& password) {
    start();
    get<lobby::LoginRequested>().dispatch({.username = username, .password = password});
    waitForMenu();
}

// GAME counts as well, so a login that leads straight into a game ends the wait too.
void Harness::waitForMenu() {
    runUntil([this] { return screen() == LobbyScreenName::GAME_MENU || screen() == LobbyScreenName::GAME; });
    settle();
}

// Installing comes first, so that a client launched here finds the pack in place. One that already
// runs is told by `installPack`.
void Harness::enterGame(const std::string& gameId) {
    installPack(gameId);
    start();
    if (!get<lobby::LobbyStateModel>().playerLoggedIn)
        logInAsGuest();
    get<lobby::GameChosen>().dispatch({.game = gameId});
    runUntil(stateIs(std::string(baseGame::BaseGameState::GAME_IDLE)));
    settle();
}

void Harness::spinWithItsReplyHeld(double seconds) {
    server.sandbox().forceRound({.outcome = "loss"});
    // Must come before the tap, which itself runs two frames, one for the press and one for the
    // release. The reply could otherwise arrive within them.
    server.holdReplies();
    tap("buttonStart");
    runUntil([this] { return !server.requestsOf("/slotgame/spin").empty(); });
    run(seconds);
    server.releaseReplies();
}

void Harness::step(double seconds) {
    const std::chrono::duration<double> duration(seconds);
    // Real replies need real time to arrive, so the frame sleeps for its own length. If results
    // already wait in the inbox, they are handled without delay.
    if ((realNetwork || realHttp) && inbox.empty())
        std::this_thread::sleep_for(duration);
    exchange(seconds);
    client().frame(seconds);
}

void Harness::exchange(double seconds) {
    // Each step is rounded to whole milliseconds by itself. A frame of 16.67 ms moves the wall
    // clock by 17, so 60 frames come to 1.02 s here and to 1 s for the client.
    wallClock.time += std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
    server.exchange();
    store.exchange();
}

void Harness::run(double seconds) {
    // Rounds to the nearest count of frames, so that a quotient such as 11.9999 still gives 12.
    // Less than half a frame runs none, which is what `tapAt` relies on for a tap that is not
    // held.
    for (auto frames = std::lround(seconds / FRAME); frames > 0; --frames)
        step();
}

void Harness::settle() {
    run(SETTLING_FRAMES * FRAME);
}

// The condition is checked before the first step, so one that already holds costs no frame.
// Patience is in simulated seconds: 60 allow about 3600 frames. The defaults of `file` and `line`
// are taken where the call is written, so the error names that place.
void Harness::runUntil(const Condition& condition, double patience, const char* file, int line) {
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited > patience)
            throw std::runtime_error(fmt::format("{}:{}: waited {} s in vain. {}", file, line, patience, situation()));
        step();
    }
}

Harness::Session& Harness::session() {
    if (!_session)
        throw std::logic_error("The client is not running: call launch() or start() first");
    return *_session;
}

app::Client& Harness::client() {
    return session().client;
}

engine::Engine& Harness::engine() {
    return get<engine::Engine>();
}

platform::OffscreenWindow& Harness::window() {
    return session().window;
}

platform::StandIns& Harness::standIns() {
    return session().standIns.value();
}

std::string Harness::screen() {
    return get<lobby::LobbyScreenManagerModel>().currentScreen();
}

std::string Harness::gameState() {
    const auto state = client().injector().lazy<baseGame::IBaseGameStateModel>();
    return state ? state->state() : "";
}

std::string Harness::lobbyText(std::string_view id) {
    return get<lobby::LobbyLocaleModel>().getMessage(id);
}

core::Money Harness::shownBalance() {
    return screen() == LobbyScreenName::GAME ? get<lobby::CreditModel>().balance()
                                             : get<lobby::LobbyBalanceModel>().balance();
}

// This condition and those below keep their own copy of the text but only a pointer to the
// harness, which they must not outlive. They look afresh at each call.
Condition Harness::screenIs(std::string name) {
    return [this, name = std::move(name)] { return screen() == name; };
}

Condition Harness::stateIs(std::string state) {
    return [this, state = std::move(state)] { return gameState() == state; };
}

Condition Harness::noticeIs(std::string text) {
    return [this, text = std::move(text)] { return notice() == text; };
}

Condition Harness::shows(std::string name) {
    return [this, name = std::move(name)] { return find(name) != nullptr; };
}

Condition Harness::sends(std::string cmd) {
    const auto count = [this, cmd = std::move(cmd)] {
        return std::ranges::count_if(server.requests, [&](const Json& request) { return request.at("cmd") == cmd; });
    };
    // The count to beat is taken when `sends` is called, so call it before the action that sends.
    // With two such requests recorded by then, the condition holds from the third on.
    return [count, before = count()] { return count() > before; };
}

std::string Harness::situation() {
    // Signed, to match `std::ssize` in the call of `std::min`. With only three requests sent, the
    // smaller number keeps the range from starting before the first.
    constexpr std::ptrdiff_t LAST_REQUESTS = 5;
    const auto sent = server.commands();
    return fmt::format(R"(Screen "{}", game state "{}", notice "{}", last requests [{}], warnings [{}])", screen(),
                       gameState(), notice(),
                       fmt::join(sent.end() - std::min(LAST_REQUESTS, std::ssize(sent)), sent.end(), " "),
                       fmt::join(warnings, " | "));
}

} // namespace korvane::test
