/*
 * Ends games at awkward moments and checks that the lobby gets the right balance and that nothing
 * of the old game reaches the next. The endings are an exit by the player, a forced teardown,
 * refused or unusable replies, timeouts, a dead socket and switched-off accounts. Replies are
 * often held back and released later, so that they meet a game that has gone. The balance shown is
 * mostly compared with the server's ledger, and the commands sent tell whether the ending was a
 * plain exit or a logout.
 */
#include "game/command/Teardown.hpp"

#include "core/CommandMap.hpp"
#include "core/Text.hpp"
#include "game/SlotTest.hpp"
#include "game/model/GameTokenModel.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/SocketService.hpp"
#include "platform/system/System.hpp"

namespace korvane::game {
namespace {

struct SlotTeardown : SlotTest {
    // Runs the command itself instead of pressing exit, with force set and without an exit request
    // to the server.
    void tearDown() {
        get<core::CommandMap>().execute<DestroyGameCommand>(DestroyGameVO{.force = true, .sendExitGame = false});
    }
    /// Runs until a spin's request has been answered, and holds the reply back.
    void spinUnanswered() {
        // Has to come before the start. The server has then played the round and counted the win
        // in its ledger, while the client knows nothing of it.
        server.holdReplies();
        force({"lineWin"});
        raise<StartClicked>();
        settle();
    }
    void refuseNextSpin(const char* description) {
        // Replaces the whole reply, so nothing of the round played is left in it. The description
        // decides which notice is shown.
        server.alterNextReply(SPIN, [=](Json& reply) {
            reply = {{"cmd", SPIN}, {"result", 404}, {"result_description", description}};
        });
    }
    void wordTimeoutNotice() {
        // The placeholders make visible which game the notice was filled in for, if there was one.
        get<lobby::LobbyLocaleModel>().localeVO.notifications.push_back({"spinTimeout", "<%gameId> <%gameName>"});
    }
};

TEST_F(SlotTeardown, ExitSendsTheGamesTokenAndHandsItsBalanceToTheLobby) {
    enter();
    spin("loss");
    // Taken while the game exists, to be compared with what the exit sends afterwards.
    const std::string token = get<GameTokenModel>().gameToken().value();
    raise<ExitClicked>();
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(shownBalance(), START - STAKE);
    EXPECT_EQ(server.lastRequest(EXIT)["gameToken"], token);
    EXPECT_EQ(server.lastRequest(EXIT)["data"], Json({{"force", false}}));

    // From here a second exit and the game's other inputs are raised with no game to hear them.
    // One listener left behind would show up as a command or an info text.
    server.requests.clear();
    infoBar.clear();
    raise<ExitClicked>();
    raise<StartClicked>();
    raise<baseGame::AutoPlayClicked>();
    raise<AllReelsStopped>();
    run(5);
    EXPECT_THAT(server.commands(), IsEmpty());
    EXPECT_THAT(infoBar, IsEmpty());
}

TEST_F(SlotTeardown, NothingOfTheGameRunsAfterAnExitInAnyState) {
    for (const std::string_view state : {S::GAME_STARTED, S::STOP_AVAILABLE, S::REELS_STOPPED, S::PAYLINES,
                                         S::SPECIAL_REEL_STATE_END, S::ASK_FOR_GAMBLE, S::GAME_ENDED}) {
        SCOPED_TRACE(state);
        enter("kestamor");
        // Auto play gives the game a reason to go on: a timer that outlived the exit would start
        // another spin within the five seconds.
        raise<baseGame::AutoPlayClicked>();
        spin("expanded", state);
        raise<ExitClicked>();
        const Money handedOver = shownBalance();
        states.clear();
        infoBar.clear();
        // Recorded only after the exit, so the handing over itself is not counted, but a later
        // step of a balance count would be.
        const auto& gameBalances = record<lobby::BalanceUpdated>();
        run(5);
        EXPECT_THAT(states, IsEmpty());
        EXPECT_THAT(infoBar, IsEmpty());
        EXPECT_THAT(gameBalances, IsEmpty());
        EXPECT_EQ(server.commands().back(), EXIT);
        EXPECT_EQ(shownBalance(), handedOver);
        // At GAME_STARTED the reply may still be on its way, and the client cannot know the
        // round's win yet. In the other states the amount handed over has to be the ledger's.
        if (state != S::GAME_STARTED) {
            EXPECT_EQ(handedOver, server.balance()) << "the reply is in, and its count is cut short or never began";
        }
    }
}

TEST_F(SlotTeardown, AForcedEndHandsTheLobbyTheWinOfAReplyInUnlessAGambleOrASeriesHoldsIt) {
    // Each entry brings a fresh game to the point where the teardown hits it, and the ledger is
    // the measure for all four.
    const std::vector<std::pair<const char*, std::function<void()>>> rounds = {
        {"a line win on its way", [&] { spin("lineWin", S::STOP_AVAILABLE); }},
        {"a gamble's offer", [&] { spin("lineWin", S::ASK_FOR_GAMBLE); }},
        {"a gamble taken",
         [&] {
             spin("lineWin", S::ASK_FOR_GAMBLE);
             raise<GambleClicked>();
             settle();
             // A failed ASSERT leaves only this function, so the teardown below is still run.
             ASSERT_EQ(gameState(), S::BONUS);
         }},
        {"an award of free spins", [&] { spin("freeSpins", S::STOP_AVAILABLE); }},
    };
    for (const auto& [name, play] : rounds) {
        SCOPED_TRACE(name);
        enter();
        play();
        tearDown();
        EXPECT_EQ(screen(), "menu");
        EXPECT_EQ(shownBalance(), server.balance());
        settle();
    }
}

TEST_F(SlotTeardown, AHeldDepositReachesTheLobbyAndNotTheNextGame) {
    enter();
    spin("lineWin", S::ASK_FOR_GAMBLE);
    // Arrives during the gamble's offer, when a pushed balance is kept until idle. The exit comes
    // before that idle and has to pass the deposit on.
    server.credit(5000);
    settle();
    raise<ExitClicked>();
    EXPECT_EQ(shownBalance(), server.balance());

    settle();
    // An amount far below the deposit, so that any part of the 5000 carried over would be seen.
    server.setBalance(300);
    enter();
    EXPECT_EQ(shownBalance(), 300);
    EXPECT_EQ(credits().win(), 0);
}

TEST_F(SlotTeardown, DuringLoadingItLeavesTheLobbyAsItWasAndTheLateReplyOutOfTheNextGame) {
    enter();
    raise<ExitClicked>();
    server.credit(500);
    settle();
    // Keeps the reply to the first game's init away, so the teardown falls into the loading.
    server.holdReplies();
    choose("yolvani");
    const auto& loads = record<GameAssetsLoaded>();
    tearDown();
    EXPECT_FALSE(find("preloader"));
    // The deposit of 500 made in the menu is kept: 500000 + 500.
    EXPECT_EQ(shownBalance(), START + 500);
    run(1);
    EXPECT_THAT(loads, IsEmpty());

    choose("kestamor");
    settle();
    // The replies for both games come now. The 15 lines selected show that the second game was set
    // up from its own reply.
    server.releaseReplies();
    reach(S::GAME_IDLE);
    EXPECT_EQ(credits().linesSelected(), 15);
    spin("loss");
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(SlotTeardown, AnInitReplyLostWithALogoutIsNotWaitedForAgain) {
    // The reply is replaced by null, so the game waits in vain until the logout ends it.
    server.alterNextReply(INIT, [](Json& reply) { reply = nullptr; });
    choose();
    settle();
    server.push("/user/action", {{"forceLogout", true}});
    runUntil(screenIs("lobby"));
    settle();
    // The entry itself is the check: it gets to idle only if the new session asks and is answered
    // anew.
    enter();
}

TEST_F(SlotTeardown, ALateSpinReplyChangesNothingInTheNextGame) {
    enter();
    spinUnanswered();
    tearDown();
    const auto& stops = record<SymbolsPositionUpdated>();
    choose("brisqen");
    settle();
    // Releases the old round's reply together with what the new game is waiting for. Its line win
    // is in the ledger already, so the new game has to show it as balance and not as a pending
    // win.
    server.releaseReplies();
    run(2);
    EXPECT_EQ(gameState(), S::GAME_IDLE);
    EXPECT_THAT(stops, IsEmpty());
    EXPECT_EQ(credits().pendingWin, 0);
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(SlotTeardown, AnIncompleteSpinReplyEndsTheGameButACompleteOneCountsWhateverItsResult) {
    expectWarning("The reply to /slotgame/spin cannot be applied");
    for (const char* missing : {"/tokenObject", "/response", "/response/creditsObject", "/response/symbols",
                                "/response/randoms", "/response/payLinesObject"}) {
        enter();
        const auto& ids = record<GameIDUpdated>();
        // Sets one required part to null and leaves the rest as it was, so each pass shows that
        // this part alone is enough to end the game.
        server.alterNextReply(SPIN, [=](Json& reply) { reply["data"][Json::json_pointer(missing)] = nullptr; });
        // Waits no further than the start, because the later states are not reached with such a
        // reply.
        spin("loss", S::GAME_STARTED);
        run(1);
        EXPECT_EQ(screen(), "menu") << missing;
        EXPECT_EQ(server.commands().back(), EXIT) << missing;
        EXPECT_THAT(ids, IsEmpty());
    }

    for (const char* oneShort : {"symbols", "randoms"}) {
        enter();
        // Removes the fifth entry, leaving four for five reels.
        alterResponse(SPIN, [=](Json& response) { response[oneShort].erase(4); });
        spin("loss", S::GAME_STARTED);
        run(1);
        EXPECT_EQ(screen(), "menu") << oneShort;
    }

    enter();
    // Only the result says failure here, while the content is complete. The round has been played
    // and paid, so it is shown to its end.
    server.alterNextReply(SPIN, [](Json& reply) { reply["result"] = 500; });
    spin("lineWin");
    EXPECT_EQ(shownBalance(), server.balance());
}

// A balance that breaks the money rule is a reply that cannot be played, whichever of its amounts it is.
TEST_F(SlotTeardown, ASpinWhoseCreditsAreNoWholeAmountEndsTheGameAndKeepsTheBalanceShown) {
    // The text stops after the dot, so it fits either of the two keys below.
    expectWarning("The reply to /slotgame/spin cannot be applied: its \"creditsObject.");
    // A fraction, a negative amount, a number given as text, and 2^53 + 1, the first whole number
    // that a double cannot hold.
    for (const Json& amount : {Json(1.5), Json(-100), Json("777777"), Json(9007199254740993)}) {
        for (const char* key : {"credits", "totalWin"}) {
            enter();
            const std::string unusable =
                core::replacedFirst(lobbyText("gameReplyUnusable"), "%gameName",
                                    get<lobby::LobbyLocaleModel>().getGameNameForID("quillora"));
            const Money before = shownBalance();
            alterResponse(SPIN, [&](Json& response) { response["creditsObject"][key] = amount; });
            spin("loss", S::GAME_STARTED);
            run(1);
            EXPECT_EQ(screen(), "menu") << key << amount;
            EXPECT_EQ(notice(), unusable) << key << amount;
            // An empty notification closes the notice, so that the next pass does not read this
            // one's text.
            get<lobby::ShowNotification>().dispatch({});
            // The stake stays taken: the reply was no refusal, so the client cannot assume that
            // the round was not played.
            EXPECT_EQ(shownBalance(), before - STAKE) << key << amount;
        }
    }
}

// The server said no to the round, so its stake was never taken: the player keeps it, and is told why.
TEST_F(SlotTeardown, ARefusedRoundGivesTheStakeBackAndShowsTheServersWords) {
    // The second case has no description and the third neither that nor the right command, with
    // its result given as text. An empty notice here stands for the client's own wording with the
    // game's name.
    const struct {
        Json refusal;
        std::string notice;
    } cases[] = {
        {{{"cmd", SPIN}, {"result", 400}, {"result_description", "Bet not allowed"}}, "Bet not allowed"},
        {{{"cmd", SPIN}, {"result", 401}, {"data", Json::object()}}, ""},
        {{{"cmd", FREE_SPIN}, {"result", "400"}}, ""},
    };
    for (const auto& [refusal, shown] : cases) {
        enter();
        const Money before = shownBalance();
        server.alterNextReply(SPIN, [refusal = refusal](Json& reply) { reply = refusal; });
        raise<StartClicked>();
        runUntil(screenIs("menu"));
        run(2);
        const std::string expected =
            !shown.empty() ? shown
                           : core::replacedFirst(lobbyText("roundRefused"), "%gameName",
                                                 get<lobby::LobbyLocaleModel>().getGameNameForID("quillora"));
        EXPECT_EQ(notice(), expected) << refusal;
        EXPECT_EQ(shownBalance(), before) << refusal;
        EXPECT_EQ(server.commands().back(), EXIT) << refusal;
        get<lobby::ShowNotification>().dispatch({});
    }
}

TEST_F(SlotTeardown, ARefusedSpinLogsThePlayerOutAndSaysWhy) {
    enter();
    // This description leads to the notice about another login, while other words with the same
    // result lead to the timeout notice checked further down.
    refuseNextSpin("bad request, no game session found");
    raise<StartClicked>();
    runUntil(screenIs("lobby"));
    EXPECT_EQ(notice(), lobbyText("otherUserLogIn"));

    settle();
    enter();
    wordTimeoutNotice();
    refuseNextSpin("anything else");
    raise<StartClicked>();
    runUntil(screenIs("lobby"));
    EXPECT_EQ(notice(), "<quillora> <" + get<lobby::LobbyLocaleModel>().getGameNameForID("quillora") + ">");
    // Both refusals end in a logout, one each, and a logout takes the place of the game's exit
    // request.
    EXPECT_EQ(sent(EXIT), 0);
    EXPECT_EQ(sent("/logout"), 2);
}

TEST_F(SlotTeardown, ARefusalThatComesAfterItsGameIsGoneStillLogsOut) {
    enter();
    refuseNextSpin("bad request, no game session found");
    // The refusal set up before is what gets held back, so it arrives only when the game has been
    // torn down.
    spinUnanswered();
    tearDown();
    server.releaseReplies();
    runUntil(screenIs("lobby"));
    EXPECT_EQ(notice(), lobbyText("otherUserLogIn"));
}

TEST_F(SlotTeardown, ATimeoutLogsOutOnlyWhileASpinIsUnansweredEvenIfItsGameIsGone) {
    enter();
    wordTimeoutNotice();
    // No spin is open at this point, so the message has no effect and the game stays on screen.
    server.push("/timeout/exit");
    settle();
    EXPECT_EQ(screen(), "game");

    spinUnanswered();
    tearDown();
    // Sent as a raw line while the spin's reply is still held, so the spin counts as unanswered
    // although its game has gone.
    server.sendRaw("{\"cmd\":\"/timeout/exit\"}\r\n");
    runUntil(screenIs("lobby"));
    // With no current game both placeholders are filled with nothing.
    EXPECT_EQ(notice(), "<> <>");
}

TEST_F(SlotTeardown, ASpinLeftUnansweredByALogoutIsNotWaitedForInTheNextSession) {
    enter();
    spinUnanswered();
    get<lobby::LogoutRequested>().dispatch();
    server.releaseReplies();
    settle();
    logInAsGuest();
    // A spin still counted as open from the first session would let this message log the new one
    // out. The single logout is the one requested above.
    server.sendRaw("{\"cmd\":\"/timeout/exit\"}\r\n");
    settle();
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(sent("/logout"), 1);
}

TEST_F(SlotTeardown, ASendOnADeadSocketTearsDownOnceEvenInsideATeardown) {
    allowWarning("ocket");
    enter();
    const auto& destroyed = record<lobby::GameDestroyed>();
    const auto& handedOver = record<lobby::LobbyBalanceUpdated>();
    // Sending the exit is what discovers the dead connection, so the teardown for the lost
    // connection is asked for in the middle of the one begun by the exit.
    get<net::ISocketService>().disconnect();
    raise<ExitClicked>();
    EXPECT_THAT(destroyed, SizeIs(1));
    EXPECT_THAT(handedOver, SizeIs(1)) << "the lost connection's own teardown waits for the one under way";
    runUntil(sends("/hello"));
    settle();

    enter();
    spin("lineWin", S::ASK_FOR_GAMBLE);
    get<net::ISocketService>().disconnect();
    raise<StartClicked>();
    run(5);
    // The record runs on from the first half, so 2 means one teardown for each loss of the
    // connection.
    EXPECT_THAT(destroyed, SizeIs(2));
    EXPECT_EQ(sent(SPIN), 1);
}

// A push that ends the game can land in any frame between the start and its request, or just after it.
TEST_F(SlotTeardown, AGameEndedAsItsSpinStartsHandsTheLobbyTheLedgersBalance) {
    // Moves the teardown through the first frames after the start, with none, one and two frames
    // run before it.
    for (int frames = 0; frames < 3; ++frames) {
        SCOPED_TRACE(frames);
        enter();
        force({"loss"}); // a reply that comes after the game has gone is not read
        raise<StartClicked>();
        reach(S::GAME_STARTED);
        for (int frame = 0; frame < frames; ++frame)
            step();
        tearDown();
        settle();
        EXPECT_EQ(get<lobby::LobbyBalanceModel>().balance(), server.balance());
    }
    // Of the three passes only the last, with two frames, gets its request out. In the other two
    // the stake must go back to the player, as the server never heard of the round.
    EXPECT_EQ(sent(SPIN), 1);
}

TEST_F(SlotTeardown, ASwitchThatIsOffEndsTheGameAtTheNextStartOrIdle) {
    enter();
    get<net::UserModel>().switchers->canPlayGame = false;
    // The switch is read at the start, so the game closes at once, without a frame being run.
    raise<StartClicked>();
    EXPECT_EQ(screen(), "menu");
    EXPECT_THAT(notice(), HasSubstr("Games disabled for this account"));

    get<net::UserModel>().switchers->canPlayGame = true;
    enter();
    raise<baseGame::AutoPlayClicked>();
    spin("loss");
    // This is auto play's second round. The switch goes off in the middle of it, and the round is
    // ended before the login is.
    reach(S::STOP_AVAILABLE);
    get<net::UserModel>().switchers->canLogin = false;
    runUntil(screenIs("lobby"));
    EXPECT_EQ(notice(), lobbyText("loginDisabled"));
    // Auto play was still on when the game ended, so the teardown itself has to let the device go
    // to sleep again.
    EXPECT_EQ(get<platform::ISystem>().idleMode(), platform::IdleMode::Normal);
    EXPECT_EQ(sent(EXIT), 0);
}

} // namespace
} // namespace korvane::game
