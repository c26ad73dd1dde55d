/*
 * Tests StateMachine on its own with small state trees that each test builds. The fixture writes
 * entries, exits, denials and completed transitions into one list, `heard`, and the logger's lines
 * into `traces`, so the tests can compare the exact order of callbacks and signals. Through
 * `onEnter` a test can call back into the machine while an entry is still running.
 */
#include "baseGame/model/StateMachine.hpp"

#include "core/Logger.hpp"

#include <gmock/gmock.h>

namespace korvane::baseGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Machine : testing::Test {
    core::Logger logger;
    StateMachine machine{logger};
    core::Scope scope;
    std::vector<std::string> heard;
    std::vector<std::string> traces;
    std::function<void(const std::string&)> onEnter = [](const std::string&) {};

    Machine() {
        logger.traced.add(scope, [this](const std::string& line) { traces.push_back(line); });
        machine.transitionComplete.add(
            scope, [this](const StateMachineEvent& event) { heard.push_back(event.fromState + ">" + event.toState); });
        machine.transitionDenied.add(scope, [this](const StateMachineEvent& event) {
            heard.push_back(event.fromState + " denied " + event.toState + " (" + event.allowedStates + ")");
        });
    }

    /// An entry is heard as "+name", and an ancestor's, which gets the record, as "+(name)".
    State& add(const std::string& name, const std::string& from = "", const std::string& parent = "") {
        const auto enter = [this, name](const StateMachineEvent* event) {
            heard.push_back(event ? "+(" + event->currentState + ")" : "+" + name);
            onEnter(name);
        };
        // currentState names the level being left, not the state where the transition began: going
        // from left to apart writes -left, -mid and -top.
        const auto exit = [this](const StateMachineEvent* event) { heard.push_back("-" + event->currentState); };
        auto state = std::make_unique<State>(name, StateSettings{from, enter, exit, parent});
        // Taken before the move, which hands the state to the machine. Moving the pointer leaves
        // the object where it is, so the reference holds until the state is replaced.
        State& added = *state;
        machine.addState(std::move(state));
        return added;
    }

    // Returns what this one change made the machine say. `traces` is not cleared and goes on
    // growing over the calls.
    std::vector<std::string> go(const std::string& name) {
        heard.clear();
        machine.changeState(name);
        return heard;
    }
};

TEST_F(Machine, AdmitsSourcesThatOccurInTheTargetsTextAndNeverTheCurrentState) {
    add("idle");
    // No source called idle is listed here, yet idle is admitted, because its name occurs within
    // "not-idle". The "busy*" of the next state does not contain it.
    add("spin", "busy*not-idle*");
    add("end", "busy*");
    // With true the initial state is set in silence: no entry and no completed transition is
    // heard.
    machine.setInitialState("idle", true);
    EXPECT_THAT(heard, IsEmpty());

    EXPECT_THAT(go("idle"), ElementsAre("idle denied idle (*)"));
    EXPECT_THAT(go("end"), ElementsAre("idle denied end (busy*)"));
    // An undefined target is only traced. It raises no denial.
    EXPECT_THAT(go("nowhere"), IsEmpty());
    EXPECT_THAT(go("spin"), ElementsAre("-idle", "+spin", "idle>spin"));
    EXPECT_THAT(traces, ElementsAre("[StateMachine] Transition to idle from state idle denied",
                                    "[StateMachine] Transition to end from state idle denied",
                                    "[StateMachine] Cannot make transition: State nowhere is not defined",
                                    "[StateMachine] State Changed to spin"));
}

TEST_F(Machine, LeavesAndEntersOnlyTheLevelsBelowTheCommonAncestor) {
    add("top");
    add("mid", "", "top");
    add("left", "", "mid");
    add("right", "", "mid");
    add("apart");
    machine.setInitialState("unknown");
    machine.setInitialState("left");
    // The unknown name was passed over and "left" took effect, so this further call changes
    // nothing: the list below holds the entry into left alone, from the root down.
    machine.setInitialState("apart");
    EXPECT_THAT(heard, ElementsAre("+(top)", "+(mid)", "+left", ">left"));
    EXPECT_EQ(machine.getStateByName("left")->root(), machine.getStateByName("top"));

    EXPECT_THAT(go("right"), ElementsAre("-left", "+right", "left>right"));
    // The target is itself the common ancestor, so it is neither left nor entered again. On the
    // way back down to left only mid and left are entered.
    EXPECT_THAT(go("top"), ElementsAre("-right", "-mid", "right>top"));
    EXPECT_THAT(go("left"), ElementsAre("+(mid)", "+left", "top>left"));
    EXPECT_THAT(go("apart"), ElementsAre("-left", "-mid", "-top", "+apart", "left>apart"));
}

TEST_F(Machine, WalksAHookPastADeniedTransit) {
    add("s");
    add("locked", "x");
    add("a", "s");
    // "t" admits only "a", so from "s" the hook walks locked, then a, then t. The denial at locked
    // does not stop the walk, and a is still reached from s.
    add("t", "a").addHook("s", {"locked", "a"});
    machine.setInitialState("s", true);
    EXPECT_THAT(go("t"), ElementsAre("s denied locked (x)", "-s", "+a", "s>a", "-a", "+t", "a>t"));
}

TEST_F(Machine, FinishesANestedTransitionFirst) {
    for (const char* name : {"s", "a", "b"})
        add(name);
    machine.setInitialState("s", true);
    onEnter = [this](const std::string& name) {
        if (name == "a")
            machine.changeState("b");
    };
    // The change to b starts inside the entry of a and completes there, so a>b is reported before
    // the outer s>a, and the machine stays in b.
    EXPECT_THAT(go("a"), ElementsAre("-s", "+a", "-a", "+b", "a>b", "s>a"));
    EXPECT_EQ(machine.state(), "b");
}

TEST_F(Machine, AStateCanBeReplacedFromItsOwnCallback) {
    add("s");
    add("a");
    machine.setInitialState("s", true);
    // Replaces the state while its own enter callback is running. The new one admits only
    // "nobody", which is why the last go("a") is denied.
    onEnter = [this](const std::string& name) { add(name, "nobody"); };
    go("a");
    EXPECT_EQ(traces.front(), "[StateMachine] Overriding existing state a");
    go("s");
    EXPECT_THAT(go("a"), ElementsAre("s denied a (nobody)"));
}

TEST_F(Machine, RejectsBrokenDeclarationsAndDeniesAHookThatLeadsBackIntoItself) {
    add("s");
    State& target = add("t", "nobody");
    // A path may name the hook's own source. A path through the target itself, or an empty one,
    // throws.
    target.addHook("s", {"s"});
    EXPECT_THROW(target.addHook("s", {"t"}), std::invalid_argument);
    EXPECT_THROW(target.addHook("other", {}), std::invalid_argument);
    EXPECT_THROW(add("orphan", "", "missing"), std::invalid_argument);

    machine.setInitialState("s", true);
    // The walk first tries s, which is denied as the current state, and then t, which does not
    // admit s. It ends there and does not start the hook again.
    EXPECT_THAT(go("t"), ElementsAre("s denied s (*)", "s denied t (nobody)"));
}

} // namespace
} // namespace korvane::baseGame
