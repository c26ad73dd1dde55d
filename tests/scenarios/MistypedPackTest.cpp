/*
 * Changes one value at a time in the configurations of two sample packs and checks what the lobby
 * makes of it. Each change is made to a copy of the whole configuration, which then goes either
 * into the pack or into the store as the remote configuration. A bad value in the pack has the
 * game refused and the pack removed, a bad one in the remote copy makes the pack's own take over,
 * and an unusual but allowed one is played. Each test calls begin first, since it installs the
 * packs and keeps the configurations that the changes start from.
 */
#include "baseGame/model/vo/GameState.hpp"
#include "engine/Engine.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "support/ClientTest.hpp"

namespace korvane::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using State = baseGame::BaseGameState;

/// One value of the configuration of a sample pack, changed. A null value takes the key away.
struct Change {
    std::string game;
    // A JSON pointer, in which list entries count from 0: "/slotReels/reelPositions/2" is the
    // third position, which the error writes as "slotReels.reelPositions[2]".
    std::string pointer;
    Json value;
    /// In the error, for a change that makes the pack unusable.
    std::string named;
};

/// Values of the wrong kind, in each block that a screen is built from: none may be read as a default.
const Change MISTYPED[] = {
    {"quillora", "/slotReels/symbolWidth", "fast", R"(The game's "slotReels.symbolWidth" is "fast", not a number)"},
    {"arvelmo", "/numberSelectConfig/numberWidth", "fast",
     R"(The game's "numberSelectConfig.numberWidth" is "fast", not a number)"},
    {"arvelmo", "/numberSelectConfig/neutralTexture", 7, R"("numberSelectConfig.neutralTexture" is 7, not a text)"},
    {"quillora", "/gameType", nullptr, R"(no usable "gameType")"},
    {"arvelmo", "/gameType", nullptr, R"(no usable "gameType")"},
    {"quillora", "/gameType", 1, R"(The game's "gameType" is 1, not a text)"},
    {"arvelmo", "/gameType", Json::array({"bingoGame"}), R"("gameType" is ["bingoGame"], not a text)"},
    {"quillora", "/slotReels/rows", "3", R"("slotReels.rows" is "3", not a number)"},
    {"quillora", "/slotReels/reelPositions/2", 140, R"("slotReels.reelPositions[2]" is 140, not an object)"},
    {"quillora", "/slotReels/touchToStop", "false", R"("slotReels.touchToStop" is "false", not true or false)"},
    {"quillora", "/symbols/symbolList/0/onTop", 1, R"("symbols.symbolList[0].onTop" is 1, not true or false)"},
    {"quillora", "/payLines/payLines/0/thickness", "thick", R"("payLines.payLines[0].thickness")"},
    {"quillora", "/game/autoPlayDelay", "soon", R"("game.autoPlayDelay" is "soon", not a number)"},
    {"quillora", "/bonus/endBonusDelay", Json::object(), R"("bonus.endBonusDelay" is {}, not a number)"},
    {"quillora", "/ui/ui/width", 1e10, R"("ui.ui.width" is 10000000000.0, not a number from -2147483648)"},
    {"quillora", "/ui/layers/0/visible", false, R"("ui.layers[0].visible" is false, not a text)"},
    {"quillora", "/ui/layers/0/components", Json::array({{{"type", "shineFilter"}, {"duration", "slow"}}}),
     R"("ui.layers[0].components[0].duration" is "slow", not a number)"},
    {"arvelmo", "/numberResultConfig/numberImagePosition/x", "left",
     R"("numberResultConfig.numberImagePosition.x" is "left", not a number)"},
    {"arvelmo", "/numberPayConfig/alternateNumberColors", "0xFFFFFF",
     R"("numberPayConfig.alternateNumberColors" is "0xFFFFFF", not an object)"},
    {"arvelmo", "/game/endGameDelay", true, R"("game.endGameDelay" is true, not a number)"},
};

/// Values that the documents allow, however unusual: each pack must still be played.
const Change UNUSUAL[] = {
    {"quillora", "/ui/layers/0/visible", "true"},
    {"quillora", "/ui/layers/0/notes", 7},
    {"quillora", "/slotReels/reelDelay", nullptr},
    {"quillora", "/slotReels/symbolHeight", 180.5},
    {"quillora", "/payLines/payLines/0/color", "16763904"},
    {"arvelmo", "/numberSelectConfig/columnPadding", 4.5},
    {"arvelmo", "/numberSelectConfig/alternateNumberColors/wonColor", "1930304"},
    {"arvelmo", "/game/endGameDelay", nullptr},
};

std::string file(const std::string& game) {
    return "config/" + game + ".json";
}

// Changes the given configuration in place. Setting a value also adds a key that its object
// doesn't have yet.
void make(const Change& change, Json& config) {
    const Json::json_pointer at(change.pointer);
    // A key is erased through the object that holds it: for "/gameType" the parent is the whole
    // configuration and the last part is "gameType". A null change must therefore name a key of an
    // object, not an entry of a list.
    if (change.value.is_null())
        config[at.parent_pointer()].erase(at.back());
    else
        config[at] = change.value;
}

/// The sample packs, with one value changed at a time.
class MistypedPack : public ClientTest {
protected:
    /// Logs in, with remote configurations or without.
    void begin(bool remote) {
        configureLobby([remote](Json& lobby) { lobby["remoteGameJSONConfig"] = remote; });
        for (const std::string game : {"quillora", "arvelmo"}) {
            installPack(game);
            // Read before any change is made, so that every later change starts from the pack as
            // it was installed.
            _whole[game] = core::parseJson(files.read(packFolder(game) / file(game)));
        }
        logInAsGuest();
    }

    /// The pack's configuration with the change made.
    Json changed(const Change& change) const {
        // A copy, so changes don't pile up: when "notes" is added to the first layer, the
        // "visible" of the change before it has its installed value again. A game that begin has
        // not read makes at() throw.
        Json config = _whole.at(change.game);
        make(change, config);
        return config;
    }

    // Enters a game that is expected to open. The wait also ends at the menu, so that a refused
    // game fails at the assertion below with the state it was left in.
    void enter(const std::string& game) {
        get<lobby::GameChosen>().dispatch({.game = game});
        runUntil([this] { return gameState() == State::GAME_IDLE || screen() == "menu"; });
        ASSERT_EQ(gameState(), State::GAME_IDLE);
        settle();
    }

    /// Takes one stake, and leaves once the round is over.
    void playARoundAndLeave(const std::string& game) {
        const bool slot = game == "quillora";
        // Counted anew for each round, as the sandbox keeps the stakes of earlier ones.
        const std::size_t stakes = server.sandbox().stakes().size();
        if (!slot)
            tap("bingoButtonQuickTip");
        tap(slot ? "buttonStart" : "bingoButtonStart");
        // The stake has to be awaited first: the game is still idle right after the tap, and a
        // wait for the idle state alone could end before the round has begun.
        runUntil([&] { return server.sandbox().stakes().size() == stakes + 1; });
        runUntil(stateIs(std::string(State::GAME_IDLE)));
        settle();
        tap(slot ? "buttonExit" : "bingoButtonExit");
        runUntil(screenIs("menu"));
    }

private:
    std::map<std::string, Json> _whole;
};

TEST_F(MistypedPack, IsRefusedWithNothingStakedAndTakenAway) {
    expectWarning("cannot be used");
    begin(false);
    for (const Change& mistyped : MISTYPED) {
        SCOPED_TRACE(mistyped.game + mistyped.pointer);
        const std::string kind = mistyped.game == "arvelmo" ? "/bingogame/" : "/slotgame/";
        // The whole configuration is replaced, so nothing of an earlier change is left in the
        // file.
        alterPack(mistyped.game, file(mistyped.game), [&](Json& config) { config = changed(mistyped); });
        // Taken before the game is chosen, to show below that this refusal sent exactly one exit
        // request to the server.
        const auto exits = server.requestsOf(kind + "exit").size();
        get<lobby::GameChosen>().dispatch({.game = mistyped.game});
        runUntil(noticeIs(lobbyText("errorGameDownloadFailed")));

        EXPECT_EQ(screen(), "menu");
        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("The pack of " + mistyped.game), HasSubstr(mistyped.named))));
        // No round is played in this test, so the list must stay empty through all the changes,
        // not just this one.
        EXPECT_THAT(server.sandbox().stakes(), IsEmpty());
        EXPECT_EQ(shownBalance(), server.balance());
        EXPECT_EQ(server.requestsOf(kind + "exit").size(), exits + 1);
        EXPECT_FALSE(files.exists(packFolder(mistyped.game)));
        EXPECT_FALSE(get<lobby::GameListModel>().gameAvailable(mistyped.game));
        // The notice must be gone before the next change, or the next wait for the same text would
        // be met by this one.
        tap("buttonClosePopUp");
    }
}

// The remote configuration is no part of the pack: the pack's own is played in its place, and the pack stays.
TEST_F(MistypedPack, AsARemoteConfigurationIsPassedOverForThePacksOwn) {
    begin(true);
    expectWarning("is passed over");
    for (const Change& mistyped : MISTYPED) {
        SCOPED_TRACE(mistyped.game + mistyped.pointer);
        Json remote = changed(mistyped);
        // Marks the remote copy. The frame rate of 60 checked below can then only come from
        // another configuration, which shows that no part of this one was mixed in with the pack's
        // own.
        remote["ui"]["ui"]["fps"] = 24;
        store.put(StorePath::gameConfig(mistyped.game), remote.dump());
        // Several changes concern the same game, so a warning left from the one before could pass
        // for this one's.
        warnings.clear();
        enter(mistyped.game);

        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("The remote configuration of " + mistyped.game),
                                             HasSubstr(mistyped.named))));
        EXPECT_THAT(warnings, Not(Contains(HasSubstr("cannot be used"))));
        EXPECT_EQ(engine().frameRate(), 60);
        EXPECT_TRUE(get<lobby::GameListModel>().gameAvailable(mistyped.game));
        // Reaching the idle state is not enough: a stake and a finished round show that the pack's
        // own configuration really works, and leaving brings back the menu for the next change.
        playARoundAndLeave(mistyped.game);
    }
}

// What a remote configuration lacks for the server's game shows only as the screen is built: the remote copy is then
// passed over, and the game is entered again from the pack's own.
TEST_F(MistypedPack, AnIncompleteRemoteConfigurationIsPassedOverOnceTheScreenFindsIt) {
    begin(true);
    expectWarning("is passed over");
    const Change incomplete[] = {
        {"quillora", "/symbols/symbolList", Json::array(), "no picture of the symbol"},
        {"arvelmo", "/numberSelectConfig/numberRow", 7, "cannot hold the game's 80 numbers"},
    };
    for (const Change& change : incomplete) {
        SCOPED_TRACE(change.game + change.pointer);
        store.put(StorePath::gameConfig(change.game), changed(change).dump());
        warnings.clear();
        get<lobby::GameChosen>().dispatch({.game = change.game});
        // Only the idle game ends this wait. The one in enter would also stop at the menu, should
        // the way from the first attempt to the second lead through it.
        runUntil([this] { return gameState() == State::GAME_IDLE; });
        settle();
        EXPECT_THAT(warnings,
                    Contains(AllOf(HasSubstr("The remote configuration of " + change.game), HasSubstr(change.named))));
        // This is the warning for a pack that is itself refused, which must not appear when just
        // the remote copy is at fault.
        EXPECT_THAT(warnings, Not(Contains(HasSubstr("cannot be used"))));
        EXPECT_TRUE(get<lobby::GameListModel>().gameAvailable(change.game));
        playARoundAndLeave(change.game);
    }
}

TEST_F(MistypedPack, WithValuesThatAreUnusualButAllowedIsPlayed) {
    begin(false);
    for (const Change& unusual : UNUSUAL) {
        SCOPED_TRACE(unusual.game + unusual.pointer);
        // The pack stays installed from one change to the next here, so each change has to
        // overwrite the one before it.
        alterPack(unusual.game, file(unusual.game), [&](Json& config) { config = changed(unusual); });
        enter(unusual.game);
        playARoundAndLeave(unusual.game);
    }
}

} // namespace
} // namespace korvane::test
