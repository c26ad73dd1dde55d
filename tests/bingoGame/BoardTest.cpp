/*
 * Plays on the board by taps and checks what it shows: the number grid, the pay table and the
 * strip of drawn balls. In strip() a dot is a miss, H a hit and P a hit by the power ball, and
 * payTable() puts a star before the row that is reached. Configuration and init reply are altered
 * before enter(), and the draw is forced before the start is tapped.
 */
#include "bingoGame/BingoTest.hpp"

namespace korvane::bingoGame {
namespace {

using Board = BingoTest;

TEST_F(Board, PicksAreToggledUpToTheMaximumAndOpenTheStartButton) {
    enter();
    pick({1});
    EXPECT_FALSE(enabled(Button::START));
    pick({80});
    EXPECT_TRUE(enabled(Button::START));
    pick({80});
    EXPECT_FALSE(enabled(Button::START));

    // Number 1 is still picked, so 2 to 10 fill the ten places and the tap on 11 is ignored.
    pick({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_THAT(numbersThatAre(Look::Selected), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

    const auto& erased = record<NumbersErased>();
    tap(Button::ERASE);
    // Nothing is left to erase the second time, so only one event is recorded.
    tap(Button::ERASE);
    EXPECT_THAT(erased, SizeIs(1));
    EXPECT_THAT(numbersThatAre(Look::Neutral), SizeIs(80));
    EXPECT_THAT(payTable(), IsEmpty());
}

TEST_F(Board, AQuickTipKeepsTheCountOfPicksOrTakesTheMostThatFit) {
    config["numberSelectConfig"].update({{"numberRow", 2}, {"numberColumn", 4}});
    // The server's total has to agree with the grid of 2 by 4 set above.
    alterResponse(INIT, [](Json& response) { response["game"]["bingoConfig"]["bingoServerTotalNumbers"] = 8; });
    enter();
    pick({1, 2, 3, 4});
    std::vector<int> counts;
    core::Scope listening;
    get<SelectedNumbersCountChanged>().add(
        listening, [&](const SelectedNumbersCountChangedVO& now) { counts.push_back(now.selectedButtonsCount); });
    tap(Button::QUICK_TIP);
    // The four old picks are taken back one at a time, down to 0, before four new ones are set.
    EXPECT_THAT(counts, ElementsAre(3, 2, 1, 0, 1, 2, 3, 4));
    EXPECT_THAT(numbersThatAre(Look::Selected), SizeIs(4));

    tap(Button::ERASE);
    tap(Button::QUICK_TIP);
    // With no picks to go by, the tip takes as many as it can: the maximum is ten, but this grid
    // has only eight numbers.
    EXPECT_THAT(numbersThatAre(Look::Selected), SizeIs(8));
}

TEST_F(Board, ADrawIsMarkedEverywhereUntilThePlayerMovesOn) {
    config["numberSelectConfig"]["alternateNumberColors"] = {{"defaultColor", "0x112233"}, {"wonColor", "0x445566"}};
    enter();
    pick({1, 2, 3, 4, 5});
    // 40 is not picked, so the second ball brings the first hit. Five picks pay from two hits on,
    // so the lowest row lights up with the third ball and the next row, 200, with the fourth.
    forceDraw({40, 1, 2, 3});
    const auto& landed = record<OneNumberResultDisplayComplete>();
    tap(Button::START);
    runUntil([&] { return landed.size() == 2; });
    EXPECT_THAT(payTable(), ElementsAre("10,000", "1,000", "200", "100"));
    runUntil([&] { return landed.size() == 3; });
    EXPECT_THAT(payTable(), ElementsAre("10,000", "1,000", "200", "*100"));

    reach(S::GAME_IDLE);
    EXPECT_THAT(payTable(), ElementsAre("10,000", "1,000", "*200", "100"));
    EXPECT_EQ(strip(), ".HHH................");
    EXPECT_THAT(numbersThatAre(Look::Won), ElementsAre(1, 2, 3));
    // Twenty balls less the three hits.
    EXPECT_THAT(numbersThatAre(Look::Miss), SizeIs(17));
    EXPECT_EQ(shown<engine::Button>("1").skin().color(), 0x445566u);

    // A new bet recalculates the table and takes the star away, while the marks on the grid stay
    // until a number is tapped.
    tapBet("increase");
    EXPECT_THAT(payTable(), ElementsAre("20,000", "2,000", "400", "200"));
    // The tap does two things: it drops 3, which had won, from the picks, and it turns the other
    // marks back into plain picks in their default colour.
    pick({3});
    EXPECT_THAT(numbersThatAre(Look::Selected), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(numbersThatAre(Look::Miss), IsEmpty());
    EXPECT_EQ(shown<engine::Button>("1").skin().color(), 0x112233u);

    play(S::GAME_STARTED);
    EXPECT_EQ(strip(), "");
}

// The start takes the picks at its release, and the round starts at the next frame: taps in between, which drop a
// staked pick from a full grid and add another, are undone.
TEST_F(Board, PicksChangedAsTheRoundStartsAreUndoneAndNeverMarked) {
    enter();
    pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // 10 is staked but dropped by the late taps, and 11 is added by them without a stake. Both are
    // drawn, so the marks show which picks the round went by.
    forceDraw({1, 10, 11, 12});
    const auto touch = [&](platform::TouchPhase phase, std::string_view name) {
        const engine::Point at = test::touchPointOf(engine(), shown<engine::Button>(name));
        window().send(platform::TouchInput{phase, at.x, at.y});
    };
    touch(platform::TouchPhase::Began, Button::START);
    step();
    // No step() follows until all the touches are sent, so the release and both number taps fall
    // before the next frame.
    touch(platform::TouchPhase::Ended, Button::START);
    for (const std::string_view number : {"10", "11"}) {
        touch(platform::TouchPhase::Began, number);
        touch(platform::TouchPhase::Ended, number);
    }
    reach(S::GAME_STARTED);
    reach(S::GAME_IDLE);
    EXPECT_THAT(server.lastRequest(DRAW)["data"]["selectedNumbers"], SizeIs(10));
    EXPECT_THAT(numbersThatAre(Look::Won), ElementsAre(1, 10));
    EXPECT_THAT(numbersThatAre(Look::Selected), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(Board, NumbersLandOneDelayApart) {
    config["numberResultConfig"]["numberShowDelay"] = 0.5;
    enter();
    pick({1, 2, 3, 4, 5});
    forceDraw({});
    const auto& landed = record<OneNumberResultDisplayComplete>();
    play(S::START_DISPLAYING_NUMBERS);
    // Ball n lands at n times 0.5 seconds. The checks stand at 0.45, 0.55, 9.95 and 10.05 seconds,
    // just before and after the first and the last ball.
    for (const auto& [seconds, count] : {std::pair{0.45, 0}, {0.1, 1}, {9.4, 19}, {0.1, 20}}) {
        run(seconds);
        EXPECT_THAT(landed, SizeIs(count));
    }
}

TEST_F(Board, TheLastBallIsHeldBackWheneverItCouldBeThePowerBall) {
    struct Case {
        std::vector<int> first;
        int last;
        bool suspense;
        std::string strip;
    };
    enter();
    pick({1, 2, 3, 4, 5});
    const auto& held = record<PowerStarted>();
    // With five picks a win needs two hits, so the last ball is held back if at least one pick was
    // hit before it and one is still open. In the third case its hit would be the first and pays
    // nothing, and in the fourth no pick is left to hit.
    for (const Case& c : {Case{{40, 1}, 2, true, ".H.................P"},
                          {{40, 1}, 39, true, ".H.................."},
                          {{40}, 2, false, "...................H"},
                          {{40, 1, 2, 3, 4, 5}, 39, false, ".HHHHH.............."}}) {
        SCOPED_TRACE(c.strip);
        const std::size_t before = held.size();
        forceDraw(c.first, {c.last});
        play(S::START_DISPLAYING_NUMBERS);
        // Twenty balls at 0.05 seconds take one second, and the power delay adds 0.5 for the last,
        // so at 1.2 seconds a ball held back is still missing.
        run(1.2);
        EXPECT_EQ(strip().size(), c.suspense ? 19 : 20);
        reach(S::GAME_IDLE);
        EXPECT_EQ(held.size() - before, c.suspense);
        EXPECT_EQ(strip(), c.strip);
        EXPECT_EQ(shownBalance(), server.balance());
    }
}

TEST_F(Board, ADrawOfAnyLengthAndWithAnyNumbersEnds) {
    expectWarning("The grid has no number 99");
    expectWarning("The strip cannot show 99 as number 2");
    expectWarning("The strip cannot show 21 as number 21");
    // The announced five balls match neither of the draws below, which bring three and twenty-one.
    alterResponse(INIT, [](Json& response) { response["game"]["bingoConfig"]["bingoServerDrawNumbers"] = 5; });
    enter();
    pick({30, 31});
    const auto playDraw = [this](const Json& numbers) {
        // The server itself plays a plain loss, since the fillers miss 30 and 31. Only the list
        // that the client sees is exchanged.
        forceDraw({});
        alterResponse(DRAW, [numbers](Json& response) {
            response["bingoServerDrawResult"] = numbers;
            response.erase("bingoServerWonNumbers");
        });
        play();
        EXPECT_TRUE(enabled(Button::EXIT));
    };
    playDraw({7, 99, 8});
    // 99 has no place on the grid or the strip, and 7 and 8 are shown without a gap for it.
    EXPECT_EQ(strip(), "..");
    EXPECT_THAT(numbersThatAre(Look::Miss), ElementsAre(7, 8));
    playDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    // The strip has no place for the twenty-first ball, but the grid still marks it.
    EXPECT_THAT(numbersThatAre(Look::Miss), SizeIs(21));
}

TEST_F(Board, APayThatHasNoRowIsLeftOut) {
    alterResponse(INIT, [](Json& response) {
        response["game"]["bingoConfig"]["bingoPays"][1].update({{"0", {{"bingoPay", 3}}}, {"11", {{"bingoPay", 9}}}});
    });
    enter();
    pick({1, 2});
    EXPECT_THAT(payTable(), ElementsAre("600", "100"));
    // The pays for 0 and 11 hits get no row and do not shift the table either.
    EXPECT_EQ(theOne<BingoPayTable>().y(), 0);
}

} // namespace
} // namespace korvane::bingoGame
