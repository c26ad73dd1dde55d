/*
 * Exercises the display tree on a live stage: parenting, disposal, events, sizes, clips, pop ups
 * and the creation of the root. The fixture's constructor subscribes to the stage and turns
 * arrivals and departures into "+name" and "-name" entries in one shared list. Tests build small
 * trees, act on them and then compare the list, which is emptied each time it is read. Time moves
 * when a test calls step or run, so frame-bound effects are checked before and after such a call.
 */
#include "engine/display/MovieClip.hpp"
#include "engine/display/PopUps.hpp"
#include "engine/display/Sprite.hpp"
#include "support/EngineFixture.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace korvane::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DisplayList : public test::EngineFixture {
protected:
    // The name is read when the notice arrives, so an object named after it was added is listed
    // under its earlier name.
    DisplayList() {
        stage.objectAdded.add(scope, [this](DisplayObject& object) { notices.push_back("+" + object.name); });
        stage.objectRemoved.add(scope, [this](DisplayObject& object) { notices.push_back("-" + object.name); });
    }

    // The children go in while the sprite is still off the stage, so building a tree leaves no
    // notices. The sprite has no parent yet, and the caller's pointer is what keeps it alive.
    static std::shared_ptr<Sprite> named(std::string name, const std::vector<DisplayObjectPtr>& children = {}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::move(name);
        for (const auto& child : children) {
            sprite->addChild(child);
        }
        return sprite;
    }

    // The names are joined in child order without a separator, so one-letter names let "bca" be
    // read as an order.
    static std::string namesIn(const Container& container) {
        std::string names;
        for (const auto& child : container.children()) {
            names += child->name;
        }
        return names;
    }

    static std::vector<TexturePtr> frames(int count) {
        std::vector<TexturePtr> textures(count);
        // Runs once per element, giving each frame a texture of its own. The clip test needs this,
        // as it tells frames apart by comparing pointers.
        std::ranges::generate(textures, [] { return Texture::solid(8, 8, WHITE); });
        return textures;
    }

    // Reading also empties the list, so an expectation covers just what happened since the
    // previous call.
    std::vector<std::string> taken() { return std::exchange(notices, {}); }

    std::vector<std::string> notices;
};

TEST_F(DisplayList, AddingReparentsWhileReaddingOnlyReorders) {
    const auto a = named("a");
    const auto list = named("list", {a, named("b"), named("c")});
    const auto other = named("other");
    stage.addChild(named("root", {list, other}));
    EXPECT_THAT(taken(), ElementsAre("+root", "+list", "+a", "+b", "+c", "+other"));

    // Adding a child again moves it to the end, abc to bca. Index 1 then counts without the moved
    // child: bc with a put in at 1 gives bac. Removing it from a container that isn't its parent
    // changes nothing.
    list->addChild(a);
    EXPECT_EQ(namesIn(*list), "bca");
    list->addChildAt(a, 1);
    other->removeChild(a);
    EXPECT_EQ(namesIn(*list), "bac");
    EXPECT_THAT(taken(), IsEmpty());

    // A real change of parent is a departure and an arrival, even though both containers are on
    // the same stage.
    other->addChild(a);
    EXPECT_EQ(namesIn(*list), "bc");
    EXPECT_EQ(other->childByName("a"), a);
    EXPECT_THAT(taken(), ElementsAre("-a", "+a"));

    // a now sits inside other, so this would close a loop in the tree.
    EXPECT_THROW(a->addChild(other), std::invalid_argument);
    EXPECT_THROW(a->addChild(nullptr), std::invalid_argument);
}

TEST_F(DisplayList, NoticesComeOnceAndInPairsWhateverHandlersDo) {
    const auto a = named("a");
    const auto b = named("b");
    const auto root = named("root", {a, b, named("c")});
    // Runs in the middle of the walk that announces root's subtree. b is gone before its turn and
    // so gets neither notice, while d arrives during the walk and must not be announced again by
    // it.
    a->addedToStage().add(scope, [&] {
        a->removeFromParent();
        b->removeFromParent();
        root->addChildAt(named("d"), 0);
    });
    const auto before = stage.objectCount();
    stage.addChild(root);
    EXPECT_THAT(taken(), ElementsAre("+root", "+a", "-a", "+d", "+c"));

    // c is taken out while its whole subtree is already leaving, yet it must be reported just
    // once.
    root->removedFromStage().add(scope, [&] { root->removeChild(root->childByName("c")); });
    root->removeFromParent();
    EXPECT_THAT(taken(), ElementsAre("-root", "-c", "-d"));
    EXPECT_EQ(stage.objectCount(), before);
}

TEST_F(DisplayList, AViewThatItsOwnListenerDisposesLivesToTheEndOfTheFrame) {
    const std::weak_ptr<Sprite> view = stage.add<Sprite>();
    view.lock()->add<Quad>(50, 50);
    // The listener holds a raw pointer because a shared one, stored in the view's own listener,
    // would keep the view alive and the last expectation would fail.
    view.lock()->touched().add(scope, [raw = view.lock().get()] { raw->dispose(); });

    tap({10, 10});
    EXPECT_FALSE(view.expired());
    step();
    EXPECT_TRUE(view.expired());
}

TEST_F(DisplayList, DisposingEndsAllThatRunsInTheSubtree) {
    const auto view = stage.add<Sprite>();
    const auto clip = view->add<MovieClip>(frames(2));
    frameClock.add(*clip);
    // Tied to the clip's scope, so it has to go with the clip. The clip and this call both count
    // in the clock's size.
    frameClock.delayedCall(clip->scope(), 1, [] {});
    view->dispose();
    EXPECT_EQ(frameClock.size(), 0U);
    EXPECT_FALSE(view->onStage());
}

/// A container that writes down each child that leaves it.
class Watched : public Sprite {
public:
    // Must be set before a child leaves, since calling an empty std::function throws.
    std::function<void(const DisplayObject&)> onLeft;
    std::vector<std::string> left;

protected:
    void onChildRemoved(const DisplayObjectPtr& child) override {
        // Written down before the callback, which may remove further children. That way a nested
        // removal is listed after the one that caused it.
        left.push_back(child->name);
        onLeft(*child);
    }
};

TEST_F(DisplayList, DisposingEndsTheChildrenFromTheFirstAndSparesThoseThatWereTakenAway) {
    const auto root = stage.add<Watched>();
    root->name = "root";
    for (const std::string name : {"a", "b", "c", "d"}) {
        const auto child = root->add<MovieClip>(frames(1));
        child->name = name;
        frameClock.add(*child);
    }
    const auto other = stage.add<Sprite>();
    const auto moved = root->childByName<MovieClip>("c");
    // Moves c while root is being disposed, at the moment a leaves. The stage has by then
    // announced the whole subtree as gone, so "+c" comes last, whereas root's own record has c
    // right after a.
    root->onLeft = [&](const DisplayObject& child) {
        if (child.name == "a") {
            other->addChild(moved);
        }
    };
    // Throws away the notices from the setup, which were recorded before the names were set.
    taken();
    root->dispose();
    EXPECT_THAT(taken(), ElementsAre("-root", "-a", "-b", "-c", "-d", "+c"));
    EXPECT_THAT(root->left, ElementsAre("a", "c", "b", "d"));
    EXPECT_EQ(moved->parent(), other.get());
    EXPECT_EQ(frameClock.size(), 1U) << "only the clip that was taken away still runs";
}

TEST_F(DisplayList, ATweenMovesAnObjectAndOutlivesItHarmlessly) {
    auto quad = std::make_shared<Quad>(10, 10);
    frameClock.tween(scope, {.duration = 1, .tracks = {quad->property(DisplayObject::Attribute::Scale).to(3)}});
    // Halfway from 1 to 3 the scale is 2, which makes the 10 by 10 quad 20 by 20.
    step(0.5);
    EXPECT_EQ(quad->bounds(), (Rect{0, 0, 20, 20}));
    // Drops the test's pointer with half the tween to go. The next step must cope with a target
    // that no longer exists.
    quad.reset();
    step(0.5);
}

TEST_F(DisplayList, SizesAreLiveScaledBounds) {
    const auto group = stage.add<Sprite>();
    // An empty group has no width to scale from, so the request leaves the scale at 1.
    group->setWidth(100);
    EXPECT_EQ(group->width(), 0);
    EXPECT_EQ(group->scaleX(), 1);

    group->add<Quad>(20, 10)->setPosition(10, 10);
    const auto hidden = group->add<Quad>(10, 10);
    hidden->setPosition(50, 30);
    hidden->setVisible(false);
    // The hidden quad counts too: x runs from 10 to 60 and y from 10 to 40.
    EXPECT_EQ(group->bounds(), (Rect{10, 10, 50, 30}));

    // A scale of zero must not be a dead end: the next size is worked out from the unscaled 50 by
    // 30, giving 100 / 50 = 2 and 15 / 30 = 0.5.
    group->setHeight(0);
    group->setSize(100, 15);
    EXPECT_EQ(group->scaleX(), 2);
    EXPECT_EQ(group->scaleY(), 0.5);

    group->setPivot(10, 10);
    group->setPosition(200, 100);
    group->setRotation(std::numbers::pi / 2);
    // The corner is (60, 40) in the group and (50, 30) from the pivot. Scaling gives (100, 15),
    // the quarter turn (-15, 100), and the position (185, 200).
    const Point corner = hidden->localToGlobal({10, 10});
    EXPECT_NEAR(corner.x, 185, 1e-9);
    EXPECT_NEAR(corner.y, 200, 1e-9);
    EXPECT_NEAR(hidden->globalToLocal(corner).x, 10, 1e-9);
    EXPECT_NEAR(group->height(), 100, 1e-9);
}

TEST_F(DisplayList, EventsBubbleUntilStopped) {
    const auto child = named("child");
    const auto parent = named("parent", {child});
    std::string heard;
    child->triggered().add(scope, [&](Event& event) {
        heard += "1";
        // The cast throws unless the event carries an int, so each trigger here must pass one.
        if (const int how = std::any_cast<int>(event.data); how > 0) {
            // Stopping propagation still lets the child's second listener run, hence "12".
            // Stopping immediately silences that one as well, hence "1".
            how == 1 ? event.stopPropagation() : event.stopImmediatePropagation();
        }
    });
    child->triggered().add(scope, [&] { heard += "2"; });
    parent->triggered().add(scope, [&](Event& event) { heard += event.target.name; });

    for (const int how : {0, 1, 2}) {
        child->trigger(how);
        heard += " ";
    }
    EXPECT_EQ(heard, "12child 12 1 ");
}

TEST_F(DisplayList, ClipsLoopHoldAndRewind) {
    const auto textures = frames(3);
    const auto clip = stage.add<MovieClip>(textures);
    run(1);
    EXPECT_EQ(clip->currentFrame(), 0U) << "it is not on the clock";

    frameClock.add(*clip);
    // Four frames at twelve a second take a three-frame clip through 1, 2, 0 and on to 1.
    run(4.0 / 12);
    EXPECT_EQ(clip->texture(), textures[1]);
    EXPECT_NEAR(frameClock.timeUntilDue().value(), 1.0 / 12, 1e-6);

    clip->loop = false;
    run(1);
    EXPECT_EQ(clip->texture(), textures[2]);
    // A clip held on its last frame has nothing more to do, so the clock reports no due time.
    EXPECT_EQ(frameClock.timeUntilDue(), std::nullopt);

    clip->stop();
    run(1);
    EXPECT_EQ(clip->texture(), textures[0]);
}

TEST_F(DisplayList, AModalPopUpIsCentredAndTakesItsOverlayAlongByAnyRoute) {
    const auto screen = std::make_shared<Quad>(640, 360);
    stage.addChildAt(screen, 0);
    const auto box = std::make_shared<Quad>(100, 60);
    // The same box goes through all routes in turn, so each must leave it fit to be added again,
    // even after being disposed or moved to the stage.
    const std::vector<std::function<void()>> routes{
        [&] { engine.popUps().removePopUp(*box); },
        [&] { box->dispose(); },
        [&] { stage.addChild(box); },
        [&] { engine.popUps().removeChildren(); },
    };
    for (const auto& leave : routes) {
        engine.popUps().addModalPopUp(box);
        // The second call must not leave a second overlay behind, which the count of zero below
        // would reveal.
        engine.popUps().addModalPopUp(box);
        // Centred in 640 by 360: (640 - 100) / 2 = 270 and (360 - 60) / 2 = 150.
        EXPECT_EQ(box->position(), (Point{270, 150}));
        // This point lies outside the box, so it is the overlay that keeps the screen from being
        // hit.
        EXPECT_NE(&engine.touches().objectAt({5, 5}), screen.get());
        leave();
        EXPECT_EQ(engine.popUps().numChildren(), 0U);
        EXPECT_EQ(&engine.touches().objectAt({5, 5}), screen.get());
    }
}

TEST_F(DisplayList, TheRootComesOnALaterFrameAndTheFrameClockStandsWhileStopped) {
    int calls = 0;
    engine.rootCreated.add(scope, [&] { notices.emplace_back("created"); });
    engine.createRoot([] { return named("root"); });
    // Even a delay of zero waits for a running frame, so the call isn't made while the engine is
    // stopped.
    frameClock.delayedCall(scope, 0, [&] { ++calls; });
    engine.stop();
    step();
    EXPECT_THAT(taken(), IsEmpty());
    EXPECT_EQ(calls, 0);

    engine.start();
    run(1);
    EXPECT_THAT(taken(), ElementsAre("+root", "created"));
    EXPECT_EQ(calls, 1);
    // A lower child index is further back, so pop ups cover the root although it was added later.
    EXPECT_LT(stage.childIndex(*engine.root()), stage.childIndex(engine.popUps()));
}

} // namespace
} // namespace korvane::engine
