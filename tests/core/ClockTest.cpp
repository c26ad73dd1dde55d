/*
 * Drives a FrameClock by hand and checks what runs in which frame. Delayed calls, tweens and
 * animatables are registered with the clock, and nothing moves until advance is called with a
 * number of seconds. Callbacks append marks to one string, so its final text shows both which of
 * them ran and in what order. Tweens write to a shared value that is sampled after the steps.
 */
#include "core/Logger.hpp"
#include "core/Tween.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace korvane::core {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;

struct Clocks : testing::Test {
    Logger logger;
    // The clock is built from the logger, so the logger has to be declared before it.
    FrameClock clock{logger};
    Scope scope;
    std::string heard;
    double value = 0;

    auto note(char mark) {
        return [this, mark] { heard += mark; };
    }
    void ring() { heard += 'r'; }

    // Advances in equal steps and samples the value after each, so entry i belongs to the time (i
    // + 1) * seconds.
    std::vector<double> valuesAfter(int steps, double seconds) {
        std::vector<double> values;
        for (int i = 0; i < steps; ++i) {
            clock.advance(seconds);
            values.push_back(value);
        }
        return values;
    }
};

TEST_F(Clocks, CallsDueInOneFrameRunInSchedulingOrderAndNewOnesWait) {
    // All four calls are due within the one second, and they run in the order they were scheduled,
    // not by their delays: a (0.5) comes before b (0.1). A delay of NaN or below zero counts as
    // due. The call made from inside a call waits for the next advance, even with a delay of 0.
    clock.delayedCall(scope, 0.5, [&] {
        heard += 'a';
        clock.delayedCall(scope, 0, note('n'));
    });
    clock.delayedCall(scope, 0.1, note('b'));
    clock.delayedCall(scope, NAN, note('c'));
    clock.delayedCall(scope, 0.2, [] { throw std::runtime_error("ends only this call"); });
    clock.delayedCall(scope, -1, note('d'));
    clock.advance(1);
    EXPECT_EQ(heard, "abcd");
    clock.advance(0);
    EXPECT_EQ(heard, "abcdn");
}

TEST_F(Clocks, CallsFallDueOnTheExactFrameAndCanBeCancelledByMethod) {
    // One second and 60 steps of 1/60 need not be equal in floating point, but the call must still
    // run on step 60, one step after the call set for 59 frames.
    clock.delayedCall(scope, 1, note('s'));
    clock.delayedCallInFrames(scope, 59, note('f'));
    clock.delayedCall(scope, 0.1, this, &Clocks::ring);
    clock.cancelCalls(this, &Clocks::ring);
    valuesAfter(58, 1.0 / 60);
    EXPECT_EQ(heard, "");
    clock.advance(1.0 / 60);
    EXPECT_EQ(heard, "f");
    EXPECT_NEAR(*clock.timeUntilDue(), 1.0 / 60, 1e-9);
    clock.advance(1.0 / 60);
    EXPECT_EQ(heard, "fs");
    EXPECT_EQ(clock.timeUntilDue(), std::nullopt);
}

// The purge comes from the tween's own onUpdate, so neither its onComplete nor the call scheduled
// after it may run. Only what is added after the purge is left, and it runs at the next advance.
TEST_F(Clocks, APurgeInsideATweenDropsTheRestOfTheFrameAndLeavesHandlesHarmless) {
    Tween kept(clock);
    kept.start({.duration = 1,
                .onUpdate =
                    [&] {
                        clock.purge();
                        clock.delayedCall(scope, 0, note('n'));
                    },
                .onComplete = note('x')});
    const Subscription dropped = clock.delayedCall(scope, 0, note('y'));
    clock.advance(1);
    EXPECT_FALSE(kept.running());
    EXPECT_FALSE(dropped.active());
    // These handles point to entries that the purge has already dropped, so using them must do
    // nothing.
    kept.pause();
    kept.kill();
    dropped.cancel();
    clock.advance(1);
    EXPECT_EQ(heard, "n");
    EXPECT_EQ(clock.size(), 0U);
}

TEST_F(Clocks, AnAnimatableIsHeldOnceAndLeavesWhenDestroyed) {
    struct Counter : Animatable {
        double total = 0;
        void advanceTime(double seconds) override { total += seconds; }
    };
    auto doomed = std::make_unique<Counter>();
    Counter counter;
    // Scheduled before the object is added, so the object is destroyed in the middle of an
    // advance, before its own turn comes.
    clock.delayedCall(scope, 0, [&] { doomed.reset(); });
    clock.add(*doomed);
    clock.add(counter);
    clock.add(counter);
    valuesAfter(2, 1);
    clock.remove(counter);
    clock.remove(counter);
    clock.advance(1);
    EXPECT_EQ(counter.total, 2);
    EXPECT_EQ(clock.size(), 0U);
}

TEST_F(Clocks, ATweenWaitsThenRepeatsBackwardsAndEndsExactlyBeforeCompleting) {
    // After the delay there are three passes of one second: up, down, up. At 1.5 s the tween is
    // halfway up (0.2), at 2.25 s a quarter of the way down (0.25), at 3 s back at 0.1. The last
    // value is compared exactly, because the end must be 0.3 itself and not a rounded neighbour.
    clock.tween(scope, {.duration = 1,
                        .tracks = {propertyOf(value).to(0.3)},
                        .delay = 1,
                        .repeat = 2,
                        .yoyo = true,
                        .onStart = note('s'),
                        .onUpdate = note('.'),
                        .onComplete = note('c')});
    value = 0.1; // read when the delay is over
    EXPECT_THAT(valuesAfter(6, 0.75),
                ElementsAre(0.1, DoubleEq(0.2), DoubleEq(0.25), DoubleEq(0.1), DoubleEq(0.25), 0.3));
    EXPECT_EQ(heard, "s.....c");
}

TEST_F(Clocks, TweensWithoutAUsableDurationEndAtTheNextAdvance) {
    // An endless repeat of a pass that takes no time could never finish, so such a tween completes
    // once instead of looping.
    for (const double duration : {0.0, -0.5, std::nan("")})
        clock.tween(scope, {.duration = duration, .repeat = TweenSpec::ENDLESS, .onComplete = note('c')});
    clock.advance(0);
    EXPECT_EQ(heard, "ccc");
}

TEST_F(Clocks, AKeptTweenStartsAnewFromItsOwnCompletion) {
    Tween step(clock);
    // The function captures itself by reference, so it must stay alive for as long as the clock
    // may complete the step.
    const std::function<void()> next = [&] {
        step.start({.duration = 1, .tracks = {propertyOf(value).to(value + 10)}, .onComplete = next});
    };
    next();
    // The time left over at completion is not carried on: the second step completes at 1.5 s with
    // 10, and the next one starts from there, reaching 17.5 after another 0.75 s.
    EXPECT_THAT(valuesAfter(4, 0.75), ElementsAre(7.5, 10, 17.5, 20));
}

TEST_F(Clocks, AKeptTweenPausesRewindsAndReplaysFromItsFirstValues) {
    Tween tween(clock);
    // The value moves by 1 a second. After the pause at 1, two seconds lead to 3, and two more
    // pass the end at 4 and wrap round to 1.
    tween.start({.duration = 4, .tracks = {propertyOf(value).to(4)}, .repeat = TweenSpec::ENDLESS, .target = &value});
    clock.advance(1);
    tween.pause();
    EXPECT_THAT(valuesAfter(1, 1), ElementsAre(1));
    EXPECT_EQ(clock.timeUntilDue(), std::nullopt);
    tween.resume();
    EXPECT_THAT(valuesAfter(2, 2), ElementsAre(3, 1));
    tween.pauseAtStart();
    EXPECT_THAT(valuesAfter(1, 1), ElementsAre(0));
    // A restart goes back to the first value read, 0, so this change is overwritten.
    value = 100;
    tween.restart();
    EXPECT_THAT(valuesAfter(1, 1), ElementsAre(1));
    clock.cancelTweensOf(&value);
    EXPECT_THAT(valuesAfter(1, 1), ElementsAre(1));
}

TEST_F(Clocks, EasingsGoByName) {
    // The curves are cubic: 1 - 0.5^3 is 0.875, and 1 - 4 * 0.25^3 is 0.9375. An unknown name
    // gives a linear easing, which returns its input.
    EXPECT_DOUBLE_EQ(clock.easings.find("easeOut")(0.5), 0.875);
    EXPECT_NEAR(clock.easings.find("easeInBack")(0.5), -0.0877, 1e-4);
    EXPECT_DOUBLE_EQ(clock.easings.find("easeInOut")(0.75), 0.9375);
    EXPECT_DOUBLE_EQ(clock.easings.find("unknown")(0.3), 0.3);
}

} // namespace
} // namespace korvane::core
