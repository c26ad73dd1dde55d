/*
 * Plays whole rounds against the sandbox server and follows the money through stake, win,
 * collection and pushed credits, in single rounds, free rounds, auto play and after a resume. A
 * test forces the draws first, then starts a round and waits for game states or for requests being
 * sent. Counting the requests by sent() brings a missing or repeated collection to light, and
 * comparing shownBalance() with the server's balance shows whether both sides reckon alike.
 */
#include "bingoGame/BingoTest.hpp"
#include "bingoGame/model/BingoGameStateModel.hpp"
#include "game/signal/SessionEvents.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "net/service/Request.hpp"
#include "platform/system/System.hpp"
#include "ui/view/widget/ToggleButton.hpp"

#include <fmt/format.h>

#include <map>

namespace korvane::bingoGame {
namespace {

struct NumberRound : BingoTest {
    void enterAndPick() {
        enter();
        // Two picks pay one bet for one hit and six bets for two, that is 100 and 600 at the
        // lowest bet. The amounts in the tests below rest on this.
        pick({1, 2});
    }

    /// Plays the round that awards five free ones, with a win of one bet.
    void winFreeRounds(std::string_view until = S::GAME_IDLE) {
        // The first ball is a hit here. Draws that are meant to stay single rounds begin with 40,
        // which is not picked.
        forceDraw({1});
        play(until);
    }

    void runToLastFreeRound() {
        // Four of the five free draws are out at this point, so the next round that starts is the
        // last of the series.
        runUntil([this] { return sent(FREE_DRAW) == 4; });
        reach(S::GAME_IDLE);
    }
};

TEST_F(NumberRound, ALossCostsTheStakeAndIsNotCollected) {
    enterAndPick();
    forceDraw({});
    play(S::GAME_STARTED);
    // The stake leaves the shown balance when the round starts, before a result is shown.
    EXPECT_EQ(shownBalance(), START - BET);
    EXPECT_EQ(server.lastRequest(DRAW)["data"],
              (Json{{"selectedNumbers", Json::array({"1", "2"})}, {"totalBet", BET}}));
    for (const auto button : {Button::START, Button::ERASE, Button::QUICK_TIP, Button::EXIT})
        EXPECT_FALSE(enabled(button)) << button;
    // Neither the pick nor the bet may change while the round runs. The checks at idle find 1, 2
    // and the old bet.
    pick({3});
    tapBet("increase");

    reach(S::GAME_IDLE);
    EXPECT_EQ(sent(COLLECT), 0u);
    EXPECT_EQ(credits().totalBet(), BET);
    EXPECT_THAT(numbersThatAre(Look::Selected), ElementsAre(1, 2));
    EXPECT_THAT(infoBar, ElementsAre("GAMEIDLE", "GAMESTARTED", "GAMEIDLE"));
}

// A refused draw took nothing, and a draw whose amounts break the money rule cannot be played.
TEST_F(NumberRound, ARefusedDrawGivesTheStakeBackAndADrawOfNoWholeAmountEndsTheGame) {
    // Enters, starts a round whose reply is altered, waits to be sent back to the menu, and
    // returns how much the shown balance has lost by then.
    const auto endsWith = [&](const test::Alteration& alteration) {
        enterAndPick();
        const Money before = shownBalance();
        server.alterNextReply(DRAW, alteration);
        tap(Button::START);
        runUntil(screenIs("menu"));
        run(2);
        // An empty notification clears the notice of the ended game, so that the next pass can
        // choose the game again.
        get<lobby::ShowNotification>().dispatch({});
        return before - shownBalance();
    };
    EXPECT_EQ(endsWith([](Json& reply) { reply = {{"cmd", DRAW}, {"result", 401}, {"result_description", "No"}}; }), 0);
    EXPECT_EQ(sent(EXIT), 1u);

    expectWarning("The reply to /bingogame/start cannot be applied: its \"creditsObject.credits\" is no amount");
    // A fraction, a negative number and a string. In contrast to the refused draw the stake is not
    // given back, so the difference is one bet.
    for (const Json& credits : {Json(99.5), Json(-1), Json("1000")}) {
        EXPECT_EQ(endsWith([&](Json& reply) { reply["data"]["response"]["creditsObject"]["credits"] = credits; }), BET)
            << credits;
    }
}

TEST_F(NumberRound, APowerBallShowsThePlainWinAndThenItsOwnBeforeItIsCollected) {
    config["game"]["ombriskMessageDelay"] = 0;
    enterAndPick();
    // 2 comes last and makes the second hit, so it is the power ball: the plain win of 600 is
    // shown first, and three times that, 1,800, is collected.
    forceDraw({40, 1}, {2});
    play(S::WINNINGS_DISPLAY_COMPLETE);
    EXPECT_EQ(textOf("displayWin"), "600");

    core::Scope listening;
    Money winWhenCollected = 0;
    // Each request overwrites the value, so what remains is the win at the moment the collection,
    // the last request, went out.
    server.requested.add(listening, [&] { winWhenCollected = credits().win(); });
    reach(S::GAME_IDLE);
    // Time enough for a second collection to be sent, if there were one.
    run(2.1);
    EXPECT_EQ(winWhenCollected, 1800);
    EXPECT_EQ(sent(COLLECT), 1u);
    EXPECT_EQ(shownBalance(), START - BET + 1800);
    EXPECT_THAT(infoBar, testing::IsSupersetOf({"BINGOWIN 600 2", "SPECIALWIN 1,800", "LASTWIN 1,800"}));
}

// Whether the server gives each draw an id of its own or, from some draw on, one id to all: every draw plays, and a
// late copy of an earlier draw's reply is passed over for the reply of the draw awaited.
TEST_F(NumberRound, EveryDrawPlaysAndALateCopyIsPassedOverWhetherTheServerRepeatsItsRoundIdOrNot) {
    expectWarning("came again for a round played already");
    enterAndPick();
    core::Scope listening;
    std::vector<Json> replies;
    server.replying.add(listening, [&](const Json& reply) {
        if (net::commandOf(reply) == DRAW)
            replies.push_back(reply);
    });
    auto& ids = record<game::GameIDUpdated>();
    for (const bool repeats : {false, true}) {
        SCOPED_TRACE(repeats ? "one id for the draws" : "an id for each draw");
        server.sandbox().giveOneRoundIdPerGame(repeats);
        replies.clear();
        ids.clear();
        // Only the first draw wins. It is the one repeated later, so that its hit on 1 would show
        // on the grid.
        for (const std::vector<int>& hits : {std::vector{40, 1}, std::vector<int>{}, std::vector<int>{}}) {
            forceDraw(hits);
            play();
        }
        ASSERT_THAT(replies, SizeIs(3));
        EXPECT_EQ(ids.front().gameID == ids.back().gameID, repeats);

        server.precedeNext(DRAW, replies.at(0));
        forceDraw({});
        play();
        // Three draws, the late copy and the awaited reply. The last of them, at index 4, gives
        // the round id that must be in force.
        ASSERT_THAT(replies, SizeIs(5));
        EXPECT_THAT(ids.back().gameID, testing::EndsWith(replies[4]["data"]["gsid"].get<std::string>()));
        EXPECT_THAT(numbersThatAre(Look::Won), IsEmpty());
        EXPECT_EQ(shownBalance(), server.balance());
    }
}

TEST_F(NumberRound, APackWithoutDelaysStillEndsEachRoundOnce) {
    // Takes out all delays of the game section, so that the steps of a round follow each other
    // with no pause set between them.
    config["game"] = Json::object();
    enterAndPick();
    const auto& ends = record<BingoGameEnded>();
    forceDraw({1}, {2});
    force({"loss", "win", "loss", "loss", "loss"});
    tap(Button::START);
    runUntil(sends(COLLECT));
    run(1);
    // The paid round and its five free ones, each ended once. The second's run before this gives a
    // repeated end the time to appear.
    EXPECT_THAT(ends, SizeIs(6));
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(NumberRound, FreeRoundsPlayThemselvesAndAreCollectedOnceAtTheirEnd) {
    enterAndPick();
    winFreeRounds(S::WINNINGS_DISPLAY_COMPLETE);
    runUntil(shows("displayPopUp"));
    EXPECT_THAT(textOf("displayPopUp"), HasSubstr("freeSpinWin 5"));

    // The first free round hits both numbers for 600, and the four after it lose.
    forceDraw({40, 1}, {2});
    force({"loss", "loss", "loss", "loss"});
    reach(S::GAME_IDLE);
    pick({3});
    EXPECT_TRUE(find("freeBackground") && !find("normalBackground") && !find("displayPopUp"));
    EXPECT_FALSE(enabled(Button::EXIT));

    reach(S::WINNINGS_DISPLAY_COMPLETE);
    // The last ball completes a win and is still marked H, not P: in this free round it does not
    // triple the win.
    EXPECT_EQ(strip(), ".H.................H");
    runUntil(shows("freeSpinPopUp"));
    // The wins of the series stay open until its end. Only then are 100 from the paid round and
    // 600 from the first free one collected together, as 700.
    EXPECT_EQ(shownBalance(), START - BET);
    EXPECT_EQ(sent(COLLECT), 0u);

    reach(S::GAME_IDLE);
    EXPECT_EQ(sent(FREE_DRAW), 5u);
    EXPECT_EQ(sent(COLLECT), 1u);
    EXPECT_EQ(shownBalance(), START - BET + 700);
    EXPECT_THAT(infoBar, ElementsAre("GAMEIDLE", "GAMESTARTED", "BINGOWIN 100 1", "FREESPINSTART 1/5", "BINGOWIN 600 2",
                                     "FREESPINSTART 2/5", "FREESPINSTART 3/5", "FREESPINSTART 4/5", "FREESPINSTART 5/5",
                                     "GAMEIDLE"));
    EXPECT_TRUE(find("normalBackground") && enabled(Button::EXIT));
    EXPECT_THAT(numbersThatAre(Look::Selected), ElementsAre(1, 2));
}

TEST_F(NumberRound, FreeRoundsGoOnWithoutTheirPopUps) {
    // Taken out before the entry, because choose() writes the configuration. The series must then
    // go on without waiting for a pop-up to close.
    removeLayer("displayPopUp");
    removeLayer("freeSpinPopUp");
    enterAndPick();
    winFreeRounds();
    runUntil(sends(COLLECT));
    reach(S::GAME_IDLE);
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(NumberRound, ALastFreeRoundThatEndsUnderItsPopUpEndsOnce) {
    // Long enough for the pop-up to be still open when the round reaches its end.
    config["game"]["freeSpinPopUpDelay"] = 3;
    enterAndPick();
    winFreeRounds();
    runToLastFreeRound();
    alterResponse(FREE_DRAW, [](Json& response) {
        response["bingoTotalWin"] = response["creditsObject"]["totalWin"];
        response["specialWin"] = {{"ombrisk", true}, {"originalWin", 1}};
    });
    const auto& ends = record<BingoGameEnded>();
    reach(S::GAME_ENDED);
    EXPECT_TRUE(find("freeSpinPopUp"));

    reach(S::GAME_IDLE);
    server.credit(5000);
    // Outlasts the pop-up's delay of 3 seconds, so a second end or collection coming from it would
    // be counted, and the deposit above would show a balance set back.
    run(5);
    EXPECT_THAT(ends, SizeIs(1));
    EXPECT_EQ(sent(COLLECT), 1u);
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(NumberRound, AutoPlaySwitchedOffDuringItsDelayTakesNoFurtherStake) {
    enterAndPick();
    force({"loss", "loss", "loss", "loss"});
    holdStart();
    runUntil(sends(DRAW));
    reach(S::GAME_IDLE);
    // At idle between two automatic rounds the picks stay locked, so this tap changes nothing.
    pick({3});
    EXPECT_THAT(numbersThatAre(Look::Selected), ElementsAre(1, 2));
    EXPECT_EQ(get<platform::ISystem>().idleMode(), platform::IdleMode::KeepAwake);

    const std::size_t rounds = sent(DRAW);
    // Comes within the delay of 0.5 seconds before the next automatic round. Two seconds without a
    // new draw show that the waiting start was given up.
    tap(Button::AUTO_START);
    run(2);
    EXPECT_EQ(sent(DRAW), rounds);
    EXPECT_TRUE(enabled(Button::START) && enabled(Button::EXIT) && !find(Button::AUTO_START));
    EXPECT_EQ(infoBar.back(), "GAMEIDLE");
    EXPECT_EQ(get<platform::ISystem>().idleMode(), platform::IdleMode::Normal);
}

TEST_F(NumberRound, AutoPlayWithoutADelaySwitchedOffInARoundFreesNothingBeforeItsEnd) {
    config["game"].erase("autoPlayDelay");
    enterAndPick();
    force({"loss", "loss", "loss", "loss"});
    holdStart();
    runUntil(sends(DRAW));
    // The round is still running, so switching off auto play must not release the buttons yet.
    // They come back at idle.
    tap(Button::AUTO_START);
    EXPECT_FALSE(enabled(Button::START) || enabled(Button::ERASE) || enabled(Button::EXIT));
    reach(S::GAME_IDLE);
    EXPECT_TRUE(enabled(Button::START) && enabled(Button::ERASE) && enabled(Button::EXIT));
}

TEST_F(NumberRound, AStartDuringAGamblesOfferEndsThatRoundAndBeginsTheNext) {
    const Json collect = {
        {"id", "${buttonLayer}"}, {"name", "bonusButtonCollect"}, {"upState", {{"texture", "cellNeutral"}}}};
    config["ui"]["layers"].push_back(
        {{"id", "${bonusLayer}"}, {"name", "gamble"}, {"type", "bonusTypeGamble"}, {"children", {collect}}});
    enterAndPick();
    // Two draws are queued: the first wins 600 with both picks hit before the last ball, the
    // second loses.
    forceDraw({40, 1, 2});
    forceDraw({});
    play(S::WINNINGS_DISPLAY_COMPLETE);
    // The offer is entered by hand, with no delay, while the win of 600 is still open.
    get<IBingoGameStateModel>().changeState(S::ASK_FOR_GAMBLE, 0);
    EXPECT_FALSE(find("gamble"));
    get<BingoStartClicked>().dispatch();
    runUntil(sends(DRAW));
    EXPECT_EQ(sent(COLLECT), 1u);
    // The second stake is already taken, but the win of the first round was collected before it:
    // one collection and two stakes.
    EXPECT_EQ(shownBalance(), START + 600 - 2 * BET);
}

TEST_F(NumberRound, PlayStopsWhenTheCreditsRunOutAndGoesOnWhenTheyReturn) {
    enterAndPick();
    // A negative credit that leaves exactly two bets, enough for the two losses forced below.
    server.credit(2 * BET - START);
    force({"loss", "loss"});
    holdStart();
    runUntil([this] { return infoBar.back() == "NOCREDITS"; });
    reach(S::GAME_IDLE);
    EXPECT_TRUE(enabled(Button::EXIT) && !enabled(Button::START) && !enabled(Button::ERASE));
    // Neither a tap nor a long press may start a round now, so the count of draws stays at two.
    tap(Button::START);
    holdStart();
    run(2);
    EXPECT_EQ(sent(DRAW), 2u);
    EXPECT_TRUE(find(Button::START) && !find(Button::AUTO_START)) << "A refused long press swaps the buttons back";
    EXPECT_EQ(infoBar.back(), "NOCREDITS");

    server.credit(10 * BET);
    settle();
    holdStart();
    EXPECT_TRUE(shown<ui::ToggleButton>(Button::AUTO_START).toggled());
    // At least one more draw, since auto play may already have gone further.
    EXPECT_GE(sent(DRAW), 3u);
}

TEST_F(NumberRound, TheBetReachesTheWinCapAtEveryPickCountAndNeverPassesIt) {
    // The top pay of each pick count. With the power ball's three times, 8, 9 and 10 picks reach the cap of
    // 45 000,00 exactly at the bets of 2000, 1500 and 1000.
    const std::map<int, Money> topPays{{2, 6},   {3, 22},  {4, 60},   {5, 100},  {6, 300},
                                       {7, 500}, {8, 750}, {9, 1000}, {10, 1500}};
    constexpr Money CAP = 4'500'000;
    constexpr Money POWER = 3;
    constexpr Money HIGHEST = 2000;
    const auto highestBet = [&](int picks) {
        Money bet = HIGHEST;
        // Pick counts without an entry, 0 and 1, keep the highest bet. For 9 picks 1000 * 3 * 2000
        // is 6,000,000 and over the cap, so the bet falls by steps of 100 to 1500, which gives
        // exactly 4,500,000.
        while (topPays.contains(picks) && topPays.at(picks) * POWER * bet > CAP)
            bet -= BET;
        return bet;
    };
    const auto raiseFully = [this] {
        // Taps as often as the way from the lowest to the highest bet needs. Where the cap stops
        // the selector earlier, the remaining taps must change nothing.
        for (Money bet = BET; bet < HIGHEST; bet += BET)
            tapBet("increase");
    };
    enter();
    raiseFully();

    // Picking up one number at a time, and down again: a pick lowers the bet to what the cap allows, and the
    // selector goes no further than that.
    std::vector<std::pair<int, int>> steps;
    // Each step holds the number to tap and the count of picks after it. On the way down, tapping
    // 10 leaves 9 picks and tapping 2 leaves 1.
    for (int number = 1; number <= 10; ++number)
        steps.emplace_back(number, number);
    for (int number = 10; number >= 2; --number)
        steps.emplace_back(number, number - 1);
    for (const auto& [number, picks] : steps) {
        SCOPED_TRACE(fmt::format("{} picks", picks));
        const Money before = credits().totalBet();
        pick({number});
        // A tap can lower the bet but does not raise it: when 10 is dropped the bet stays at 1000,
        // although 9 picks allow 1500, until it is raised by hand.
        EXPECT_EQ(credits().totalBet(), std::min(before, highestBet(picks)));
        raiseFully();
        EXPECT_EQ(credits().totalBet(), highestBet(picks));
        // The server judges the cap for itself, and a draw that it refused would end the game.
        if (picks >= 2 && number == picks) {
            force({"loss"});
            play();
            EXPECT_EQ(server.lastRequest(DRAW)["data"]["totalBet"], highestBet(picks));
            EXPECT_EQ(shownBalance(), server.balance());
        }
    }
}

TEST_F(NumberRound, ABalanceThatFellAtIdleLowersTheStake) {
    enterAndPick();
    for (int step = 0; step < 4; ++step)
        tapBet("increase");
    // The bet stands at 500 after four increases and the balance falls to 250. The highest step it
    // still covers is 200, which leaves 50 after the loss.
    server.credit(250 - START);
    settle();
    forceDraw({});
    play();
    EXPECT_EQ(server.lastRequest(DRAW)["data"]["totalBet"], 200);
    EXPECT_EQ(shownBalance(), 50);
}

TEST_F(NumberRound, ABalancePushedAtIdleThatCoversNoBetLeavesOnlyTheExit) {
    enterAndPick();
    // Takes the whole balance while the game is idle, so the change comes as a push and not with
    // the reply to a draw.
    server.credit(-START);
    run(3);
    pick({3});
    EXPECT_THAT(numbersThatAre(Look::Selected), ElementsAre(1, 2));
    EXPECT_TRUE(enabled(Button::EXIT) && !enabled(Button::START) && !enabled(Button::ERASE));
    EXPECT_EQ(infoBar.back(), "NOCREDITS");

    // Exactly one bet is enough to unlock the picks again.
    server.credit(BET);
    settle();
    pick({3});
    EXPECT_THAT(numbersThatAre(Look::Selected), ElementsAre(1, 2, 3));
}

TEST_F(NumberRound, DepositsDuringARoundAreNeitherLostNorCountedTwice) {
    enterAndPick();
    forceDraw({40, 1});
    // The draw is kept from the server until the deposit has been credited and pushed, so the
    // deposit falls between the stake and the draw's reply.
    server.holdRequests();
    play(S::GAME_STARTED);
    server.credit(5000);
    settle();
    server.releaseRequests();
    reach(S::GAME_IDLE);
    // One hit pays one bet, which makes up for the stake, so only the deposit remains.
    EXPECT_EQ(shownBalance(), START + 5000);

    forceDraw({40, 1, 2});
    play(S::START_DISPLAYING_NUMBERS);
    // This deposit comes when the server has already answered the draw and the balls are still
    // landing. It must be added to the 600 won, and must not be replaced by the amounts of that
    // earlier reply.
    server.credit(70);
    reach(S::GAME_IDLE);
    EXPECT_EQ(shownBalance(), START + 5000 - BET + 600 + 70);
}

TEST_F(NumberRound, TheDebugButtonForcesTheLowestNumbersOnTheNextDrawOnly) {
    configureLobby([](Json& lobby) { lobby["gameDebug"] = true; });
    enterAndPick();
    tap("DEBUG");
    play(S::GAME_STARTED);
    EXPECT_EQ(server.lastRequest(DRAW)["data"]["randoms"],
              (Json{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // The forced numbers begin with 1, a pick, and so award free rounds. Waiting for the
    // collection passes the idle states within the series, and the next start is then a paid draw.
    runUntil(sends(COLLECT));
    reach(S::GAME_IDLE);
    play(S::GAME_STARTED);
    EXPECT_FALSE(server.lastRequest(DRAW)["data"].contains("randoms"));
}

TEST_F(NumberRound, AResumedWinIsCollectedAtOnceAndShownInSilence) {
    enterAndPick();
    tapBet("increase");
    // The single hit is the last ball. At a bet of 200 one hit pays 200, and the power ball makes
    // it 600.
    forceDraw({40}, {2});
    play(S::START_DISPLAYING_NUMBERS);
    const auto& landed = record<OneNumberResultDisplayComplete>();
    interruptAndResume();
    run(1);
    EXPECT_EQ(shownBalance(), START - 200 + 600);
    EXPECT_EQ(sent(COLLECT), 1u);
    // The drawn balls are put on the strip at once, without the event that reports each landing.
    EXPECT_THAT(landed, IsEmpty());
    EXPECT_EQ(strip(), "...................P");
    EXPECT_THAT(payTable(), ElementsAre("1,200", "*200"));
    EXPECT_THAT(numbersThatAre(Look::Won), ElementsAre(2));
    EXPECT_THAT(numbersThatAre(Look::Miss), IsEmpty());

    force({"loss", "loss", "loss"});
    holdStart();
    // The interrupted draw and three automatic ones: auto play works as usual after the resume.
    runUntil([this] { return sent(DRAW) == 4; });
}

// The resume's open win is added to the balance, so it is read as every amount is.
TEST_F(NumberRound, AResumeWhoseOpenWinIsNoAmountCannotBePlayed) {
    expectWarning("its \"creditsObject.totalWin\" is no amount of money");
    for (const Json& win : {Json(600.5), Json("600"), Json(-600)}) {
        enterAndPick();
        forceDraw({40}, {2});
        play(S::START_DISPLAYING_NUMBERS);
        alterResponse(RESUME, [&](Json& response) { response["creditsObject"]["totalWin"] = win; });
        // Allowed and not expected, since the text is that of a connection being dropped and not
        // what this test is about.
        allowWarning("ocket");
        server.dropConnection();
        // The button below answers the notice about the interrupted game, so the pending resume
        // has to be known first.
        runUntil([this] { return get<lobby::GameManagerModel>().resumeInProgress.has_value(); });
        get<lobby::NotificationButtonClicked>().dispatch();
        runUntil(noticeIs(core::replacedFirst(lobbyText("gameReplyUnusable"), "%gameName",
                                              get<lobby::LobbyLocaleModel>().getGameNameForID("ombrisk"))));
        EXPECT_EQ(screen(), "menu") << win;
        // An open win that cannot be read must not be collected either.
        EXPECT_EQ(sent(COLLECT), 0u) << win;
        get<lobby::ShowNotification>().dispatch({});
    }
}

TEST_F(NumberRound, ResumedFreeRoundsWaitForTheStartButtonAndTakeNoStake) {
    enterAndPick();
    winFreeRounds();
    runUntil([this] { return sent(FREE_DRAW) == 2; });
    reach(S::START_DISPLAYING_NUMBERS);
    // The resume has to work without the list of won numbers.
    alterResponse(RESUME, [](Json& response) { response.erase("bingoServerWonNumbers"); });
    interruptAndResume();
    pick({3});
    run(2);
    // Two seconds pass and the game still waits. Unlike a running series, a resumed one does not
    // go on by itself.
    EXPECT_EQ(gameState(), S::FREE_SPIN_RESUMED);
    EXPECT_THAT(numbersThatAre(Look::Selected), ElementsAre(1, 2));
    EXPECT_TRUE(find("freeBackground"));

    play(S::GAME_STARTED);
    // The second free round was already drawn when the game was interrupted, so the series goes on
    // with the third and does not repeat it.
    EXPECT_EQ(infoBar.back(), "FREESPINSTART 3/5");
    EXPECT_EQ(shownBalance(), START - BET);
    runUntil(sends(COLLECT));
    reach(S::GAME_IDLE);
    // Only the very first draw was paid for. The start button here leads to a free draw and takes
    // no stake.
    EXPECT_EQ(sent(DRAW), 1u);
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(NumberRound, AResumedSeriesWithNoRoundsLeftIsCollected) {
    enterAndPick();
    winFreeRounds();
    runToLastFreeRound();
    reach(S::START_DISPLAYING_NUMBERS);
    alterResponse(RESUME, [](Json& response) {
        response["resumeObject"]["freeSpin"] = {{"totalFreeSpinWon", 5}, {"freeSpinLeft", 0}};
        // The sandbox has settled the series by now; another server may leave its win open.
        Json& credits = response["creditsObject"];
        // Moves one bet from the credits into the open win. The sum stays what the server holds,
        // so the shown balance agrees with it again once the win is collected.
        credits = {{"credits", credits["credits"].get<Money>() - BET}, {"totalWin", BET}};
    });
    core::Scope listening;
    Money winWhenCollected = 0;
    server.requested.add(listening, [&] { winWhenCollected = credits().win(); });
    interruptAndResume();
    run(2);
    EXPECT_EQ(winWhenCollected, BET);
    EXPECT_EQ(sent(COLLECT), 1u);
    EXPECT_EQ(shownBalance(), server.balance());
    // With no free rounds left the game is back in its normal state, and the exit is open without
    // a tap on start.
    EXPECT_TRUE(enabled(Button::EXIT) && find("normalBackground"));
}

} // namespace
} // namespace korvane::bingoGame
