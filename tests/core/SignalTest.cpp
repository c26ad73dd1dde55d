/*
 * Checks the order and lifetime rules of signals, mostly in the cases where listeners change the
 * signal while it is being dispatched. Listeners append marks to a string, which then shows who
 * was called and when. A listener belongs to a scope and ends with it, or through its
 * subscription, or by removal from the signal. NextFrame queues dispatches until deliver is
 * called.
 */
#include "core/Signal.hpp"

#include "core/Frame.hpp"
#include "core/Logger.hpp"

#include <gtest/gtest.h>

namespace korvane::core {
namespace {

struct Signals : testing::Test {
    Signal<int> signal;
    Scope scope;
    std::string heard;

    auto note(char mark) {
        return [this, mark] { heard += mark; };
    }
    void noteValue(int value) { heard += std::to_string(value); }
    // Adds itself again from inside its own call, until it hears a 7.
    void waitForSeven(int value) {
        noteValue(value);
        if (value != 7)
            signal.addOnce(scope, this, &Signals::waitForSeven);
    }
};

TEST_F(Signals, RunByPriorityThenInOrderOfAddingAndHoldAMethodOnce) {
    // The higher priority goes first, then the order of adding. Adding the same method of the same
    // object again neither doubles it nor moves it, so 1 is heard once, between a and b.
    signal.add(scope, note('a'));
    signal.add(scope, this, &Signals::noteValue);
    signal.add(scope, note('!'), Priority{1});
    signal.add(scope, this, &Signals::noteValue);
    signal.add(scope, note('b'));
    signal.dispatch(1);
    signal.remove(this, &Signals::noteValue);
    signal.dispatch(2);
    EXPECT_EQ(heard, "!a1b!ab");
}

TEST_F(Signals, ListenersAddedDuringADispatchWaitAndRemovedOnesAreSkipped) {
    Subscription doomed;
    // In the first dispatch n is too new and x is cancelled before its turn, which leaves a. The
    // second one has n first, by its priority, and then a.
    signal.addOnce(scope, [&] {
        signal.add(scope, note('n'), Priority{1});
        doomed.cancel();
    });
    doomed = signal.add(scope, note('x'));
    signal.add(scope, note('a'));
    signal.dispatch(0);
    signal.dispatch(0);
    EXPECT_EQ(heard, "ana");
}

TEST_F(Signals, AOneShotMayAddItselfAgainForTheNextDispatch) {
    signal.addOnce(scope, this, &Signals::waitForSeven);
    for (const int value : {5, 6, 7, 8})
        signal.dispatch(value);
    EXPECT_EQ(heard, "567");
    EXPECT_EQ(signal.listenerCount(), 0U);
}

TEST_F(Signals, NestedDispatchesFinishFirstAndRemoveAllEndsTheOuterOne) {
    // The inner dispatch reaches both listeners, so 2 is heard. removeAll then ends the outer one
    // before it gets to noteValue, so 1 is not heard, and n waits for the next dispatch.
    signal.add(scope, [&](int value) {
        if (value == 1) {
            signal.dispatch(2);
            signal.removeAll();
            signal.add(scope, note('n'));
        }
    });
    signal.add(scope, this, &Signals::noteValue);
    signal.dispatch(1);
    signal.dispatch(3);
    EXPECT_EQ(heard, "2n");
}

TEST_F(Signals, AListenerMayDestroyItsSignalAndItsScope) {
    struct Owner {
        Signal<std::string> closed;
        Scope scope;
        // A long text lives on the heap and is freed with its owner, so the listener may read its
        // argument afterwards only if the dispatch keeps a value of its own.
        std::string name = "a name that is too long for the small-string buffer";
    };
    auto owner = std::make_unique<Owner>();
    const Subscription first = owner->closed.add(owner->scope, [&](const std::string& name) {
        owner.reset();
        heard = name.substr(0, 6);
    });
    owner->closed.add(scope, note('x'));
    owner->closed.dispatch(owner->name);
    // The signal is gone by now, and cancelling must still do nothing.
    first.cancel();
    EXPECT_EQ(heard, "a name");
}

TEST_F(Signals, AClearedScopeEndsItsListenersAndFreesWhatTheyCaptured) {
    const auto captured = std::make_shared<int>();
    signal.add(scope, [this, captured] { heard += 'x'; });
    // A guarded call runs only until its scope is cleared, so g is noted once.
    auto guarded = scope.guard(note('g'));
    guarded();
    scope.clear();
    guarded();
    signal.dispatch(0);
    EXPECT_EQ(heard, "g");
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(Signals, NextFrameDeliversInOrderToTheListenersOfThatMomentAndSurvivesAnError) {
    Logger logger;
    logger.logged.add(scope, [&](const LogLine& line) { heard += "[" + line.message + "]"; });
    NextFrame nextFrame(logger);
    nextFrame.dispatch(scope, signal, 1);
    nextFrame.dispatch(scope, signal, 2);
    // Added after the values were queued, it still hears 1, as listeners are taken at delivery.
    // Its error is logged and does not hold back the 2, which reaches the listener just added. The
    // 3, queued during delivery, waits for the next one.
    signal.addOnce(scope, [&] {
        signal.add(scope, this, &Signals::noteValue);
        nextFrame.dispatch(scope, signal, 3);
        throw std::runtime_error("broken");
    });
    nextFrame.deliver();
    EXPECT_EQ(heard, "[Unhandled error: broken]2");
    nextFrame.deliver();
    EXPECT_TRUE(heard.ends_with("23"));
    EXPECT_TRUE(nextFrame.empty());
}

} // namespace
} // namespace korvane::core
