/*
 * Prepares a quick and easily read variant of the game's pack for the bingo tests. The constructor
 * copies the configuration into `config`, a test changes it there, and choose() writes it back
 * before the game is picked, so a later change has no effect until the next choose(). The draw and
 * reply helpers act on rounds and replies still to come.
 */
#include "bingoGame/BingoTest.hpp"

#include "game/signal/SessionEvents.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"

namespace korvane::bingoGame {

namespace {

const std::string GAME = "ombrisk";
const std::string CONFIG_FILE = "config/ombrisk.json";

Json messages(std::initializer_list<std::string> texts) {
    Json list = Json::array();
    // The id is the first word: "lastWin %lastWin" gets the id lastWin. A text without a space is
    // its own id, since substr then takes all of it.
    for (const std::string& text : texts)
        list.push_back({{"id", text.substr(0, text.find(' '))}, {"message", text}, {"duration", 1}});
    return list;
}

} // namespace

BingoTest::BingoTest() {
    configureLobby([](Json& lobby) { lobby["remoteGameJSONConfig"] = false; });
    alterPack(GAME, CONFIG_FILE, [this](Json& file) { config = file; });
    config["game"] = {{"autoPlayDelay", 0.5},      {"displayOfWinningsDelay", 0.2}, {"ombriskMessageDelay", 0.3},
                      {"freeSpinPopUpDelay", 0.4}, {"balanceTweenDuration", 0.2},   {"endGameDelay", 0.1}};
    config["numberResultConfig"].update({{"numberShowDelay", 0.05}, {"powerDelay", 0.5}});
    alterPack(GAME, "locale/ombriskLocale+eng.json", [](Json& locale) {
        locale["infoStatus"] = messages({"gameIdle", "lastWin %lastWin", "gameStarted", "noCredits", "freeSpinResumed",
                                         "bingoWin %bingoCreditWin %bingoNumberWin", "specialWin %powerCredits",
                                         "freeSpinStart %freeSpinPlayed/%freeSpinTotalWon"});
        locale["popUp"] = messages({"freeSpinWin %freeSpinWon"});
    });
}

void BingoTest::choose() {
    alterPack(GAME, CONFIG_FILE, [this](Json& file) { file = config; });
    // A test may choose the game several times in one client. Logging in and listening once keeps
    // each message from being recorded twice.
    if (!running()) {
        logInAsGuest();
        get<game::InfoStatusMessageUpdated>().add(
            _listeners, [this](const game::MessageVO& bar) { infoBar.push_back(bar.message); });
    }
    get<lobby::CurrencyChanger>().balanceCurrencyEnabled = false;
    get<lobby::GameChosen>().dispatch({.game = GAME});
}

void BingoTest::enter() {
    choose();
    reach(S::GAME_IDLE);
}

void BingoTest::removeLayer(std::string_view nameOrId) {
    std::erase_if(config["ui"]["layers"].get_ref<Json::array_t&>(), [&](const Json& layer) {
        return layer.value("name", "") == nameOrId || layer.value("id", "") == nameOrId;
    });
}

void BingoTest::forceDraw(std::vector<int> first, std::vector<int> last) {
    constexpr std::size_t DRAWN = 20;
    // Fills up to twenty with numbers from 41 on: {40, 1} and {2} become 40, 1, 41 to 57, 2. The
    // fillers miss as long as the picks stay below 41.
    for (int filler = 41; first.size() + last.size() < DRAWN; ++filler)
        first.push_back(filler);
    first.insert(first.end(), last.begin(), last.end());
    server.sandbox().forceRound({.randoms = first});
}

void BingoTest::alterResponse(const std::string& cmd, const test::Alteration& alteration) {
    // The alteration is captured by value because it runs when the reply comes, after this call
    // has returned.
    server.alterNextReply(cmd, [alteration](Json& reply) { alteration(reply["data"]["response"]); });
}

} // namespace korvane::bingoGame
