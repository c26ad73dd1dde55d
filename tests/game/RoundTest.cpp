/*
 * Plays rounds of the slot games against a sandbox server and compares what the player is shown
 * with what the server's ledger holds. A test enters a game, raises the events of its buttons and
 * runs until a named state is reached, mostly with the outcome of the coming round forced. The
 * result is then read from recorded events, the entered states, the info bar's texts and the
 * requests the server received. Changes to the pack or to a reply have to be made before the entry
 * or the spin that is to meet them.
 */
#include "core/EventRegistry.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "game/SlotTest.hpp"
#include "net/service/Request.hpp"
#include "platform/system/System.hpp"

namespace korvane::game {
namespace {

struct SlotRound : SlotTest {
    // The empty type is the plain press, which steps up and wraps round to the lowest bet, while
    // "decrease" stays at the lowest once it is there.
    void bet(std::string type = "") { raise<BetClicked>(BetClickedVO{std::move(type)}); }
    // For "direct" the first number held counts as a line's index from 0, so {4, 7} selects 5
    // lines.
    void lines(std::string type, std::vector<int> held = {}) {
        raise<LinesClicked>(LinesClickedVO{std::move(type), std::move(held)});
    }
    // Credits the difference, so that the ledger itself ends at the wanted amount: 350 after a
    // start at 500000 is a credit of -499650. Settling lets the push arrive before the caller goes
    // on.
    void pushBalance(Money balance) {
        server.credit(balance - server.balance());
        settle();
    }
    const Json& lastStake() { return server.lastRequest(SPIN)["data"]; }
    bool keptAwake() { return get<platform::ISystem>().idleMode() == platform::IdleMode::KeepAwake; }
};

// Three presses make one round: the first starts it, and neither the one inside spin() nor the one
// at STOP_AVAILABLE may send a request or take a stake. The balance is 500000 - 100 = 499900 while
// the round is still running.
TEST_F(SlotRound, ALossCostsOneStakeHoweverOftenStartIsPressed) {
    enter();
    const auto& stops = record<SymbolsPositionUpdated>();
    const auto& ids = record<GameIDUpdated>();
    raise<StartClicked>();
    spin("loss", S::STOP_AVAILABLE);
    raise<StartClicked>();
    EXPECT_EQ(shownBalance(), START - STAKE);
    reach(S::GAME_IDLE);
    // The two waits lie on either side of those 3 s: after 2.5 s the text still stands, after 3.5
    // s in all the idle text is back.
    run(2.5);
    EXPECT_EQ(infoBar.back(), "NOWIN") << "an entry without a duration holds the bar for 3 s";
    run(1);

    EXPECT_THAT(states, ElementsAre(S::GAME_STARTED, S::STOP_AVAILABLE, S::REELS_STOPPED, S::GAME_ENDED, S::GAME_IDLE));
    // The first "GAMEIDLE" comes from the entry, since enter() empties the list of states but not
    // the info bar's.
    EXPECT_THAT(infoBar, ElementsAre("GAMEIDLE", "SPINSTART", "NOWIN", "GAMEIDLE"));
    EXPECT_EQ(sent(SPIN), 1);
    EXPECT_EQ(lastStake(), Json({{"betPerLine", 10}, {"numberOfLines", 10}}));
    EXPECT_EQ(shownBalance(), server.balance());
    EXPECT_THAT(ids.at(0).gameID, testing::StartsWith("No. "));
    // One event carries the whole stop, with an entry for each of the five reels.
    ASSERT_THAT(stops, ElementsAre(SizeIs(5)));
    EXPECT_THAT(stops[0][1].main, SizeIs(3));
    EXPECT_NE(stops[0][0].random, stops[0][1].random);
}

TEST_F(SlotRound, AWinIsShownByEitherPresentationAndOnlyThenCountedIntoTheBalance) {
    // Without a bonus no gamble is offered, so the round runs on to idle with nothing holding the
    // win.
    config.erase("bonus");
    // Index 5 is the symbol "F". The umlaut makes the info bar's upper case work on more than
    // ASCII.
    config["symbols"]["symbolList"][5]["displayName"] = "Südfrucht";
    for (const char* presentation : {"animateAndShowOneAtATime", "animateSymbolsAndThenShowAll"}) {
        config["payLines"]["type"] = presentation;
        enter();
        // Read anew on each pass, because the second one starts from the balance the first one
        // left.
        const Money before = shownBalance();
        const auto& wins = record<WinUpdated>();
        spin("doubler", S::GAME_ENDED);
        // The ledger has taken the stake and paid the win by now. If it went from 500000 to
        // 500200, the win is 500200 - 499900 = 300.
        const Money win = server.balance() - (before - STAKE);
        EXPECT_EQ(shownBalance(), before - STAKE);
        ASSERT_GE(wins.size(), 2);
        // Doubling is the last step of the count: a win of 300 is shown as 150 and then as 300.
        EXPECT_EQ(wins[wins.size() - 2].win, win / 2);
        EXPECT_EQ(wins.back().win, win);
        EXPECT_TRUE(std::ranges::is_sorted(wins, {}, &lobby::WinVO::win)) << "a win shown never falls";

        reach(S::GAME_IDLE);
        EXPECT_EQ(shownBalance(), server.balance());
        EXPECT_THAT(states, Not(Contains(S::ASK_FOR_GAMBLE)));
        EXPECT_THAT(infoBar, testing::IsSupersetOf({"LINEWIN 4 SÜDFRUCHT 150", "DOUBLERWIN 150"}));
        // Leaving lets the next pass enter again, and that entry writes a new pack with the other
        // presentation.
        raise<ExitClicked>();
    }
}

TEST_F(SlotRound, ExpandedWildsReachTheirOwnSpinEvenOnFastReelsAndNotTheNext) {
    enter("kestamor");
    const auto& swaps = record<ApplyNewSymbolsToReels>();
    spin("expanded");
    EXPECT_THAT(states,
                ElementsAre(S::GAME_STARTED, S::STOP_AVAILABLE, S::REELS_STOPPED, S::SPECIAL_REEL_STATE_START,
                            S::PAYLINES, S::SPECIAL_REEL_STATE_END, S::ASK_FOR_GAMBLE, S::GAME_ENDED, S::GAME_IDLE));
    spin("lineWin");
    // Two spins but a single swap, in which at least one reel is "W" from top to bottom. A second
    // element would mean that the line win had its reels swapped as well.
    EXPECT_THAT(swaps, ElementsAre(Contains(testing::Field(&SymbolPositionsVO::main, testing::Each("W")))));
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(SlotRound, AnEmptyExpansionIsSwappedInButNotBackAndTheSpecialSymbolsWins) {
    enter("kestamor");
    // The alteration is used up by one reply, so it has to be in place before the spin. That
    // spin() returns also shows that the round gets to idle without swapping the reels back.
    alterResponse(SPIN, [](Json& response) { response["expandedSpecialSymbol"] = Json::array(); });
    spin("expanded");
    EXPECT_THAT(states, Contains(S::SPECIAL_REEL_STATE_START));
    EXPECT_THAT(states, Not(Contains(S::SPECIAL_REEL_STATE_END)));
}

TEST_F(SlotRound, ALandingReelNamesEachSymbolWithItsCountForTheSoundConfiguration) {
    enter();
    core::Scope listening;
    std::vector<std::string> actions;
    // The event and its field are looked up by text, so renaming either breaks this even where the
    // C++ types still fit.
    get<core::EventRegistry>()
        .find("com.korvane.game.signal::SymbolStopped")
        ->listen(listening, "symbolCount",
                 [&](const core::FieldValue& name) { actions.push_back(core::textOf(name)); });
    // Only "A" is given a counter, so "K" reads 0. Both places of "A" name the total of 2, not a
    // running count of 1 and then 2.
    ReelStoppedVO reel{.symbolVector = {"A", "K", "A"}};
    reel.addSymbolCounter("A", 2);
    raise<ReelStopped>(reel);
    EXPECT_THAT(actions, ElementsAre("A2", "K0", "A2"));
}

TEST_F(SlotRound, TheBetButtonCyclesThroughWhatIsAffordableAndMaxBetSpinsOnlyAtIdle) {
    enter();
    pushBalance(350);
    std::vector<Money> bets;
    for (const char* type : {"", "", "", "increase", "decrease", "decrease", "sideways"}) {
        bet(type);
        bets.push_back(credits().betPerLine());
    }
    // On 10 lines a bet of 30 costs 300, which 350 can pay, so the third press returns to 10
    // instead of going higher. A second "decrease" at 10 and an unknown type leave the bet alone.
    EXPECT_THAT(bets, ElementsAre(20, 30, 10, 20, 10, 10, 10));

    force({"bigWin"});
    raise<MaxBetClicked>();
    reach(S::ASK_FOR_GAMBLE);
    EXPECT_EQ(lastStake()["betPerLine"], 30);
    reach(S::GAME_IDLE);
    spin("lineWin", S::ASK_FOR_GAMBLE);
    // While the gamble is on offer the same button raises the bet but starts nothing. The wait of
    // 5 outlasts the offer's delay of 2, so a start merely put off until idle would be counted
    // too.
    raise<MaxBetClicked>();
    run(5);
    EXPECT_EQ(credits().betPerLine(), 200);
    EXPECT_EQ(sent(SPIN), 2);
}

TEST_F(SlotRound, LinesAreChangedAndDrawnOnlyBetweenSpins) {
    enter();
    auto& drawn = record<DisplayPayLine>();
    // Takes the count and empties the record, so that a check sees only the lines drawn since the
    // one before.
    const auto selected = [&] { return std::exchange(drawn, {}).size(); };
    lines("circular");
    EXPECT_EQ(selected(), 1);
    lines("direct", {4, 7});
    EXPECT_EQ(selected(), 5);
    // None of these is an index in a game of ten lines: no number, one past the last, a negative
    // one, and one that overflows if 1 is added to it. The selection stays at five lines, which
    // are drawn again.
    for (const auto& held : {std::vector<int>{}, {10}, {-1}, {INT_MAX}}) {
        lines("direct", held);
        EXPECT_EQ(selected(), 5);
    }
    lines("decrease");
    EXPECT_EQ(selected(), 4);

    const RequestPayLineDisplayVO holder{.payLines = {2, 3}, .name = "holder"};
    // The same request under the same name works as a switch: two lines drawn, then none, then two
    // again.
    for (const int expected : {2, 0, 2}) {
        raise<RequestPayLineDisplay>(holder);
        EXPECT_EQ(selected(), expected);
    }

    // Nothing empties the record between here and the count, so the 0 covers the start of the spin
    // as well as both requests made during it.
    spin("loss", S::STOP_AVAILABLE);
    lines("increase");
    raise<RequestPayLineDisplay>(RequestPayLineDisplayVO{.payLines = {1}, .name = "other"});
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(lastStake()["numberOfLines"], 4);
}

TEST_F(SlotRound, TheBetIsFittedToTheBalanceJustBeforeTheSpin) {
    enter("yolvani");
    pushBalance(300);
    lines("circular");
    for (int step = 0; step < 9; ++step)
        bet("increase");
    // Index 19 stands for 20 lines, so a total of 1000 is 50 on each. Choosing lines is not
    // refused for lack of credits, which is how the total gets above the balance of 300.
    lines("direct", {19});
    ASSERT_EQ(credits().totalBet(), 1000);
    spin("loss");
    // This game's request carries the total alone, without a bet per line or a number of lines.
    EXPECT_EQ(lastStake(), Json({{"totalBet", 300}}));
    EXPECT_EQ(shownBalance(), 0);
}

TEST_F(SlotRound, AStartThatWaitsIsCalledOffWhenTheBalanceFallsBelowTheMinimum) {
    enter();
    raise<baseGame::AutoPlayClicked>();
    spin("loss");
    // Auto play has its next start waiting, 0.5 s after the idle state by the pack. The balance
    // falls to 90 before that, below the stake of 100, so neither the waiting start nor the later
    // press may send a request.
    pushBalance(90);
    run(2);
    raise<StartClicked>();
    run(1);
    EXPECT_EQ(sent(SPIN), 1);
    EXPECT_EQ(shownBalance(), 90);
    EXPECT_EQ(gameState(), S::GAME_IDLE);
}

TEST_F(SlotRound, AutoPlayRunsUntilTheCreditsDoAndADepositLetsPlayGoOn) {
    enter();
    // 250 pays for two stakes of 100 and leaves 50, too little for a third.
    pushBalance(2 * STAKE + 50);
    const auto& autoPlay = record<baseGame::AutoPlayChanged>();
    const auto& noCredits = record<NoMoreCredits>();
    force({"loss", "loss"});
    raise<baseGame::AutoPlayClicked>();
    // Stops at the second request, while auto play is still on, to look at the idle mode.
    runUntil([this] { return sent(SPIN) == 2; });
    EXPECT_TRUE(keptAwake());
    run(10);

    EXPECT_EQ(sent(SPIN), 2);
    EXPECT_THAT(autoPlay, ElementsAre(testing::FieldsAre(true), testing::FieldsAre(false)));
    EXPECT_THAT(noCredits, ElementsAre(testing::FieldsAre(true)));
    EXPECT_THAT(infoBar, Contains("AUTOPLAY"));
    EXPECT_EQ(infoBar.back(), "NOCREDITS");
    EXPECT_FALSE(keptAwake());

    pushBalance(1000);
    spin("loss");
    EXPECT_EQ(shownBalance(), 900);
}

TEST_F(SlotRound, AutoPlaySwitchedOffDuringItsDelayStakesNothingMoreAndEntersIdleAgain) {
    enter();
    raise<baseGame::AutoPlayClicked>();
    spin("loss");
    // Recorded only from here, after the round's own idle, so the one event expected below is the
    // one caused by switching auto play off.
    const auto& idles = record<GameIdle>();
    raise<baseGame::AutoPlayClicked>();
    EXPECT_EQ(infoBar.back(), "GAMEIDLE") << "at once, not when the next automatic spin would have started";
    run(3);
    EXPECT_EQ(sent(SPIN), 1);
    EXPECT_THAT(idles, SizeIs(1));
    EXPECT_EQ(infoBar.back(), "GAMEIDLE");
}

// A server may give each round an id of its own or one id to the whole game: either way every round plays, and a late
// copy of an earlier round's reply is passed over for the reply of the round awaited. Taken for it, the copy would show
// the earlier round again, reels, win and balance, and the awaited round's own reply would be passed over.
TEST_F(SlotRound, EveryRoundPlaysAndALateCopyIsPassedOverWhetherTheServerRepeatsItsRoundIdOrNot) {
    expectWarning("came again for a round played already");
    for (const bool repeats : {false, true}) {
        SCOPED_TRACE(repeats ? "one id for the game" : "an id for each round");
        server.sandbox().giveOneRoundIdPerGame(repeats);
        enter();
        core::Scope listening;
        std::vector<Json> replies;
        // Keeps the replies to spins as the server gives them out, so that one can be sent again
        // and the last can be compared with what was shown.
        server.replying.add(listening, [&](const Json& reply) {
            if (net::commandOf(reply) == SPIN)
                replies.push_back(reply);
        });
        const auto& ids = record<GameIDUpdated>();
        for (const char* outcome : {"lineWin", "loss", "loss", "lineWin"})
            spin(outcome);
        ASSERT_THAT(replies, SizeIs(4));
        EXPECT_EQ(ids.front().gameID == ids.back().gameID, repeats);

        const auto& stops = record<SymbolsPositionUpdated>();
        // The copy is the reply of the second round, sent just ahead of the fifth round's own.
        // With the four before them that makes six, and index 5 is the reply that has to be
        // played.
        server.precedeNext(SPIN, replies.at(1));
        spin("loss");
        ASSERT_THAT(replies, SizeIs(6));
        const Json& last = replies[5]["data"];
        EXPECT_EQ(ids.back().gameID, "No. " + last["tokenObject"]["gameToken"].get<std::string>());
        ASSERT_THAT(stops, SizeIs(1));
        // With one id for the whole game the id cannot tell the copy from the awaited reply, but
        // the reel's stop position can.
        EXPECT_EQ(stops[0][0].random, last["response"]["randoms"][0]);
        EXPECT_EQ(credits().win(), 0);
        EXPECT_EQ(shownBalance(), server.balance());
        raise<ExitClicked>();
    }
}

TEST_F(SlotRound, WithoutAnyDelaysEveryStakeIsStillTakenOnce) {
    // An empty object takes the pack's delays away, so that steps otherwise kept apart by time
    // follow each other directly.
    config["game"] = Json::object();
    enter();
    force({"lineWin", "freeSpins"});
    raise<baseGame::AutoPlayClicked>();
    // Adds a press at the very moment a round ends, in competition with auto play's own start.
    get<GameEnded>().add(engine().stage().scope(), [this] { raise<StartClicked>(); });
    runUntil([this] { return sent(SPIN) == 5; }, 300);
    EXPECT_THAT(server.sandbox().stakes(), testing::Each(testing::Field(&sandbox::Stake::amount, STAKE)));
    EXPECT_GE(sent(FREE_SPIN), 8);
}

TEST_F(SlotRound, ABalancePushedBeforeTheReplyIsDroppedAndOnePushedAfterItWaitsForIdle) {
    config.erase("bonus");
    enter();
    // The request is kept from the server, so the balance of 900 is pushed before the stake is
    // taken. What the reply says afterwards has to win over that push.
    server.holdRequests();
    spin("lineWin", S::GAME_STARTED);
    pushBalance(900);
    server.releaseRequests();
    reach(S::GAME_IDLE);
    EXPECT_EQ(shownBalance(), server.balance());

    spin("lineWin", S::PAYLINES);
    // The push arrives while the win is being presented. Shown at once, it would disturb the
    // count, so the old amount has to stand until idle.
    const Money during = shownBalance();
    pushBalance(7000);
    EXPECT_EQ(shownBalance(), during);
    reach(S::GAME_IDLE);
    EXPECT_EQ(shownBalance(), 7000);
}

// The reels would show a blank where the server's strips have the symbol, and the player could not be told what
// happens.
TEST_F(SlotRound, NoRoundIsPlayedWithoutAPictureOfEachSymbolOfTheServersStripsOrWithoutTheTexts) {
    const Json whole = config;
    for (const std::string missing : {"symbol", "texts"}) {
        SCOPED_TRACE(missing);
        // Undoes the previous pass's change, so that only one thing is missing at a time. The
        // locale is not restored, which is why "texts" has to come last.
        config = whole;
        if (missing == "symbol") {
            config["symbols"]["symbolList"].erase(1);
            expectWarning("no picture of the symbol \"B\" of the server's strips");
        } else {
            // A null file is not written, and the pack's folder is emptied first, so no locale of
            // an earlier entry is left to be read.
            locale = nullptr;
            expectWarning("no readable quilloraLocale+eng");
        }
        const auto spins = sent(SPIN);
        // enter() would wait for an idle state that is not reached here.
        choose();
        runUntil(noticeIs(lobbyText("errorGameDownloadFailed")));
        EXPECT_EQ(screen(), "menu");
        EXPECT_EQ(sent(SPIN), spins);
        EXPECT_EQ(shownBalance(), server.balance());
        tap("buttonClosePopUp");
    }
}

TEST_F(SlotRound, LongAutoPlayAgreesWithTheLedgerAtEveryIdleOutsideFreeSpins) {
    // Each gamble offered has to run out before play goes on. With the usual 2 s, 30 offers would
    // take a minute of game time.
    config["game"]["askForGambleDelay"] = 0.1;
    for (const char* gameId : {"quillora", "brisqen", "yolvani", "kestamor"}) {
        enter(gameId);
        const auto& series = record<FreeSpinActive>();
        force({"freeSpins"});
        raise<baseGame::AutoPlayClicked>();
        for (int round = 0; round < 30; ++round) {
            // The game is idle already when the loop begins, and the round has to end first, or
            // the wait for idle would be over at once.
            reach(S::GAME_ENDED);
            reach(S::GAME_IDLE);
            // During a series the shown balance may differ from the ledger, so those idles are
            // passed over. Reading the last record needs at least one, hence the free spins forced
            // for the first round.
            if (!series.back().active) {
                ASSERT_EQ(shownBalance(), server.balance()) << gameId << ", round " << round;
            }
        }
        raise<ExitClicked>();
    }
}

} // namespace
} // namespace korvane::game
