/*
 * Plays free-spin series through the client against a scripted server. A series starts from a
 * forced "freeSpins" result or from a resume object written into a reply; time then runs forward,
 * and the requests, signals, info bar and balance are compared with what should have reached the
 * player. Forced results are used up in order, one call of force() for each spin, so a test queues
 * them before the spins that need them.
 */
#include "game/SlotTest.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "net/model/UserModel.hpp"

namespace korvane::game {
namespace {

using testing::FieldsAre;

struct FreeSpins : SlotTest {
    FreeSpinModel& series() { return get<FreeSpinModel>(); }

    void forceLosses(int count) {
        for (int spin = 0; spin < count; ++spin)
            force({"loss"});
    }
    // The argument is the total of free spins sent so far, not a number of further ones: a resumed
    // series that had sent 2 passes 8 to play its last 6.
    void playUntilIdleAfter(std::size_t freeSpins) {
        runUntil([&] { return sent(FREE_SPIN) == freeSpins; });
        reach(S::GAME_IDLE);
    }
};

TEST_F(FreeSpins, PlayByThemselvesThroughARetriggerAndPayOnlyAtTheEnd) {
    enter();
    const auto& modes = record<FreeSpinActive>();
    spin("freeSpins");
    force({"lineWin", "freeSpins"});
    // The trigger gives 8 spins and the first of them 8 more, 16 in all. The 14 losses fill spins
    // 2 to 15, so the idle after 15 still has one spin to come.
    forceLosses(14);
    playUntilIdleAfter(15);
    // Only the triggering spin costs a stake, and the line win of the first free spin is not in
    // the balance yet.
    EXPECT_EQ(shownBalance(), START - STAKE);
    EXPECT_THAT(states, Not(Contains(S::ASK_FOR_GAMBLE)));

    reach(S::ASK_FOR_GAMBLE);
    // The sixteenth spin has no forced result, so the expected balance is built from the win read
    // here.
    const Money win = credits().win();
    reach(S::GAME_IDLE);
    run(2);
    EXPECT_EQ(sent(SPIN), 1);
    EXPECT_EQ(sent(FREE_SPIN), 16);
    EXPECT_EQ(server.lastRequest(FREE_SPIN)["data"], Json::object());
    EXPECT_EQ(shownBalance(), START - STAKE + win);
    EXPECT_EQ(shownBalance(), server.balance());
    // The retrigger extends the running series, so it raises no second "on".
    EXPECT_THAT(modes, ElementsAre(FieldsAre(true), FieldsAre(false)));
    EXPECT_THAT(infoBar, testing::IsSupersetOf({"FREESPINSTART 1/8", "FREESPINSTART 3/16", "FREESPINSTART 16/16"}));
    EXPECT_THAT(infoBar, Not(Contains("NOWIN")));
}

TEST_F(FreeSpins, PopUpsAnnounceEachAwardAndTheSpecialSymbolAndTheSeriesWin) {
    config["game"]["freeSpinPopUpActive"] = true;
    enter("brisqen");
    const auto& awards = record<ShowGamePopUpMessage>();
    const auto& draws = record<ShowExtraScatterPopUp>();
    const auto& collects = record<ShowFreeSpinPopUp>();
    spin("freeSpins");
    EXPECT_EQ(get<GameLocaleModel>().popUpMessage, "freeSpinWin 8");
    EXPECT_EQ(series().extraScatter, "C");

    force({"expanded", "freeSpins"});
    forceLosses(14);
    runUntil([&] { return !collects.empty(); });
    EXPECT_THAT(states, Contains(S::SPECIAL_REEL_STATE_END));
    EXPECT_THAT(awards, ElementsAre(FieldsAre("freeSpinWin 8"), FieldsAre("freeSpinMoreWin 8")));
    // Two awards but one draw: the special symbol is not drawn again by the retrigger.
    EXPECT_THAT(draws, ElementsAre(FieldsAre("specialSymbolWin")));

    // The test raises the end of the collect pop-up itself; the gamble offer is expected only
    // after it.
    raise<FreeSpinPopUpAnimationFinished>();
    reach(S::ASK_FOR_GAMBLE);
    reach(S::GAME_IDLE);
    EXPECT_EQ(shownBalance(), server.balance());
    raise<ExitClicked>();
    EXPECT_FALSE(get<GameLocaleModel>().popUpMessage);
}

TEST_F(FreeSpins, RunOnAnEmptyBalanceAndBeforeASwitchThatIsOff) {
    enter();
    // The amount is negative and leaves exactly one stake, which the triggering spin then uses up.
    server.credit(STAKE - START);
    settle();
    const auto& noCredits = record<NoMoreCredits>();
    spin("freeSpins", S::PAYLINES);
    forceLosses(8);
    // Set straight in the client's model while the series runs. All 8 spins are still sent before
    // the menu comes up.
    get<net::UserModel>().switchers->canPlayGame = false;
    runUntil(screenIs("menu"));
    EXPECT_EQ(sent(FREE_SPIN), 8);
    EXPECT_THAT(noCredits, IsEmpty());
    EXPECT_EQ(notice(), lobbyText("gamesDisabled"));
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(FreeSpins, ADepositAheadOfAFreeSpinsReplyShowsAtTheNextIdleOrInTheMenuIfASwitchEndsTheSeries) {
    // Holding the request back lets the credit reach the server first, and the half second lets
    // the client hear of it before the free spin's reply arrives.
    const auto depositAheadOfTheReply = [this](Money amount) {
        reach(S::GAME_STARTED);
        server.holdRequests();
        server.credit(amount);
        run(0.5);
        server.releaseRequests();
        reach(S::STOP_AVAILABLE);
    };
    enter();
    spin("freeSpins", S::PAYLINES);
    forceLosses(8);
    depositAheadOfTheReply(500);
    reach(S::GAME_IDLE);
    EXPECT_EQ(shownBalance(), server.balance());

    depositAheadOfTheReply(700);
    // The switch goes off while a spin is under way, so the deposit has to show up in the menu.
    server.push("/emergency/action", {{"canPlayGame", false}});
    runUntil(screenIs("menu"));
    run(2);
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(FreeSpins, ABalancePushedBetweenFreeSpinsThatCoversNoStakeLeavesThemPlayable) {
    enter();
    spin("freeSpins", S::PAYLINES);
    forceLosses(8);
    reach(S::GAME_IDLE);
    const auto& noCredits = record<NoMoreCredits>();
    server.push("/credit/changed", {{"currentBalance", 1}});
    server.exchange();
    // Just two frames pass, so the state is checked in the pause between two free spins.
    client().frame(FRAME);
    client().frame(FRAME);
    EXPECT_EQ(gameState(), S::GAME_IDLE);
    runUntil([&] { return sent(FREE_SPIN) == 8; });
    EXPECT_THAT(noCredits, IsEmpty());
}

TEST_F(FreeSpins, WaitForTheStartButtonUnderTheDebugFlag) {
    enter();
    get<lobby::GameManagerModel>().gameDebug = true;
    spin("freeSpins");
    run(3);
    EXPECT_EQ(sent(FREE_SPIN), 0);
    // The series is active, so this start sends a free spin and not a paid one.
    spin("loss");
    EXPECT_EQ(sent(FREE_SPIN), 1);
}

TEST_F(FreeSpins, AnInterruptedSeriesComesBackWithItsBetWinAndWildsAndWaitsForStart) {
    locale["infoStatus"][3]["duration"] = 1;
    enter("yolvani");
    raise<BetClicked>(BetClickedVO{"increase"});
    spin("freeSpins");
    force({"stickyWild", "loss"});
    playUntilIdleAfter(2);
    const Money win = credits().win();
    const Money balance = shownBalance();
    // A copy, so that the check after the resume does not compare the model with itself.
    const auto wilds = series().stickyWildPositions;
    // Without a wild here, the later equality could hold between two empty values and prove
    // nothing.
    ASSERT_THAT(wilds, testing::Optional(Contains(Contains("W"))));

    const auto& ids = record<GameIDUpdated>();
    interruptAndResume();
    reach(S::FREE_SPIN_RESUMED);
    run(3);
    EXPECT_EQ(sent(FREE_SPIN), 2);
    EXPECT_THAT(infoBar, ElementsAre("FREESPINRESUMED", "FREESPINSTART 3/8"));
    EXPECT_EQ(credits().betPerLine(), 10);
    EXPECT_EQ(credits().win(), win);
    EXPECT_EQ(shownBalance(), balance);
    EXPECT_EQ(series().stickyWildPositions, wilds);
    // No space may follow the prefix, so an id that was given its prefix twice would fail.
    EXPECT_THAT(ids.back().gameID, testing::MatchesRegex("No\\. [^ ]+"));

    // Two of the 8 spins were played before the interruption. One click on start sets off the
    // remaining 6.
    forceLosses(6);
    raise<StartClicked>();
    playUntilIdleAfter(8);
    EXPECT_EQ(shownBalance(), server.balance());
    EXPECT_FALSE(series().stickyWildPositions);
}

TEST_F(FreeSpins, AResumedSeriesWithNoneLeftEndsWithoutStakingOrPaying) {
    for (const bool resumed : {true, false}) {
        alterResponse(resumed ? "/slotgame/resume" : INIT, [](Json& response) {
            // No spins are left but a win of 200 is reported; the balance must stay at START both
            // on a resume and on a plain init.
            response["resumeObject"]["freeSpin"] = {{"totalFreeSpinWon", 8}, {"freeSpinLeft", 0}, {"totalWin", 200}};
        });
        choose("quillora", resumed);
        run(3);
        EXPECT_FALSE(series().active());
        // Emptying the bar's record lets the second pass see only its own messages.
        EXPECT_THAT(std::exchange(infoBar, {}), ElementsAre("GAMEIDLE"));
        EXPECT_EQ(shownBalance(), START);
        raise<ExitClicked>();
    }
    EXPECT_EQ(sent(SPIN), 0);
}

} // namespace
} // namespace korvane::game
