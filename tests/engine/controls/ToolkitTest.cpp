/*
 * Puts toolkit controls on the stage under a small theme of plain colours, then touches them and
 * checks sizes, colours and the changes they report. The theme gives round numbers to calculate
 * with: buttons of 20 by 20, page symbols of 10 with gaps of 10, and list rows of 50. A button
 * takes its look from the theme's default style, then from named styles, and last from its own
 * customize().
 */
#include "engine/controls/toolkit/Button.hpp"
#include "engine/controls/toolkit/Label.hpp"
#include "engine/controls/toolkit/LayoutGroup.hpp"
#include "engine/controls/toolkit/List.hpp"
#include "engine/controls/toolkit/PageIndicator.hpp"
#include "engine/controls/toolkit/SpinnerList.hpp"
#include "support/EngineFixture.hpp"

#include <gmock/gmock.h>

namespace korvane::test {
namespace {

using namespace engine;
using namespace engine::toolkit;
using testing::ElementsAre;

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

/// Five by five pixels: a red frame two pixels thick around one of green.
TexturePtr framedPixel() {
    std::vector<std::uint8_t> pixels;
    for (int index = 0; index < 25; ++index)
        pixels.insert(pixels.end(), {std::uint8_t(index == 12 ? 0 : 255), std::uint8_t(index == 12 ? 255 : 0), 0, 255});
    return Texture::fromPixels(5, 5, std::move(pixels));
}

class Toolkit : public EngineFixture {
protected:
    Toolkit() {
        auto theme = std::make_shared<Theme>();
        theme->button.setDefault([](ButtonStyle& button) {
            button.skin = {
                {.normal = framedPixel(), .selected = Texture::solid(5, 5, BLUE)}, Rect{2, 2, 1, 1}, {20, 20}};
            button.minTouchSize = {40, 40};
        });
        theme->button.set("wide", [](ButtonStyle& button) { button.skin.minSize = {90, 10}; });
        theme->pageIndicator.setDefault([](PageIndicatorStyle& indicator) {
            indicator = {Texture::solid(10, 10, RED), Texture::solid(10, 10, GREEN), 10};
        });
        theme->listItem.setDefault([](ItemStyle& row) {
            row.skin = {{.normal = Texture::solid(1, 1, RED), .selected = Texture::solid(1, 1, BLUE)}, {}, {50, 50}};
            row.label.normal = {.size = 20, .color = WHITE};
            row.accessoryLabel.normal = {.size = 20, .color = GREEN};
        });
        engine.setTheme(theme);
    }
};

TEST_F(Toolkit, AControlInitialisesOnceAfterItsMediatorWasMade) {
    const auto button = std::make_shared<toolkit::Button>(engine);
    stage.objectAdded.addOnce(scope, [&] { EXPECT_FALSE(button->initialized()); });
    stage.addChild(button);
    EXPECT_EQ(button->bounds(), (Rect{0, 0, 20, 20}));

    button->addStyleName("unknown");
    EXPECT_EQ(button->width(), 20);
    button->customize([](ButtonStyle& style) { style.skin.minSize.y = 33; });
    // The name is added after customize(), and yet the height stays 33 instead of the 10 that
    // "wide" asks for.
    button->addStyleName("wide");
    EXPECT_EQ(button->bounds(), (Rect{0, 0, 90, 33}));
}

TEST_F(Toolkit, ASkinKeepsItsEdgesWhenStretched) {
    stage.add<toolkit::Button>(engine)->setSize(200, 100);
    for (const auto& [x, y] : {std::pair{1, 50}, {198, 50}, {100, 1}, {100, 98}})
        EXPECT_EQ(colorAt(x, y), RED);
    EXPECT_TRUE(sameColor(colorAt(2, 2), GREEN, 4));
    EXPECT_TRUE(sameColor(colorAt(197, 97), GREEN, 4));
}

TEST_F(Toolkit, AToggleFlipsOnTapsInItsTouchAreaWhileEnabled) {
    const auto toggle = stage.add<ToggleButton>(engine);
    std::vector<bool> changes;
    toggle->changed.add(scope, [&] { changes.push_back(toggle->selected()); });

    tap({29, 29});
    EXPECT_EQ(colorAt(10, 10), BLUE);
    // The touch area of 40 is centred on the button of 20 and reaches from -10 to 30, so 29 hits
    // and 31 misses.
    tap({31, 10});
    // Setting the value it already has reports nothing, and a press interrupted by disabling does
    // not toggle, so two changes remain.
    toggle->setSelected(true);
    press({10, 10});
    toggle->setEnabled(false);
    toggle->setEnabled(true);
    release({10, 10});
    toggle->setSelected(false);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Toolkit, AGroupTilesChildrenThatSizeThemselvesLater) {
    const auto group = std::make_shared<LayoutGroup>(engine);
    group->setLayout({.columns = 3, .horizontalGap = 5, .verticalGap = 7});
    for (int key = 0; key < 4; ++key)
        group->add<toolkit::Button>(engine);
    const auto label = group->add<Label>(engine);
    stage.addChild(group);
    // The label is the fifth child, in column 1 of row 1: x = 20 + 5 and y = 20 + 7. The group
    // measures 3 x 20 + 2 x 5 = 70 by 2 x 20 + 7 = 47.
    EXPECT_EQ(label->position(), (Point{25, 27}));
    EXPECT_EQ(group->bounds(), (Rect{0, 0, 70, 47}));

    label->setText("wider than a key");
    // Columns are as wide as the widest child, so the longer text also widens the column before
    // the label.
    EXPECT_DOUBLE_EQ(label->x(), label->width() + 5);
}

TEST_F(Toolkit, ATapMovesThePageIndicatorOneStepTowardsIt) {
    const auto indicator = stage.add<PageIndicator>(engine);
    indicator->setPageCount(4);
    std::vector<int> changes;
    indicator->changed.add(scope, [&] { changes.push_back(indicator->selectedIndex()); });

    // The four symbols start at x = 0, 20, 40 and 60. A tap on the last moves from 0 to 1, a tap
    // on the current one changes nothing, index 9 is cut to 3, and a tap on the first goes back to
    // 2.
    tap({65, 5});
    EXPECT_EQ(colorAt(5, 5), RED);
    EXPECT_EQ(colorAt(25, 5), GREEN);
    tap({25, 5});
    indicator->setSelectedIndex(9);
    tap({5, 5});
    indicator->setPageCount(0);
    EXPECT_THAT(changes, ElementsAre(1, 3, 2, 0));
}

TEST_F(Toolkit, AListReadsOnlyTheRowsInSightAndTellsADragFromATap) {
    const auto list = stage.add<List>(engine);
    list->setSize(200, 120);
    std::size_t reads = 0;
    list->setItems(100'000, [&](std::size_t) {
        ++reads;
        return ListItem{};
    });
    EXPECT_LE(reads, 4u);
    EXPECT_EQ(colorAt(100, 119), RED);
    EXPECT_EQ(colorAt(100, 121), BLACK);

    drag({100, 110}, {100, 30});
    EXPECT_EQ(list->scrollPosition(), 80);
    EXPECT_FALSE(list->selectedIndex());
    // At scroll position 80 this tap meets the content at 110, which is in row 2 (100 to 150).
    tap({100, 30});
    EXPECT_EQ(list->selectedIndex(), 2u);
    EXPECT_EQ(colorAt(100, 30), BLUE);

    list->selectable = false;
    tap({100, 100});
    EXPECT_EQ(list->selectedIndex(), 2u);
    // Dragging down by 290 would go past the start, so the list stops at 0; the far end is the
    // content height less the 120 in sight.
    drag({100, 10}, {100, 300});
    EXPECT_EQ(list->scrollPosition(), 0);
    list->scrollTo(1e9);
    EXPECT_EQ(list->scrollPosition(), 100'000 * 50 - 120);
}

TEST_F(Toolkit, RowsShowTheirRecordsAsTheyAreAtEachShowing) {
    ListItem record{.label = "█"};
    const auto list = stage.add<List>(engine);
    list->setSize(200, 120);
    list->setItems(1, [&](std::size_t) { return record; });
    EXPECT_EQ(colorAt(5, 25), WHITE);
    EXPECT_EQ(colorAt(195, 25), RED);

    record.accessoryLabel = "█";
    list->removeFromParent();
    stage.addChild(list);
    EXPECT_EQ(colorAt(195, 25), GREEN);
}

TEST_F(Toolkit, TheSpinnerLoopsAndComesToRestOnItsSelection) {
    const auto spinner = stage.add<SpinnerList>(engine);
    spinner->setSize(50, 150);
    std::vector<int> changes;
    spinner->changed.add(scope, [&] { changes.push_back(spinner->selectedIndex()); });
    spinner->setItems({{Texture::solid(50, 50, RED)}, {Texture::solid(50, 50, GREEN)}, {Texture::solid(50, 50, BLUE)}});
    EXPECT_EQ(colorAt(25, 25), BLUE);

    // 40 is more than half a row of 50, so the spinner goes on to the next item instead of back.
    // Blue at both 51 and 98 shows that it rests exactly on the row.
    drag({25, 50}, {25, 90});
    run(0.5);
    EXPECT_EQ(colorAt(25, 51), BLUE);
    EXPECT_EQ(colorAt(25, 98), BLUE);
    EXPECT_EQ(tweenClock.size(), 0u);

    // The tap below the middle selects the following item, from 2 round to 0. Emptying the list
    // reports 0, and the tap after that reports nothing.
    tap({25, 125});
    spinner->setSelectedIndex(2);
    spinner->setItems({});
    tap({25, 125});
    EXPECT_THAT(changes, ElementsAre(2, 0, 2, 0));
}

} // namespace
} // namespace korvane::test
