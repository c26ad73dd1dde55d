/*
 * Plays the gamble that follows a line win: the offer is declined, runs out or is taken, cards
 * double or lose the win, and the buttons take out half or all of it. The win stays outside the
 * shown balance until it is taken out or the game is idle again, so most checks end by comparing
 * the client's and the server's balances at idle. Other tests disturb this path with deposits, bad
 * or late replies and interruptions, and check that no money is lost or counted twice.
 */
#include "game/SlotTest.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/service/SocketService.hpp"

namespace korvane::game {
namespace {

using testing::_;
using testing::FieldsAre;

const std::string GAMBLE_INIT = "/slotgame/bonus/init";
const std::string SELECT = "/slotgame/bonus/select";
const std::string HALF = "/slotgame/bonus/half";
const std::string COLLECT = "/slotgame/bonus/collect";

// The helpers follow the order of play: reachOffer(), takeOffer(), then cards and buttons, and
// expectIdleWith() to settle the result.
struct Gamble : SlotTest {
    // With red chosen, a HEART doubles the win and a SPADE loses it.
    static constexpr int RED = 4;
    static constexpr int HEART = 2;
    static constexpr int SPADE = 0;
    /// What the forced line win pays, and the balance that it is not in yet.
    static constexpr Money WIN = 250;
    static constexpr Money REST = START - STAKE;

    void reachOffer() {
        enter();
        spin("lineWin", S::ASK_FOR_GAMBLE);
    }
    void takeOffer() {
        raise<GambleClicked>();
        settle();
    }
    void chooseRed(int card) {
        // The card has to be fixed before the click, because the server draws it when the
        // selection arrives.
        server.sandbox().forceCard({.randoms = {card}});
        raise<BonusItemClicked>(BonusItemClickedVO{RED});
        settle();
    }
    void pressButton(std::string_view name) {
        raise<BonusButtonClicked>(BonusButtonClickedVO{std::string(name)});
        settle();
    }
    // Both sides are checked, since a client that shows the right sum by luck could still disagree
    // with the server.
    void expectIdleWith(Money balance) {
        reach(S::GAME_IDLE);
        EXPECT_EQ(shownBalance(), balance);
        EXPECT_EQ(server.balance(), balance);
    }
};

TEST_F(Gamble, AnOfferThatRunsOutOrIsCollectedOrSpunOverIsDeclinedOnce) {
    reachOffer();
    EXPECT_EQ(infoBar.back(), "GAMBLEAVAILABLE");
    // The offer is still open after 1.9 seconds, so nothing may have been declined. The next line
    // then waits for it to run out by itself.
    run(1.9);
    EXPECT_EQ(sent(DECLINE), 0);
    expectIdleWith(REST + WIN);

    spin("lineWin", S::ASK_FOR_GAMBLE);
    raise<CollectClicked>();
    // A second click must not decline again; the count of 3 below allows one decline for each
    // offer.
    raise<CollectClicked>();
    run(1);
    EXPECT_EQ(gameState(), S::GAME_IDLE);

    spin("lineWin", S::ASK_FOR_GAMBLE);
    // Starting a new spin also declines the open offer. Together the test pays 4 stakes and
    // collects 3 wins.
    spin("loss");
    run(3);
    EXPECT_EQ(sent(DECLINE), 3);
    expectIdleWith(START - 4 * STAKE + 3 * WIN);
}

TEST_F(Gamble, ATouchSkipsThePresentationButNotTheOffer) {
    // With animations of ten seconds, reaching the offer within one second shows that the touch
    // cut the presentation short.
    config["payLines"]["symbolAnimationDuration"] = 10;
    enter();
    spin("lineWin", S::PAYLINES);
    raise<CollectClicked>();
    // The second click may come when the offer is about to open, and must not decline it.
    raise<CollectClicked>();
    run(1);
    EXPECT_EQ(gameState(), S::ASK_FOR_GAMBLE);
    EXPECT_EQ(credits().win(), WIN);
    EXPECT_EQ(sent(DECLINE), 0);
}

TEST_F(Gamble, NothingIsOfferedOrSentWhileTheServerForbidsIt) {
    server.sandbox().switches().canPlayGamble = false;
    reachOffer();
    raise<GambleClicked>();
    raise<CollectClicked>();
    expectIdleWith(REST + WIN);
    EXPECT_EQ(sent(DECLINE) + sent(GAMBLE_INIT), 0);
    EXPECT_THAT(infoBar, Not(Contains("GAMBLEAVAILABLE")));
}

TEST_F(Gamble, AWinDoubledAndHalvedIsCollectedWhateverElseIsPressedOrPushed) {
    reachOffer();
    const auto& starts = record<BonusStarted>();
    const auto& updates = record<UpdateBonus>();
    const auto& expiries = record<GambleDelayExpired>();
    // A push the client does not know must not disturb the offer or, further down, the gamble.
    server.push("/unheard-of");
    raise<GambleClicked>();
    // The gamble has been accepted, so this click must neither decline the offer nor end it a
    // second time.
    raise<CollectClicked>();
    run(3);
    raise<CollectClicked>();
    EXPECT_THAT(expiries, SizeIs(1));
    EXPECT_THAT(starts, ElementsAre(FieldsAre(WIN, IsEmpty())));

    chooseRed(HEART);
    pressButton(BonusButton::HALF);
    // The heart makes 500 of 250. Halving then leaves 250 in play and names no card, and neither
    // update ends the gamble.
    EXPECT_THAT(updates, ElementsAre(FieldsAre(2 * WIN, HEART, _, false), FieldsAre(WIN, Card::NONE, _, false)));
    // The 250 taken out is in the balance at once, while the other 250 is still at stake.
    EXPECT_EQ(shownBalance(), REST + WIN);

    server.push("/unheard-of");
    pressButton(BonusButton::COLLECT);
    run(0.5);
    // For a moment after the collect the gamble stays on screen with the balance already complete.
    // The bar names the 250 collected last, not the 500 won in all.
    EXPECT_EQ(gameState(), S::BONUS);
    EXPECT_EQ(shownBalance(), REST + 2 * WIN);
    EXPECT_EQ(infoBar.back(), "GAMBLEWIN 250");
    expectIdleWith(REST + 2 * WIN);
    EXPECT_EQ(sent(DECLINE), 0);
}

TEST_F(Gamble, ALossKeepsOnlyWhatWasTakenOut) {
    reachOffer();
    takeOffer();
    const auto& updates = record<UpdateBonus>();
    pressButton(BonusButton::HALF);
    chooseRed(SPADE);
    EXPECT_THAT(updates.back(), FieldsAre(0, SPADE, _, true));
    EXPECT_EQ(credits().win(), 0);
    EXPECT_EQ(infoBar.back(), "GAMBLEENDED");
    // Half of 250 was taken out before the loss, so 125 survives.
    expectIdleWith(REST + WIN / 2);
}

TEST_F(Gamble, AFinalReplyThatNamesNoCardShowsNone) {
    reachOffer();
    takeOffer();
    const auto& updates = record<UpdateBonus>();
    // The spade is still drawn and loses, but the reply no longer says which card it was.
    alterResponse("/slotgame/bonus/select", [](Json& response) { response["bonus"].erase("random"); });
    chooseRed(SPADE);
    EXPECT_THAT(updates.back(), FieldsAre(0, Card::NONE, _, true));
}

TEST_F(Gamble, TheLastCardClosesItWithTheWin) {
    config["bonus"]["endBonusDelay"] = 0.2;
    reachOffer();
    takeOffer();
    for (int card = 0; card < 5; ++card)
        chooseRed(HEART);
    // Five hearts double the win five times, 250 * 32 = 8000, and the fifth ends the gamble
    // without a press on collect.
    expectIdleWith(REST + 32 * WIN);
}

TEST_F(Gamble, ADepositIsKeptWheneverItComes) {
    enter();
    spin("lineWin", S::ASK_FOR_GAMBLE);
    // This deposit is not settled, so it arrives while the offer is running out; the next one
    // arrives before the gamble starts.
    server.credit(1000);
    expectIdleWith(REST + WIN + 1000);

    spin("lineWin", S::ASK_FOR_GAMBLE);
    server.credit(1000);
    settle();
    takeOffer();
    chooseRed(SPADE);
    // The second round costs a stake and its win is lost to the spade, so the first win and both
    // deposits remain.
    expectIdleWith(REST - STAKE + WIN + 2000);

    for (const bool collected : {true, false}) {
        spin("lineWin", S::ASK_FOR_GAMBLE);
        takeOffer();
        collected ? pressButton(BonusButton::COLLECT) : chooseRed(SPADE);
        // Here the deposit comes after the gamble is decided but before the game is idle, once
        // after a collect and once after a loss.
        server.credit(1000);
        expectIdleWith(server.balance());
    }
}

TEST_F(Gamble, ABadReplyEndsTheGameWithTheExitRequest) {
    // An alteration gets the whole reply: this one changes the result code, while without()
    // removes a field from the response inside it.
    const test::Alteration refused = [](Json& reply) { reply["result"] = 500; };
    const auto without = [](const char* key) -> test::Alteration {
        return [key](Json& reply) { reply["data"]["response"].erase(key); };
    };
    const std::pair<std::string, test::Alteration> faults[] = {{GAMBLE_INIT, refused},
                                                               {GAMBLE_INIT, without("bonus")},
                                                               {SELECT, without("availableActions")},
                                                               {SELECT, [](Json& reply) { reply.erase("data"); }},
                                                               {HALF, without("creditsObject")},
                                                               {COLLECT, refused},
                                                               {COLLECT, without("bonus")}};
    for (const auto& [cmd, fault] : faults) {
        expectWarning("The reply to " + cmd + " cannot be applied");
        reachOffer();
        // Only requests from this pass may count, because the check below looks at the last
        // command sent.
        server.requests.clear();
        server.alterNextReply(cmd, fault);
        takeOffer();
        // All steps are taken whichever reply is bad. Those after the fault must send nothing, or
        // the exit request would not be the last one.
        chooseRed(HEART);
        pressButton(BonusButton::HALF);
        pressButton(BonusButton::COLLECT);
        EXPECT_EQ(screen(), "menu") << cmd;
        EXPECT_EQ(server.commands().back(), EXIT) << cmd;
    }
}

TEST_F(Gamble, ABadReplyToADeclineIsOnlyLogged) {
    expectWarning("TIMEOUT SOCKET ERROR");
    // The decline was needed only to tell the server, so the win still reaches the balance when
    // the reply is empty.
    alterResponse(DECLINE, [](Json& response) { response = nullptr; });
    reachOffer();
    expectIdleWith(REST + WIN);
}

TEST_F(Gamble, AnInterruptedGambleIsEnteredAgain) {
    reachOffer();
    takeOffer();
    chooseRed(HEART);
    // Recorded after the first start, so both entries below come from the resume. Each carries the
    // doubled win and the heart already drawn.
    const auto& starts = record<BonusStarted>();
    interruptAndResume();
    reach(S::BONUS);
    settle();
    EXPECT_THAT(starts, ElementsAre(FieldsAre(2 * WIN, ElementsAre(HEART)), FieldsAre(2 * WIN, ElementsAre(HEART))));
    // The doubled win is still at stake and must not show in the balance.
    EXPECT_EQ(shownBalance(), REST);
    pressButton(BonusButton::COLLECT);
    expectIdleWith(REST + 2 * WIN);
}

TEST_F(Gamble, AnInterruptedOfferOrAGambleInAnUnknownStateIsOfferedAgain) {
    reachOffer();
    // An offer not yet taken and a state the client does not know both lead back to the offer,
    // with the win intact.
    for (const char* state : {"INIT", "SHUFFLING"}) {
        alterResponse("/slotgame/resume",
                      [=](Json& response) { response["resumeObject"]["bonus"]["bonusState"] = state; });
        interruptAndResume();
        reach(S::ASK_FOR_GAMBLE);
        // The exact list also holds on the second pass, so each resume has to go through these
        // three states and no others.
        EXPECT_THAT(states, ElementsAre(S::GAME_IDLE, S::BONUS_RESUMED, S::ASK_FOR_GAMBLE));
        EXPECT_EQ(credits().win(), WIN);
    }
    expectIdleWith(REST + WIN);
}

TEST_F(Gamble, ADepositThatCrossesTheGamblesStartDoesNotSaveTheLostWin) {
    reachOffer();
    // The deposit and the start of the gamble are both under way before the client hears back
    // about either.
    server.holdReplies();
    server.credit(1000);
    takeOffer();
    server.releaseReplies();
    settle();
    chooseRed(SPADE);
    // The spade lost the win, so only the deposit may be added; a balance that still held the win
    // must not bring it back.
    expectIdleWith(REST + 1000);
}

TEST_F(Gamble, ADepositMadeWhileAnInterruptedOfferLoadsIsKept) {
    configureLobby([](Json& lobby) { lobby["remoteGameJSONConfig"] = true; });
    store.put(test::StorePath::gameConfig("quillora"), core::jsonText(config));
    reachOffer();
    interruptAndResume();
    // Holding the store keeps the game's configuration from loading, so the game stays suspended
    // while the deposit arrives.
    store.hold();
    settle();
    server.credit(1000);
    settle();
    ASSERT_EQ(gameState(), S::GAME_SUSPENDED);
    store.release();

    reach(S::ASK_FOR_GAMBLE);
    // The deposit stays out of sight during the offer and appears together with the win at the
    // next idle.
    EXPECT_EQ(shownBalance(), REST);
    expectIdleWith(REST + WIN + 1000);
}

TEST_F(Gamble, ALateReplyChangesNothingInTheNextGame) {
    reachOffer();
    takeOffer();
    server.holdReplies();
    pressButton(BonusButton::COLLECT);
    raise<ExitClicked>();
    // Recording starts after the exit, so it would catch the old game's collect reply if that
    // leaked into the next game.
    const auto& collected = record<BonusCollectReceived>();
    choose("brisqen");
    settle();
    // The reply is let through only when the other game is up. The server has already paid the
    // win, which is why the balance includes it.
    server.releaseReplies();
    expectIdleWith(REST + WIN);
    EXPECT_THAT(collected, IsEmpty());
}

TEST_F(Gamble, RepliesThatNothingWaitsForMayNeverComeOnALiveConnection) {
    expectWarning("a line for the server's log");
    server.alterReplies(DECLINE, [](Json& reply) { reply = nullptr; });
    // The menu as it is after a visit.
    enter();
    raise<ExitClicked>();
    settle();
    const auto& replies = get<net::ISocketService>().dataReceived;
    const std::size_t inMenu = replies.listenerCount();
    reachOffer();
    const auto& losses = record<lobby::SocketDisconnected>();
    expectIdleWith(REST + WIN);
    // If the decline, and later the log line, had not really been sent, the long wait below would
    // prove nothing.
    ASSERT_EQ(sent(DECLINE), 1);
    raise<ExitClicked>();
    get<core::Logger>().warn("a line for the server's log");
    settle();
    ASSERT_EQ(sent(EXIT), 2);
    ASSERT_EQ(server.requestsOf("/log").size(), 1u);

    // A minute without these replies must not be taken for a lost connection: no disconnect is
    // raised and no second "/hello" is sent.
    run(60);
    EXPECT_THAT(losses, IsEmpty());
    EXPECT_EQ(sent("/hello"), 1);
    EXPECT_EQ(screen(), "menu");
    // Nothing is left listening for the decline's reply once its game is gone.
    EXPECT_EQ(replies.listenerCount(), inMenu);
}

} // namespace
} // namespace korvane::game
