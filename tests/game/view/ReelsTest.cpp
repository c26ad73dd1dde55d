/*
 * Checks where the reels come to rest, when each is told to stop, what a landing reports and what
 * is drawn over the reels. Tests set the configuration first and then call build(), which makes
 * the set from what it finds at that moment. On the plain strip with three rows, stop 1 shows
 * "abc" and stop 5 shows "efg", so after waitForASecondA() a 1 brings the awaited "a" and a 5 does
 * not.
 */
#include "game/slotGame/view/payLine/PayLines.hpp"
#include "game/view/ReelsFixture.hpp"

namespace korvane::game {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

class Reels : public ReelsFixture {
protected:
    static constexpr double TWO_FRAMES = 2.1 * FRAME_SECONDS;

    /// The seconds from now at which each reel from `first` on is told to stop.
    std::vector<double> stopTimes(int first = 0) {
        // Each wait begins where the last one ended, hence the running sum. The reels are polled
        // in order, so one that stops before its left neighbour is given the neighbour's time.
        std::vector<double> times;
        double time = 0;
        for (int id = first; id < REELS; ++id)
            times.push_back(time += runUntil([&] { return reel(id).isStoppedInProgress(); }));
        return times;
    }

    /// One "a" on the reels makes the others wait for a second.
    void waitForASecondA(double speedChange = 0.5) {
        symbol("a").rootWin = 2;
        config->spinOptions.specialSpin = {
            {"a", {{.specialCount = 2, .speedChange = speedChange, .specialSpinDuration = 2}}}};
    }

    void touch(int reelId) { tap({(reelId + 0.5) * CELL, CELL}); }
};

TEST_F(Reels, LandOnTheirStopsWhateverTheirShapeAndTheFrameRate) {
    struct Case {
        int above, rows, below;
        std::string strip;
        int stop;
        std::string shown;
    };
    const std::string whole = "abcdefghijklmnopqrst";
    // The cases turn on wrapping: on 20 letters a stop of 20 equals 0, and 45 starts at (45 - 1) %
    // 20 = 4, the "e". A strip shorter than the rows repeats itself.
    for (const Case& shape : std::vector<Case>{{1, 3, 1, whole, 0, "tab"},
                                               {1, 3, 1, whole, 20, "tab"},
                                               {1, 3, 1, whole, 19, "sta"},
                                               {0, 1, 0, whole, 4, "d"},
                                               {0, 2, 0, whole, 4, "de"},
                                               {3, 5, 2, whole, 45, "efghi"},
                                               {1, 3, 1, "ab", 1, "aba"},
                                               {1, 3, 1, "a", 0, "aaa"}}) {
        // At 0.05 s a symbol, a frame of 0.3 s moves the reel by six symbols at once, so it cannot
        // rely on seeing its stop go by.
        for (const double frame : {1.0 / 144, 1.0 / 60, 0.3}) {
            SCOPED_TRACE(fmt::format("{} at {} s a frame", shape.shown, frame));
            config->aboveItems = shape.above;
            config->rows = shape.rows;
            config->belowItems = shape.below;
            strips.normal.assign(REELS, idsOf(shape.strip));
            build();
            set->startGame();
            reply(std::vector(REELS, shape.stop));
            runToHalt(frame);
            for (int id = 0; id < REELS; ++id)
                EXPECT_EQ(shownOn(id), shape.shown);
            // A single row with none above it halts without a reelStopped, which is why the wait
            // goes by allReelsStopped.
            EXPECT_THAT(landings, SizeIs(shape.above + shape.rows > 1 ? REELS : 0));
            EXPECT_FALSE(frameClock.timeUntilDue());
        }
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Reels, MoveEvenlyOnWholePixelsWhenAStepIsNoWholeNumberOfFrames) {
    config->oneSymbolSpeed = 0.06;
    build();
    EXPECT_EQ(shownOn(0), "ghi");
    set->startGame();
    // No reply is given, so the reels keep turning through the frames measured below.
    run(1);

    for (int frame = 0; frame < 60; ++frame) {
        const double before = reel(0).column().y();
        step();
        const double y = reel(0).column().y();
        EXPECT_EQ(y, std::floor(y));
        // The column jumps back by a cell when a symbol has passed, so the step is taken modulo
        // CELL: from 90 to 17 it is 17 - 90 + 100 = 27 pixels. Rounding to whole pixels accounts
        // for the tolerance of 1.
        EXPECT_NEAR(std::fmod(y - before + CELL, CELL), CELL * FRAME_SECONDS / config->oneSymbolSpeed, 1);
    }
}

TEST_F(Reels, RestOnExactScaledSizesAtFirstAndOnWholePixelsAfterASpin) {
    // A cell is 100 * 0.505 = 50.5 high at first and 50 after a spin, which moves the middle of
    // row 2 from 126.25 to 125. shownOn() would not do here, as it divides by the unscaled CELL.
    assets.textureScale = 0.505;
    build();
    const auto middleOfLastRow = [this] { return reel(2).column().itemInRow(2)->displayObject()->y(); };
    EXPECT_DOUBLE_EQ(reel(2).x(), 101);
    EXPECT_DOUBLE_EQ(middleOfLastRow(), 2.5 * 50.5);
    spinTo({1, 2, 3, 4, 5});
    EXPECT_DOUBLE_EQ(middleOfLastRow(), 2.5 * 50);
}

TEST_F(Reels, StopOnTheirScheduleAndOnTheStripsWithWhichTheSpinBegan) {
    config->startSpinOffset = 0.1;
    build();
    set->startGame();
    // The free spins begin while the reels turn: this spin must still end on the small letters,
    // and the next one on the capitals.
    set->freeSpinUpdated({.active = true});
    reply({1, 2, 3, 4, 5});
    EXPECT_THAT(stopTimes(), Pointwise(DoubleNear(TWO_FRAMES), {1.0, 1.3, 1.6, 1.9, 2.2}));
    runToHalt();
    EXPECT_EQ(shownOn(4), "efg");

    spinTo({1, 2, 3, 4, 5});
    EXPECT_EQ(shownOn(0), "ABC");
    EXPECT_EQ(shownOn(4), "EFG");
}

TEST_F(Reels, AReelWhoseStopIsDueBeforeItsStartStillHaltsAlsoInASpecialSpin) {
    config->startSpinOffset = 3;
    waitForASecondA();
    build();
    // One plain spin comes first, then two with an "a" on reel 0, so the special spin is entered
    // both from a plain one and right after another. A specialStop of 1 means that none applied.
    for (const int firstStop : {5, 1, 1}) {
        spinTo({firstStop, 6, 7, 8, 9});
        EXPECT_EQ(shownOn(4), "ijk");
        EXPECT_EQ(landings.back().specialStop, firstStop == 1 ? 0.5 : 1);
    }
}

TEST_F(Reels, ATouchAtAnyMomentLandsOnTheStopAndIsCountedOnce) {
    config->touchToStop = true;
    config->baseDelay = 1.5;
    build();
    int early = 0;
    for (int spin = 0; spin < 150; ++spin) {
        SCOPED_TRACE(spin);
        const int stop = 1 + spin % 18;
        set->startGame();
        reply(std::vector(REELS, stop));
        // The touches fall between one frame and about 2.98 s after the reply, on both sides of
        // the last scheduled stop at 1.5 + 4 * 0.3 = 2.7 s. The 75 moments come round twice, with
        // a different stop the second time. Stops run from 1 to 18, so the three expected letters
        // never wrap.
        run(spin % 75 * 0.04 + FRAME_SECONDS);
        for (int id = 0; id < REELS; ++id)
            touch(id);
        runToHalt();

        ASSERT_THAT(landings, SizeIs(REELS));
        // A last landing by another reel than the rightmost shows that touches changed the order;
        // with no such spin the test would say nothing about them.
        early += landings.back().reelId != REELS - 1 ? 1 : 0;
        for (int id = 0; id < REELS; ++id)
            ASSERT_EQ(shownOn(id), std::string("abcdefghijklmnopqrst").substr(stop - 1, 3));
        ASSERT_FALSE(frameClock.timeUntilDue()) << "a stop is left over for the next spin";
    }
    EXPECT_GT(early, 0);
}

TEST_F(Reels, ATouchCountsOnlyOnceTheSpinsOwnReplyHasCome) {
    config->touchToStop = true;
    config->baseDelay = 5;
    waitForASecondA();
    build();
    set->startGame();
    reply({1, 5, 5, 5, 5});
    run(0.1);
    touch(0);
    touch(1);
    runToHalt();

    // The spin before leaves a reply, touches and a special spin behind. None of these may let a
    // touch stop the new spin, whose own reply has not come.
    set->startGame();
    run(0.1);
    for (int id = 0; id < REELS; ++id) {
        touch(id);
        EXPECT_FALSE(reel(id).isStoppedInProgress());
    }
}

TEST_F(Reels, ASpecialSpinRetimesTheRemainingReelsAsEachLands) {
    config->reelDelay = 0.5;
    waitForASecondA();
    build();
    set->startGame();
    reply({1, 5, 5, 1, 5});

    // The two seconds run from a landing, so the test gets to that landing first and measures from
    // there. By the plain schedule reel 1 would be told to stop 0.5 s after reel 0.
    runUntil([this] { return landings.size() == 1; });
    EXPECT_NEAR(runUntil([this] { return reel(1).isStoppedInProgress(); }), 2, TWO_FRAMES);
    runUntil([this] { return landings.size() == 2; });
    EXPECT_NEAR(runUntil([this] { return reel(2).isStoppedInProgress(); }), 2, TWO_FRAMES);
    runToHalt();
    EXPECT_EQ(landings[0].specialStop, 1);
    EXPECT_EQ(landings[1].specialStop, 0.5);

    spinTo({5, 5, 5, 5, 5});
    EXPECT_EQ(landings.back().specialStop, 1);
}

TEST_F(Reels, CountASymbolOnlyWhileItCanStillWin) {
    symbol("a").sound = true;
    // A win takes at least three. Two on reels 3 and 4 cannot get there, so they count 0. In the
    // last case reel 2 shows two at once, as its strip now begins "aac", and with two reels still
    // to come it counts 2.
    symbol("a").pays = SymbolPayVO{.pays = {{.amount = 5, .pay = 9}, {.amount = 3, .pay = 2}}};
    strips.normal[2][1] = "a";
    build();

    const auto countersAt = [this](const std::vector<int>& stops) {
        spinTo(stops);
        std::vector<int> counters;
        for (const ReelStoppedVO& landing : landings)
            counters.push_back(landing.getCounterForSymbol("a"));
        return counters;
    };
    EXPECT_THAT(countersAt({1, 9, 2, 9, 1}), ElementsAre(1, 0, 2, 0, 3));
    EXPECT_THAT(countersAt({9, 9, 9, 1, 1}), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(countersAt({9, 9, 1, 9, 9}), ElementsAre(0, 0, 2, 0, 0));
}

TEST_F(Reels, GoOnThroughDataThatIsMissingOrOutOfRange) {
    // Reels 2 to 4 are left without a free strip and go on with the normal one, which is why reel
    // 2 shows "efg" in the free spin below.
    strips.free.resize(2);
    config->columns = 9;
    config->reelPositions.pop_back();
    config->specialSpinAnimation = {.texture = "glow", .initialReel = 0};
    symbol("e").sound = true;
    waitForASecondA(0);
    boxes.active = true;
    build();

    spinTo({1, 5, 5, 5, 5});
    EXPECT_EQ(shownOn(1), "efg");
    // Just row 0 on reel 2 and row 1 on reel 4 exist among these; the others lie outside the three
    // rows or beyond the fifth reel. That makes two boxes.
    const PayLineVO line{.positions = {3, -7, 0, 99, 1, 1, 1}, .symbol = "?"};
    set->animateSymbols(line);
    set->displayPayLineBox(line);
    EXPECT_EQ(onPopUpLayer(), 2u);

    set->freeSpinUpdated({.active = true});
    spinTo({5, 5, 5, 5, 5});
    EXPECT_EQ(shownOn(1), "EFG");
    EXPECT_EQ(shownOn(2), "efg");
    for (const char* part : {"neither a rootWin nor pays", "reel 4"})
        EXPECT_THAT(warnings, Contains(HasSubstr(part)));

    // What the pack cannot draw is refused before the reels are shown.
    config->specialSpinAnimation = {.texture = "glare", .initialReel = 0};
    EXPECT_THROW(build(), ui::PackFault) << "a glow without frames";
    // Taken away so that the next refusal is due to the strip alone.
    config->specialSpinAnimation.reset();
    strips.normal[1][5] = "?";
    EXPECT_THROW(build(), ui::PackFault) << "a symbol of the strips without a picture";
}

TEST_F(Reels, SwapSymbolsInAndBackEvenWhenNoTimeIsGiven) {
    for (const double duration : {1.0, 0.0}) {
        config->symbolSwapDuration = duration;
        build();
        int reports = 0;
        core::Scope reporting;
        set->newSymbolsApplyFinished.add(reporting, [&] { ++reports; });
        spinTo({1, 2, 3, 4, 5});

        // Reel 1 is given four symbols for its three rows, and the fourth must not show.
        set->applyNewSymbols({{.main = idsOf("abc")}, {.main = idsOf("WcWW")}});
        EXPECT_NEAR(runUntil([&] { return reports == 1; }), duration, TWO_FRAMES);
        EXPECT_EQ(shownOn(1), "WcW");
        set->specialReelStateEnd();
        runUntil([&] { return reports == 2; });
        EXPECT_EQ(shownOn(1), "bcd");
        EXPECT_EQ(reel(1).column().numChildren(), 5u);
        for (const auto& item : reel(1).column().children())
            EXPECT_EQ(item->alpha(), 1);
    }
}

TEST_F(Reels, StickyWildsWinInPlaceOfTheirRowsAndLastOneSeries) {
    const StickyWildPositions positions{idsOf("aWa"), idsOf("Waa")};
    // The wild alone has something to animate, so one item on the pop-up layer means one wild. In
    // row 1 of reel 0 the cell's middle is (50, 150); the wild's own pivot makes that 157, while
    // the pivot of the "h" must leave x at 50.
    symbol("W").reelItemComponents = {ui::TweenReelComponentVO{.scale = 2}};
    symbol("W").position.pivotY = 7;
    symbol("h").position.pivotX = 3; // it lies under the first wild
    build();
    set->updateStickyWildContainer(positions); // of a resumed series that has no spins left
    set->freeSpinUpdated({.active = true});
    const auto wilds = set->childByName<engine::Container>("stickyWilds");
    EXPECT_EQ(wilds->numChildren(), 0u);

    set->updateStickyWildContainer(positions);
    spinTo({1, 2, 3, 4, 5});
    // Giving the same positions again must not double the wilds.
    set->updateStickyWildContainer(positions);
    ASSERT_EQ(wilds->numChildren(), 2u);
    EXPECT_EQ(wilds->childAt(0)->position(), (engine::Point{50, 157}));
    set->animateSymbols({.positions = {1, 1, 1}});
    EXPECT_EQ(onPopUpLayer(), 1u);

    set->freeSpinUpdated({.active = false});
    EXPECT_EQ(wilds->numChildren() + onPopUpLayer(), 0u);
}

TEST_F(Reels, BoxesTakeTheirLinesColourHideItAndAllComeBack) {
    constexpr engine::Color GREEN = 0x00FF00;
    boxes.active = true;
    boxes.payLines = {{.color = "0x00FF00", .lineTo = {{0, 150}, {500, 150}}, .thickness = 10}};
    boxes.setTexture(engine::Texture::solid(CELL, CELL, engine::WHITE, 0));
    const auto lines = stage.add<PayLines>();
    lines->initialize(1, boxes.payLines, boxes.payLines.size(), boxes);
    build();

    const PayLineVO win{.line = 0, .positions = {1, -1, 1}};
    lines->displayPayLine(win);
    set->displayPayLineBox(win);
    const auto box = engine.popUps().childByName<engine::Image>("winBox");
    // Row 1 of reel 0 has its corner at (0, 100). The line at y 150 is hidden within the boxes on
    // reels 0 and 2 and stays visible on reel 1, whose position of -1 gives no box.
    EXPECT_EQ(box->position(), (engine::Point{0, 100}));
    EXPECT_EQ(box->color(), GREEN);
    EXPECT_THAT((std::array{colorAt(50, 150), colorAt(150, 150), colorAt(250, 150)}), ElementsAre(0, GREEN, 0));

    // payLines has no entry 1, yet the three boxes still come, on top of the two already up: 2 + 3
    // = 5.
    set->displayPayLineBox({.line = 1, .positions = {0, 0, 0}});
    EXPECT_EQ(onPopUpLayer(), 5u);
    set->removePayLineBox();
    EXPECT_EQ(onPopUpLayer(), 0u);
    EXPECT_EQ(box->color(), engine::WHITE);
    EXPECT_EQ(colorAt(50, 150), GREEN);
    lines->terminatePayLine({.payLines = {{3, 0}}});
    EXPECT_EQ(colorAt(50, 150), engine::BLACK);
}

} // namespace
} // namespace korvane::game
