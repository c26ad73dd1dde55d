/*
 * Gives the slot tests a small, fast game pack and drives the client through it by events.
 * Choosing a game writes the pack to disk, starts the client on first use, logs in if nobody is,
 * and announces the choice; entering also waits for idle. Timed answers take the place of the
 * reels' animation, and listeners fill the lists of states and info bar texts that the tests read.
 * Those listeners are added once, right after the start, and stay for the whole test, across
 * several games.
 */
#include "game/SlotTest.hpp"

#include "core/Clock.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "platform/Image.hpp"

#include <fmt/format.h>

namespace korvane::game {
namespace {

constexpr double REEL_TIME = 0.2;

Json quickConfig() {
    Json config = core::parseJson(R"({
        "gameType": "slotGame",
        "game": {"autoPlayDelay": 0.5, "freeSpinDelay": 0.3, "askForGambleDelay": 2, "balanceTweenDuration": 0.5},
        "payLines": {"type": "animateAndShowOneAtATime", "boxActive": false, "symbolAnimationDuration": 0.3,
                     "delays": [{"type": "symbolDelay", "name": "S", "symbolAnimationDuration": 0.3},
                                {"type": "symbolDelay", "name": "M", "symbolAnimationDuration": 0.3},
                                {"type": "popUpDelay", "name": "S", "symbolAnimationDuration": 0.3},
                                {"type": "popUpDelay", "name": "specialSymbolIntro", "symbolAnimationDuration": 0.1},
                                {"type": "popUpDelay", "name": "specialSymbolDuration", "symbolAnimationDuration": 0.3}]},
        "ui": {"ui": {"width": 1280, "height": 720, "scaleTextures": [1], "fps": 60},
               "layers": [{"id": "${slotReelsLayer}", "name": "reels"},
                          {"id": "${buttonLayer}", "name": "buttonStart", "upState": {"texture": "tile"}},
                          {"id": "${buttonLayer}", "name": "buttonExit", "upState": {"texture": "tile"}}]},
        "slotReels": {"rows": 3, "columns": 5, "aboveItems": 1, "belowItems": 1,
                      "reelPositions": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 2, "y": 0}, {"x": 3, "y": 0},
                                        {"x": 4, "y": 0}]},
        "bonus": {"type": "gamble", "endBonusDelay": 1}})");
    // Tests change this list by index, so the order counts: 1 is "B" and 5 is "F". The name, such
    // as "itemA", is also the file name of the picture that writePack() makes.
    for (const char id : std::string_view("ABCDEFGWSM"))
        config["symbols"]["symbolList"].push_back({{"id", std::string{id}}, {"name", std::string("item") + id}});
    return config;
}

/// Each text is its id, followed by its placeholders.
Json messages(std::initializer_list<std::string> texts) {
    Json list;
    // A text without a space is its own id, because find() then gives npos and substr() takes the
    // whole. "lineWin %symWon" gets the id "lineWin".
    for (const std::string& text : texts)
        list.push_back({{"id", text.substr(0, text.find(' '))}, {"message", text}});
    return list;
}

Json plainLocale() {
    return {{"gameIDPrefix", "No. "},
            {"infoStatus",
             messages({"spinStart", "autoPlay", "freeSpinStart %freeSpinPlayed/%freeSpinTotalWon", "freeSpinResumed",
                       "noWin", "lineWin %symWon %symbol %lineWin", "doublerWin %lineWin", "gambleAvailable",
                       "gambleStarted", "gambleWin %totalWin", "gambleEnded", "gameIdle", "noCredits"})},
            {"popUp", messages({"freeSpinWin %freeSpinWon", "freeSpinMoreWin %freeSpinWon", "specialSymbolWin"})}};
}

} // namespace

SlotTest::SlotTest() : config(quickConfig()), locale(plainLocale()) {
    configureLobby([](Json& lobby) { lobby["remoteGameJSONConfig"] = false; });
}

void SlotTest::writePack(const std::string& gameId) {
    const platform::Path folder = packFolder(gameId);
    // Starting from an empty folder keeps files of an earlier entry from standing in for one that
    // a test has left out.
    std::filesystem::remove_all(folder);
    for (const char* part : {"config", "locale", "assets/1", "sounds"})
        std::filesystem::create_directories(folder / part);
    const auto write = [&](const std::string& file, const Json& content) {
        if (!content.is_null())
            files.writeScratch(folder / file, core::jsonText(content));
    };
    write("config/" + gameId + ".json", config);
    // Null unless a test fills it, so this file is normally not written.
    write("config/" + gameId + "TargetedCodes.json", codes);
    write("config/" + gameId + "SoundConfig.json", {{"sounds", Json::array()}, {"actions", Json::array()}});
    write("locale/" + gameId + "Locale+eng.json", locale);
    // A picture for every name that a symbol or a layer gives, at each scale, as a game needs one to start.
    const std::string picture = platform::encodePng(platform::Image::blank(2, 2));
    for (const Json& scale : core::at(config, "ui.ui.scaleTextures")) {
        // The folder is named after the number without trailing zeros: scale 1 gives "assets/1".
        const platform::Path pictures = folder / "assets" / fmt::format("{}", scale.get<double>());
        files.writeScratch(pictures / "tile.png", picture);
        for (const Json& symbol : core::at(config, "symbols.symbolList"))
            if (const auto name = core::asText(core::at(symbol, "name")); name && !name->empty())
                files.writeScratch(pictures / (*name + ".png"), picture);
    }
}

// Returns as soon as the choice is announced, so a test can act while the game is loading or
// expect the loading to fail.
void SlotTest::choose(const std::string& gameId, bool resumed) {
    writePack(gameId);
    // Only the first call starts the client. Adding the listeners on a later call too would answer
    // and record each event twice.
    if (!running()) {
        start();
        standInForReels();
        watch();
    }
    if (!get<lobby::LobbyStateModel>().playerLoggedIn)
        logInAsGuest();
    get<lobby::CurrencyChanger>().balanceCurrencyEnabled = false;
    raise<lobby::GameChosen>(lobby::GameChosenVO{gameId, resumed});
}

// The states of the loading are dropped, so a test's list begins with its first round. The info
// bar's texts are kept.
void SlotTest::enter(const std::string& gameId) {
    choose(gameId);
    reach(S::GAME_IDLE);
    states.clear();
}

void SlotTest::interruptAndResume() {
    // The shortened word matches both "Socket" and "socket".
    allowWarning("ocket");
    // Read before the connection is dropped, while there is still a current game.
    const std::string gameId = get<lobby::GameManagerModel>().currentGame().value().name;
    server.dropConnection();
    runUntil([this] { return get<lobby::GameManagerModel>().resumeInProgress.has_value(); });
    // Cleared before the choice, so both lists hold only what the resumed game brings.
    infoBar.clear();
    states.clear();
    choose(gameId, true);
}

void SlotTest::force(std::initializer_list<const char*> outcomes) {
    for (const char* outcome : outcomes)
        server.sandbox().forceRound({.outcome = outcome, .extraScatter = "C"});
}

// Waiting for GAME_STARTED first matters when `until` is GAME_IDLE: the game is still idle at the
// press, and the wait would end before the round began.
void SlotTest::spin(const char* outcome, std::string_view until) {
    force({outcome});
    raise<StartClicked>();
    reach(S::GAME_STARTED);
    reach(until);
}

void SlotTest::reach(std::string_view state) {
    runUntil(stateIs(std::string(state)));
}

void SlotTest::alterResponse(const std::string& cmd, const test::Alteration& alteration) {
    // The alteration is copied, as it runs only when the reply is made, after this call has
    // returned.
    server.alterNextReply(cmd, [alteration](Json& reply) { alteration(reply["data"]["response"]); });
}

void SlotTest::standInForReels() {
    // Ties an event to the signal that reports its work as finished, REEL_TIME later. The delayed
    // call belongs to the test and not to the game, so the signal also comes after an exit, which
    // the teardown tests rely on.
    const auto answer = [this](auto& event, core::Signal<>& finished) {
        event.add(_listeners, [this, &finished] {
            get<core::FrameClock>().delayedCall(_listeners, REEL_TIME, [&finished] { finished.dispatch(); });
        });
    };
    answer(get<StopAvailable>(), get<AllReelsStopped>());
    answer(get<ApplyNewSymbolsToReels>(), get<NewSymbolsApplyFinished>());
    answer(get<SpecialReelStateEnd>(), get<NewSymbolsApplyFinished>());
}

void SlotTest::watch() {
    get<InfoStatusMessageUpdated>().add(_listeners, [this](const MessageVO& bar) { infoBar.push_back(bar.message); });
    // The log line only marks the moment, and the state itself is read from the game. If the
    // wording of that line changes, the list stays empty.
    logger.traced.add(_listeners, [this](const std::string& line) {
        if (core::contains(line, "State Changed to"))
            states.push_back(gameState());
    });
}

} // namespace korvane::game
