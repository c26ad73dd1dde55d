/*
 * Checks what is left when a number game ends, be it by exit, by force, through an incomplete pack
 * or reply, or through a lost connection. The tests play the game with taps, picks and prepared
 * draws against a test server, interrupt it at a chosen point and then look at the screen,
 * balance, messages sent, scheduled work or warnings. Replies are altered or held before the step
 * that asks for them. Message counts run on through a whole test, across visits.
 */
#include "game/command/Teardown.hpp"

#include "bingoGame/BingoTest.hpp"
#include "core/CommandMap.hpp"
#include "core/MediatorMap.hpp"
#include "engine/assets/AssetManager.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/SocketService.hpp"
#include "platform/system/System.hpp"

namespace korvane::bingoGame {
namespace {

struct NumberGameEnd : BingoTest {
    /// The game must end by itself, with one error that holds the text.
    void expectAbort(const std::string& reason) {
        SCOPED_TRACE(reason);
        runUntil(screenIs("menu"));
        settle();
        // The exchange empties the list, so the next case of a loop again starts without warnings
        // and expects exactly one.
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(gameState(), "");
    }

    void endByForce() {
        get<core::CommandMap>().execute<game::DestroyGameCommand>(
            game::DestroyGameVO{.force = true, .sendExitGame = false});
    }

    /// Lets the event's command find no connection.
    template <class Event>
    void disconnectAt(Event& event) {
        allowWarning("ocket");
        const auto disconnect = [this] {
            // With the server stopped first, an attempt to connect again finds nothing to connect
            // to.
            server.stop();
            get<net::ISocketService>().disconnect();
        };
        // The priority puts this listener ahead of the event's command, which then runs with the
        // connection already gone.
        event.add(listening, disconnect, core::Priority{1});
    }

    core::Scope listening;
};

// Removes what the pointer names by erasing its last key from the parent. The pointer needs at
// least one part, and the parent must be an object; a last key that does not exist there is
// ignored.
void eraseAt(Json& json, const std::string& pointer) {
    const Json::json_pointer path(pointer);
    json[path.parent_pointer()].erase(path.back());
}

TEST_F(NumberGameEnd, NothingOfAVisitOutlivesIt) {
    enter();
    tap(Button::EXIT);
    run(2);
    // Counted after a first complete visit, so that whatever a visit sets up once and keeps is
    // already included.
    const std::size_t mediators = get<core::MediatorMap>().size();
    const std::size_t scheduled = get<core::FrameClock>().size();

    enter();
    pick({1, 2});
    forceDraw({1});
    play();
    reach(S::START_DISPLAYING_NUMBERS);
    // Weak pointers watch the row and the texture without keeping them alive.
    const std::weak_ptr<engine::DisplayObject> row = all<BingoPayTable>().at(0);
    const std::weak_ptr<engine::Texture> texture = get<lobby::GameManagerModel>().assetManager->texture("7");
    endByForce();
    run(2);
    // This is the exit tapped on the first visit; the forced end adds none.
    EXPECT_EQ(sent(EXIT), 1u);
    EXPECT_TRUE(row.expired() && texture.expired());
    EXPECT_EQ(get<core::MediatorMap>().size(), mediators);
    EXPECT_EQ(get<core::FrameClock>().size(), scheduled);
}

TEST_F(NumberGameEnd, AnAutoPlayedGameLeftInAnyWayPlaysNoMoreAndLetsTheDeviceSleep) {
    enter();
    tap(Button::EXIT);
    run(2);
    const std::size_t scheduled = get<core::FrameClock>().size();

    // Unforced, the end passes through idle, whose auto play must not outlive the game.
    for (const auto& [state, forced] : {std::pair{S::START_DISPLAYING_NUMBERS, true}, {S::GAME_ENDED, false}}) {
        SCOPED_TRACE(state);
        enter();
        pick({1, 2});
        force({"loss", "loss", "loss"});
        // The count runs on over both passes, so the goal is two draws beyond the present number.
        // Three losses are prepared, which leaves one for the round that must not come.
        const std::size_t rounds = sent(DRAW) + 2;
        holdStart();
        runUntil([this, rounds] { return sent(DRAW) == rounds; });
        reach(state);
        get<core::CommandMap>().execute<game::DestroyGameCommand>(game::DestroyGameVO{.force = forced});
        run(3);
        EXPECT_EQ(screen(), "menu");
        EXPECT_EQ(sent(DRAW), rounds);
        EXPECT_EQ(get<core::FrameClock>().size(), scheduled);
        EXPECT_EQ(get<platform::ISystem>().idleMode(), platform::IdleMode::Normal);
    }
}

TEST_F(NumberGameEnd, APackThatLacksSomethingIsNamedAndLeft) {
    const Json whole = config;
    for (const std::string key : {"ui", "numberSelectConfig", "numberSelectConfig/numberRow", "numberResultConfig",
                                  "numberResultConfig/numberShowDelay", "numberResultConfig/numberImagePosition",
                                  "numberResultConfig/powerDelay", "numberPayConfig/numberImagePosition"}) {
        config = whole;
        eraseAt(config, "/" + key);
        choose();
        // The error writes the path with a dot: numberResultConfig/powerDelay is reported as
        // numberResultConfig.powerDelay.
        expectAbort(core::replacedFirst(key, "/", "."));
    }
    for (const std::string layer : {"bingoButtonErase", "bingoButtonAutoStart", "${numberResultLayer}"}) {
        config = whole;
        removeLayer(layer);
        choose();
        expectAbort(layer);
    }
    for (const auto& [id, reason] :
         {std::pair{"${bonusLayer}", "bonus layer wheel"}, {"${numberPaysLayer}", "textField"}}) {
        config = whole;
        config["ui"]["layers"].push_back({{"id", id}, {"type", "wheel"}});
        choose();
        expectAbort(reason);
    }
    config = whole;
    enter();
    EXPECT_EQ(shownBalance(), START);
}

TEST_F(NumberGameEnd, AnIncompleteInitReplyEndsTheGameAndKeepsTheBalance) {
    for (const std::string path : {"", "/response", "/response/creditsObject", "/response/game/bingoConfig"}) {
        // The change runs later, when the reply is made, so the path is captured by value. It must
        // be in place before choose() leads to the request.
        server.alterNextReply(INIT, [path](Json& reply) { eraseAt(reply, "/data" + path); });
        choose();
        expectAbort(INIT);
        EXPECT_EQ(shownBalance(), START);
    }
    alterResponse(INIT, [](Json& response) { response["game"]["bingoConfig"]["bingoServerTotalNumbers"] = 1e9; });
    choose();
    expectAbort("too many numbers");
}

TEST_F(NumberGameEnd, AnIncompleteDrawEndsTheGameAndTellsTheServer) {
    for (const std::string path : {"", "/response", "/response/creditsObject", "/response/bingoServerDrawResult"}) {
        enter();
        pick({1, 2});
        forceDraw({});
        server.alterNextReply(DRAW, [path](Json& reply) { eraseAt(reply, "/data" + path); });
        tap(Button::START);
        expectAbort(DRAW);
    }
    // One exit for each of the four incomplete draws.
    EXPECT_EQ(sent(EXIT), 4u);
}

TEST_F(NumberGameEnd, ADisabledGameIsRefused) {
    server.sandbox().setGameEnabled("ombrisk", false);
    choose();
    runUntil(noticeIs(lobbyText("gamesDisabled")));
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(sent(EXIT), 0u);
}

TEST_F(NumberGameEnd, ALateDrawChangesNothingButALateRefusalLogsOut) {
    const auto leaveBeforeTheReply = [this] {
        enter();
        pick({1, 2});
        forceDraw({});
        // Held from here on, the draw's reply is still outstanding when the game is ended and
        // comes in after the game is gone.
        server.holdReplies();
        play(S::GAME_STARTED);
        endByForce();
        server.releaseReplies();
        run(2);
    };
    leaveBeforeTheReply();
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(credits().pendingBalance(), 0);

    // Unlike a late result, a refusal still takes effect after the game has ended and leads back
    // to the lobby.
    server.alterNextReply(DRAW, [](Json& reply) { reply["result"] = "404"; });
    leaveBeforeTheReply();
    EXPECT_EQ(screen(), "lobby");
}

TEST_F(NumberGameEnd, ACollectThatFindsNoConnectionCountsNothingAfterwards) {
    enter();
    pick({1, 2});
    // Both picks are drawn, so the round wins and has something to collect at its end.
    forceDraw({40, 1, 2});
    disconnectAt(get<BingoGameEnded>());
    tap(Button::START);
    runUntil([this] { return screen() != "game"; });
    run(2);
    // The stake is gone, and the win that could not be collected is not added.
    EXPECT_EQ(credits().balance(), START - BET);
}

TEST_F(NumberGameEnd, AFreeRoundThatFindsNoConnectionIsNotAnnounced) {
    enter();
    pick({1, 2});
    forceDraw({1});
    play(S::START_DISPLAYING_NUMBERS);
    // Hooked in only now because the paid round has already raised this event; the next start is
    // that of the free round.
    disconnectAt(get<BingoGameStarted>());
    runUntil([this] { return screen() != "game"; });
    run(2);
    EXPECT_THAT(infoBar, Not(Contains(HasSubstr("FREESPINSTART"))));
}

TEST_F(NumberGameEnd, AResumeWhoseCollectFindsNoConnectionOpensNoGame) {
    enter();
    pick({1, 2});
    forceDraw({40, 1, 2});
    play(S::START_DISPLAYING_NUMBERS);
    // Entering has already raised this event, so the next one belongs to the resume.
    disconnectAt(get<BingoGameServerInitReceived>());
    server.dropConnection();
    runUntil([this] { return get<lobby::GameManagerModel>().resumeInProgress.has_value(); });
    const auto& idles = record<BingoGameIdle>();
    get<lobby::NotificationButtonClicked>().dispatch();
    run(3);
    EXPECT_EQ(sent(RESUME), 1u);
    EXPECT_EQ(gameState(), "");
    EXPECT_THAT(idles, IsEmpty());
}

TEST_F(NumberGameEnd, AServerSwitchFoundAtIdleEndsAutoPlayAndTheGame) {
    enter();
    pick({1, 2});
    force({"loss", "loss", "loss", "loss"});
    holdStart();
    runUntil(sends(DRAW));
    get<net::UserModel>().switchers->canPlayGame = false;
    runUntil(noticeIs(lobbyText("gamesDisabled")));
    // Counted once the notice shows and again after a while, since auto play, if still on, would
    // have sent another draw.
    const std::size_t rounds = sent(DRAW);
    run(2);
    EXPECT_EQ(sent(DRAW), rounds);
    EXPECT_EQ(shownBalance(), server.balance());
    EXPECT_EQ(get<platform::ISystem>().idleMode(), platform::IdleMode::Normal);
}

} // namespace
} // namespace korvane::bingoGame
