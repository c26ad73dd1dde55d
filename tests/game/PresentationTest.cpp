/*
 * Runs the presentation of a spin's wins on a frame clock that the tests move by hand. The fixture
 * turns each signal of the pay line model into text and groups those of the same moment into one
 * timed row, so an expected list shows the order as well as the timing. One group of tests covers
 * lines shown one at a time, the other lines animated first and then shown together. Both use the
 * same configuration, which a test changes before start() hands it to the model.
 */
#include "game/model/FreeSpinModel.hpp"
#include "game/model/PayLineModel.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "support/ModelTest.hpp"

namespace korvane::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// By default the line covers the first three reels; -1 marks a reel without a position.
PayLineVO regular(int line, std::string symbol = "A", std::vector<int> positions = {1, 1, 1, -1, -1}) {
    return {.line = line, .positions = std::move(positions), .symbol = std::move(symbol), .type = "regularWin"};
}

PayLineVO special(std::string type, std::string symbol, int line = -1) {
    return {.line = line, .symbol = std::move(symbol), .type = std::move(type)};
}

const PayLineVO AWARD = special("freeSpinsWin", "S");
const PayLineVO DOUBLER = special("doublerWin", "M");
const PayLineVO SCATTER = special("scatterWin", "T");

struct Presentation : test::ModelTest {
    // Steps are seen on ticks, so the first row is at 0.05 and the end comes one tick after the
    // last step.
    static constexpr double TICK = 0.05;

    // The last number of a delay is the count of symbols it is for: a "B" on three reels takes 3
    // seconds, while on two it takes the general 2 and not the 9. Entries of another type are
    // passed over, so "A" takes 2 seconds as well.
    PayLinesConfigVO config{.noBoxPayLineDuration = 1,
                            .symbolAnimationDuration = 2,
                            .delays = {{"symbolDelay", "B", 9},
                                       {"symbolDelay", "B", 3, 3},
                                       {"symbolDelay", "M", 1.5},
                                       {"symbolDelay", "S", 1},
                                       {"symbolDelay", "X", 0.5},
                                       {"otherDelay", "A", 9},
                                       {"popUpDelay", "S", 3},
                                       {"popUpDelay", "specialSymbolIntro", 0.5},
                                       {"popUpDelay", "specialSymbolDuration", 4}},
                            .type = "animateAndShowOneAtATime",
                            .boxActive = true};
    /// A row for each moment at which something happened.
    std::vector<std::string> rows;
    double now = 0;

    Presentation() {
        injector.singletons<FreeSpinModel, PayLineModel, FreeSpinActive, FreeSpinUpdated, ShowFreeSpinPopUp,
                            ShowExtraScatterPopUp>();
        hear<AnimateSymbols>(
            [](const PayLineVO& line) { return "animate " + line.symbol + (line.specialSymbol ? "!" : ""); });
        hear<DisplayPayLine>([](const PayLineVO& line) { return "show " + std::to_string(line.line); });
        hear<TerminatePayLine>([](const TerminatePayLineVO& lines) { return lines.payLines ? "hide some" : "hide"; });
        hear<ApplyPendingWin>([](const ApplyPendingWinVO& update) { return update.winType; });
        hear<DisplayGamePopUp>([](const PayLineVO&) { return "pop-up"; });
        hear<StopSymbolAnimation>([] { return "stop"; });
        hear<RemoveDisplayPopUp>([] { return "no pop-up"; });
        hear<StartExtraScatterPopUpSequence>([] { return "draw"; });
        hear<StopExtraScatterPopUpSequence>([] { return "drawn"; });
        hear<PayLinesEnded>([] { return "end"; });
        model().freeSpinPopUpActive = true;
    }

    template <class Event, class Describe>
    void hear(Describe describe) {
        injector.singleton<Event>();
        // The open parameter list lets one listener serve signals with and without a value.
        get<Event>().add(scope, [this, describe](const auto&... values) {
            const std::string time = fmt::format("{:.2f} ", now);
            // An event in the same hundredth of a second as the last row is appended to it, which
            // keeps the order within the moment visible.
            if (rows.empty() || !rows.back().starts_with(time))
                rows.push_back(time + describe(values...));
            else
                rows.back() += std::string(", ") + describe(values...);
        });
    }

    PayLineModel& model() { return get<PayLineModel>(); }

    void run(double seconds) {
        // Rounding keeps a tick from being lost when the division comes out just under a whole
        // number.
        for (auto ticks = std::lround(seconds / TICK); ticks > 0; --ticks) {
            // The time moves first, so that events raised by this tick are stamped with its end.
            now += TICK;
            frameClock.advance(TICK);
        }
    }

    void start(std::vector<PayLineVO> result) {
        // Rows and time start over, so one test can present several results and read each from
        // zero.
        rows.clear();
        now = 0;
        model().configure(config);
        model().addPayLineResult(std::move(result));
        model().startPayLines();
    }

    std::vector<std::string> present(std::vector<PayLineVO> result) {
        start(std::move(result));
        // Thirty seconds is longer than the presentations used here, so an unwanted late event
        // would be recorded too.
        run(30);
        return rows;
    }

    /// Presents with a touch one second in.
    std::vector<std::string> presentTouched(std::vector<PayLineVO> result) {
        start(std::move(result));
        run(1);
        model().stopPayLines(true);
        // The second touch, and the one after the end, must add nothing to the rows.
        model().stopPayLines(true);
        run(30);
        model().stopPayLines(true);
        return rows;
    }
};

struct OneAtATime : Presentation {};

struct AllTogether : Presentation {
    AllTogether() { config.type = "animateSymbolsAndThenShowAll"; }
};

TEST_F(OneAtATime, ShowsEachLineWithItsBoxesAndThenTheDoublerWhichNoTouchSkips) {
    // The doubler is moved to the end although it comes first in the result: A runs 2 seconds, B 3
    // and M 1.5. The touch at 1.00 changes nothing. Until M shows, the win is announced at half
    // its value.
    EXPECT_THAT(presentTouched({DOUBLER, regular(0), regular(1, "B")}),
                ElementsAre("0.05 animate A, show 0", "2.05 hide, stop, animate B, show 1",
                            "5.05 hide, stop, updateHalf, animate M", "6.55 updateWin", "6.60 end"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(OneAtATime, WithoutBoxesShowsTheBareLineAfterItsSymbols) {
    config.boxActive = false;
    // Symbols animate for 2 seconds, and then the bare line stays for the 1 second that the
    // configuration gives to lines without boxes.
    EXPECT_THAT(present({regular(0), regular(1, "B", {0, 0, -1})}),
                ElementsAre("0.05 animate A", "2.05 show 0, stop", "3.05 hide, animate B", "5.05 show 1, stop",
                            "6.05 hide, updateWin", "6.10 end"));
    // An empty result still updates the win and ends, so a game waiting for the end is not left
    // hanging.
    EXPECT_THAT(present({}), ElementsAre("0.05 updateWin", "0.10 end"));
}

TEST_F(OneAtATime, ATouchEndsRegularLinesOnceAndLeavesOtherAnimationsAlone) {
    bool unrelated = false;
    // Set on the same clock at five seconds; stopping the lines must cancel only the
    // presentation's own calls.
    frameClock.delayedCall(scope, 5, [&] { unrelated = true; });
    EXPECT_THAT(presentTouched({regular(0), regular(1)}), ElementsAre("0.05 animate A, show 0", "1.00 applyWin, end"));
    EXPECT_TRUE(unrelated);
}

TEST_F(OneAtATime, OnlyTheLastUpdateEmptiesThePendingWinAndNoneDoesInFreeSpins) {
    const std::vector result{SCATTER, special("bonusWin", "U", 4)};
    // The bonus line goes ahead of the scatter, and only the last step applies the win.
    EXPECT_THAT(present(result),
                ElementsAre("0.05 animate U", "2.05 stop, updateWin, animate T", "4.05 stop, applyWin", "4.10 end"));
    // During free spins the same last step merely updates the win, which therefore stays pending.
    get<FreeSpinModel>().updateFS(5, 5);
    EXPECT_EQ(present(result).at(2), "4.05 stop, updateWin");
}

TEST_F(OneAtATime, DrawsTheSpecialSymbolOnlyOnTheFirstAwardAndMarksItsLaterWins) {
    auto& freeSpins = get<FreeSpinModel>();
    freeSpins.extraScatter = "A";
    freeSpins.updateFS(5, 5);
    // S animates for 1 second and its pop-up stays for 3. After a pause of 0.5 the draw runs for 4
    // seconds, which leads to 8.55.
    EXPECT_THAT(present({AWARD}), ElementsAre("0.05 animate S", "1.05 updateWin, pop-up", "4.05 no pop-up", "4.55 draw",
                                              "8.55 drawn", "8.60 end"));
    // "A" is the special symbol, but it is not marked yet after the report that opens the series.
    EXPECT_EQ(present({regular(0)}).front(), "0.05 animate A, show 0");

    freeSpins.updateFS(9, 5);
    model().freeSpinPopUpActive = false;
    EXPECT_THAT(present({AWARD}), ElementsAre("0.05 animate S", "1.05 updateWin", "1.10 end"));
    PayLineVO expanded = regular(-1);
    expanded.specialSymbol = true;
    // The expanded win is much shorter than the 2 seconds that an ordinary "A" takes, which would
    // end at 2.10.
    EXPECT_EQ(present({expanded}).back(), "0.60 end");
    EXPECT_EQ(present({regular(0)}).front(), "0.05 animate A!, show 0");
}

TEST_F(OneAtATime, StandsInForAnUnknownPresentationAndBridgesMissingDelays) {
    config.type = "fireworks";
    config.delays.clear();
    get<FreeSpinModel>().extraScatter = "A";
    // With no delays set, the symbol falls back to 2 seconds and the pop-up times to none, so
    // pop-up and draw open and close in the same tick.
    EXPECT_THAT(present({AWARD}),
                ElementsAre("0.05 animate S", "2.05 updateWin, pop-up, no pop-up, draw, drawn", "2.10 end"));
    EXPECT_THAT(warnings, SizeIs(4));
}

TEST_F(OneAtATime, ATeardownInsideAStepDropsTheRest) {
    // Added after the fixture's own listener, so "show 0" is recorded before the model is torn
    // down in the middle of that step.
    get<DisplayPayLine>().add(scope, [this] { model().destroy(); });
    EXPECT_THAT(presentTouched({regular(0), regular(1)}), ElementsAre("0.05 animate A, show 0"));
    EXPECT_THAT(model().lastResult(), IsEmpty());
}

TEST_F(AllTogether, AnimatesEachLineThenShowsThemAllAndIgnoresTouches) {
    EXPECT_THAT(presentTouched({regular(2), AWARD, special("doublerWin", "D", 5), regular(-1, "C")}),
                ElementsAre("0.05 animate A", "2.05 stop, animate D", "4.05 stop, animate C",
                            "6.05 stop, updateWin, show 2, show 5", "7.05 hide, animate S",
                            "8.05 stop, updateWin, pop-up", "11.05 no pop-up", "11.10 end"));
    EXPECT_THAT(presentTouched({regular(2)}),
                ElementsAre("0.05 animate A", "2.05 stop, updateWin, show 2", "3.05 hide, updateWin", "3.10 end"));
}

// Until the doubler shows, so does the undoubled win.
TEST_F(AllTogether, PresentsTheDoublerSymbolAfterTheOtherSpecialWin) {
    model().freeSpinPopUpActive = false;
    // The order in the result does not matter: the award is animated first and the doubler last in
    // both cases.
    for (const auto& result : {std::vector{DOUBLER, AWARD}, std::vector{AWARD, DOUBLER}}) {
        EXPECT_THAT(present(result), ElementsAre("0.05 animate S", "1.05 stop, updateHalf, updateHalf, animate M",
                                                 "2.55 stop, updateWin", "2.60 end"));
    }
    EXPECT_THAT(present({regular(2), DOUBLER}),
                ElementsAre("0.05 animate A", "2.05 stop, updateHalf, show 2", "3.05 hide, updateHalf, animate M",
                            "4.55 stop, updateWin", "4.60 end"));
}

TEST_F(AllTogether, StillShowsAWinWhoseLinesItIgnores) {
    EXPECT_THAT(present({SCATTER}), ElementsAre("0.05 updateWin", "0.10 end"));
    // With three special lines none is animated, yet the win is updated and the end is raised.
    EXPECT_THAT(present({AWARD, DOUBLER, AWARD}), ElementsAre("0.05 updateWin", "0.10 end"));
}

TEST_F(AllTogether, GivesAnUntimedSpecialSymbolTheDefaultTime) {
    // Q has no delay of its own, so it runs for 2 seconds from 0.05 and the end follows a tick
    // later, with a warning that names the symbol.
    EXPECT_EQ(present({special("doublerWin", "Q")}).back(), "2.10 end");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("symbolDelay for \"Q\"")));
}

} // namespace
} // namespace korvane::game
