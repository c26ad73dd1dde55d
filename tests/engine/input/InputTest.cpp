/*
 * Sends touches, mouse moves and keys through the engine and checks who receives them. The fixture
 * puts a button of 200 by 200 in a panel and logs each touch phase the button hears, along with
 * the last position. Tests drive the input, then read and empty that log. Gestures are watched
 * through their own signal, and the log shows whether the button's touch went on or was cancelled.
 */
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/input/Gestures.hpp"
#include "engine/input/Keyboard.hpp"
#include "support/EngineFixture.hpp"

#include <gmock/gmock.h>

namespace korvane::engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class Input : public test::EngineFixture {
protected:
    Input() {
        // Hears just the touches that reach the button, so an entry missing from the log means
        // that the touch went elsewhere or was ignored.
        button->touched().add(scope, [this](TouchEvent& touch) {
            phases.push_back(touch.phase);
            lastPosition = touch.position;
        });
    }

    DisplayObject* hitAt(Point point) { return &engine.touches().objectAt(point); }
    std::vector<TouchPhase> taken() { return std::exchange(phases, {}); }

    // Must stay above the button, whose initialiser uses the panel. Members are initialised in the
    // order in which they are declared.
    std::shared_ptr<Sprite> panel = stage.add<Sprite>();
    std::shared_ptr<Quad> button = panel->add<Quad>(200, 200);
    std::vector<TouchPhase> phases;
    Point lastPosition;
};

TEST_F(Input, TheTopmostTouchableObjectIsHit) {
    const auto cover = stage.add<Sprite>();
    const auto face = cover->add<Quad>(100, 100);
    EXPECT_EQ(hitAt({50, 50}), face.get());
    // Where no object lies, the stage itself is the hit.
    EXPECT_EQ(hitAt({300, 50}), &stage);

    // The container now answers in place of the child that was struck.
    cover->touchGroup = true;
    EXPECT_EQ(hitAt({50, 50}), cover.get());

    cover->setMask(std::make_shared<Quad>(20, 20));
    EXPECT_EQ(hitAt({10, 10}), cover.get());
    // Outside the mask the cover isn't merely invisible, it lets the touch through to the button
    // below.
    EXPECT_EQ(hitAt({50, 50}), button.get());
    cover->setMask(cover->mask(), MaskMode::Inverted);
    EXPECT_EQ(hitAt({10, 10}), button.get());

    cover->setVisible(false);
    EXPECT_EQ(hitAt({50, 50}), button.get());
    // Switching off the panel takes the button inside it out of reach as well, so the stage is
    // hit.
    panel->touchable = false;
    EXPECT_EQ(hitAt({50, 50}), &stage);
}

TEST_F(Input, OneTouchStaysWithItsTargetInStageCoordinates) {
    // The window stays 640 by 360, so stage positions are twice the window's across and three
    // times down: (400, 100) becomes (800, 300).
    stage.setStageSize(1280, 1080);
    press({10, 10});
    // A second finger on the same button adds nothing to the log while the first is down.
    press({20, 20}, 1);
    release({20, 20}, 1);
    // This lies at (600, 300) on the stage, well off the button, which still receives the move
    // because the touch began there.
    moveTo({300, 100});
    release({400, 100});
    EXPECT_THAT(taken(), ElementsAre(Began, Moved, Ended));
    EXPECT_EQ(lastPosition, (Point{800, 300}));
}

TEST_F(Input, ATouchIsCancelledWhenItsTargetLeavesOrTheEngineStops) {
    press({10, 10});
    panel->removeFromParent();
    // The touch ended with the cancellation, so lifting the finger adds no phase.
    release({10, 10});
    EXPECT_THAT(taken(), ElementsAre(Began, Cancelled));

    stage.addChild(panel);
    press({10, 10});
    engine.stop();
    release({10, 10});
    // With the engine stopped, even a complete new tap on the button goes unheard.
    tap({10, 10});
    EXPECT_THAT(taken(), ElementsAre(Began, Cancelled));

    engine.nativeOverlay().addChild(panel);
    tap({10, 10});
    EXPECT_THAT(taken(), ElementsAre(Began, Ended)) << "the overlay works without the engine";
}

TEST_F(Input, HoveringEndsWhenTheMouseLeaves) {
    // Onto the button, off it inside the window, onto it again, and finally out of the window
    // altogether.
    for (const Point point : {Point{10, 10}, Point{300, 10}, Point{10, 10}, Point{-1, -1}}) {
        engine.touches().hover(point);
    }
    EXPECT_THAT(taken(), ElementsAre(Hover, HoverEnded, Hover, HoverEnded));
}

TEST_F(Input, ALongPressFiresOnceWhileItsFingersRest) {
    LongPressGesture gesture(engine, *panel, {.touchCount = 2, .minimumMilliseconds = 1000});
    int presses = 0;
    gesture.recognized.add(scope, [&] { ++presses; });
    // Two fingers rest for 0.9 of the required second, then the disturbance happens. The following
    // three seconds would be enough for a repeated firing to show up in the count.
    const auto pressesAfter = [&](const std::function<void()>& meanwhile) {
        presses = 0;
        press({10, 10});
        press({50, 50}, 1);
        run(0.9);
        EXPECT_EQ(presses, 0);
        meanwhile();
        run(3);
        // Lifts each finger a case may have put down, including ones already up, so that no touch
        // is carried into the next case.
        for (const int finger : {0, 1, 2}) {
            release({10, 10}, finger);
        }
        return presses;
    };
    // A drift of two units is tolerated, while the 70 units in the next case are not.
    EXPECT_EQ(pressesAfter([&] { moveTo({12, 12}); }), 1);
    EXPECT_THAT(taken(), ElementsAre(Began, Moved, Ended)) << "the gesture consumes nothing";
    EXPECT_EQ(pressesAfter([&] { moveTo({80, 10}); }), 0);
    EXPECT_EQ(pressesAfter([&] { release({50, 50}, 1); }), 0);
    EXPECT_EQ(pressesAfter([&] { press({90, 90}, 2); }), 0);
    // An undisturbed press works again after the failed ones, so they left nothing behind in the
    // gesture.
    EXPECT_EQ(pressesAfter([] {}), 1);
    // Has to come last, because it disposes the panel that the gesture watches.
    EXPECT_EQ(pressesAfter([&] { panel->dispose(); }), 0);
}

TEST_F(Input, ASwipeInItsDirectionCancelsTheTap) {
    struct Case {
        SwipeDirection direction;
        Point way;
        bool recognized;
    };
    for (const Case& swipe : std::vector<Case>{{SwipeDirection::Down, {5, 80}, true},
                                               {SwipeDirection::Down, {5, -80}, false},
                                               {SwipeDirection::Down, {80, 40}, false},
                                               {SwipeDirection::Horizontal, {-80, 10}, true},
                                               {SwipeDirection::Horizontal, {10, 80}, false},
                                               {SwipeDirection::Any, {0, -80}, true},
                                               {SwipeDirection::Any, {8, 8}, false}}) {
        SCOPED_TRACE(fmt::format("{}, {}", swipe.way.x, swipe.way.y));
        SwipeGesture gesture(engine, stage, swipe.direction);
        std::vector<Point> offsets;
        gesture.recognized.add(scope, [&](Point offset) { offsets.push_back(offset); });
        drag({100, 100}, Point{100, 100} + swipe.way);
        // The gesture fires once, partway through the drag rather than on release. A way of (5,
        // 80) is reported as (2.5, 40).
        EXPECT_EQ(offsets, swipe.recognized ? std::vector{swipe.way * 0.5} : std::vector<Point>{});
        // The drag starts on the button, whose touch is cancelled if the swipe is recognized and
        // otherwise ends normally.
        EXPECT_EQ(taken().back(), swipe.recognized ? Cancelled : Ended);
    }
}

TEST_F(Input, ASlowDragIsNoSwipe) {
    SwipeGesture gesture(engine, *panel);
    gesture.recognized.add(scope, [] { ADD_FAILURE(); });
    press({10, 10});
    // Two units every tenth of a second add up to far more than the 80 that sufficed above, so it
    // is the slowness that rules this drag out.
    for (double x = 10; x < 150; x += 2) {
        moveTo({x, 10});
        run(0.1);
    }
    release({150, 10});
    EXPECT_EQ(taken().back(), Ended);
}

TEST_F(Input, AFocusedConsumerTakesTheKeysButNotTheReleaseOfAnEarlierPress) {
    struct Editor : IKeyConsumer {
        std::string typed;
        void consumeKey(const platform::KeyInput& key) override { typed += std::to_string(key.code); }
        void consumeText(const std::string& text) override { typed += text; }
    };
    using platform::KeyPhase;
    std::vector<int> keys;
    engine.keyboard().keyDown.add(scope, [&](const platform::KeyInput& key) { keys.push_back(key.code); });
    // Releases are stored as negative codes, which lets one list show the order of both kinds.
    engine.keyboard().keyUp.add(scope, [&](const platform::KeyInput& key) { keys.push_back(-key.code); });

    auto editor = std::make_shared<Editor>();
    send(platform::KeyInput{KeyPhase::Down, 32});
    engine.keyboard().setConsumer(editor);
    // Key 32 went down before the editor took over, so its release still goes to the ordinary
    // listeners and they see a complete pair.
    send(platform::KeyInput{KeyPhase::Up, 32});
    send(platform::KeyInput{KeyPhase::Down, 88});
    send(platform::TextEntry{"x"});
    EXPECT_EQ(editor->typed, "88x");

    // Drops the editor without unsetting it. Keys must then reach the ordinary listeners again,
    // which also shows that the keyboard doesn't keep its consumer alive.
    editor.reset();
    send(platform::KeyInput{KeyPhase::Down, 13});
    EXPECT_THAT(keys, ElementsAre(32, -32, 13));
}

} // namespace
} // namespace korvane::engine
