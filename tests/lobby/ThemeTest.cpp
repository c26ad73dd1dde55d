/*
 * Checks the lobby's theme by its pixels: controls are put on a stage, touched, and the colour at
 * chosen points is compared with the skin expected there. This works because the fixture builds an
 * atlas in which the skins differ only in colour, so a colour read from the screen names the skin
 * that was drawn. The points have to lie inside the part in question, so they depend on the sizes
 * and paddings that the theme sets.
 */
#include "lobby/view/Theme.hpp"

#include "engine/assets/TextureAtlas.hpp"
#include "engine/assets/Xml.hpp"
#include "engine/controls/toolkit/Button.hpp"
#include "engine/controls/toolkit/List.hpp"
#include "engine/controls/toolkit/PageIndicator.hpp"
#include "engine/display/PopUps.hpp"
#include "engine/display/Quad.hpp"
#include "support/EngineFixture.hpp"

#include <algorithm>

namespace korvane::test {
namespace {

using namespace engine;
using lobby::VaroSlotsTheme;

// The order gives each skin its colour. As colorOf goes up in steps of 20 within one byte, twelve
// entries end at 240 and a thirteenth would no longer fit.
constexpr std::string_view SKINS[] = {
    "button-up-skin",
    "button-down-skin",
    "button-disabled-skin",
    "toggle-button-selected-up-skin",
    "toggle-button-selected-disabled-skin",
    "page-indicator-symbol",
    "page-indicator-selected-symbol",
    "item-renderer-up-skin",
    "item-renderer-selected-up-skin",
    "item-renderer-drill-down-accessory-icon",
    "item-renderer-drill-down-accessory-selected-icon",
    "picker-list-item-renderer-selected-icon",
};

/// The theme over an atlas in which each skin is a square of a colour of its own.
class LobbyTheme : public EngineFixture {
protected:
    static constexpr int SIDE = 44;

    LobbyTheme() { engine.setTheme(std::make_shared<VaroSlotsTheme>(engine, makeAtlas(), 0.5)); }

    // The place in SKINS, counted from one, times 20: "button-up-skin" gives 20 and
    // "button-down-skin" 40. The value fills the blue channel only.
    static Color colorOf(std::string_view skin) {
        return static_cast<Color>(20 * (std::ranges::find(SKINS, skin) - SKINS + 1));
    }

    // Stacks the skins in one column of square cells. Each cell is a pixel wider than its skin on
    // every side and filled with the same colour, so sampling at a skin's edge cannot pick up its
    // neighbour. The first skin starts at y = 1 and the second at y = 47.
    static std::shared_ptr<TextureAtlas> makeAtlas() {
        constexpr int CELL = SIDE + 2;
        std::vector<std::uint8_t> pixels;
        std::string xml;
        int top = 0;
        for (const std::string_view skin : SKINS) {
            for (int pixel = 0; pixel < CELL * CELL; ++pixel)
                pixels.insert(pixels.end(), {0, 0, static_cast<std::uint8_t>(colorOf(skin)), 255});
            xml += fmt::format(R"(<SubTexture name="{0}0000" x="1" y="{1}" width="{2}" height="{2}"/>)", skin, top + 1,
                               SIDE);
            top += CELL;
        }
        return std::make_shared<TextureAtlas>(Texture::fromPixels(CELL, top, std::move(pixels)),
                                              parseXml("<TextureAtlas>" + xml + "</TextureAtlas>"));
    }

    // Each call lays a new list over the earlier ones, so the points read afterwards belong to the
    // newest. The label is a solid block, which lets the text colour be read at a single point.
    void coverWithList(std::string_view styleName) {
        const auto list = stage.add<toolkit::List>(engine);
        list->addStyleName(std::string(styleName));
        list->setSize(400, 300);
        list->setItems({{.label = "█"}});
    }
};

TEST_F(LobbyTheme, ColoursTheStageAndTheModalOverlayAndNeedsItsAtlas) {
    EXPECT_EQ(colorAt(5, 5), 0x4A4137u);
    engine.popUps().addModalPopUp(std::make_shared<Quad>(10, 10));
    EXPECT_TRUE(sameColor(colorAt(5, 5), 0x302A23));
    EXPECT_THROW(VaroSlotsTheme(engine, nullptr, 1), std::invalid_argument);
}

TEST_F(LobbyTheme, ButtonsHaveUnscaledSizesAndASkinForEachState) {
    const auto button = stage.add<toolkit::ToggleButton>(engine);
    // A style name that the theme has no rule for must not cost the button its default look.
    button->addStyleName("fromALayout");
    EXPECT_EQ(button->bounds(), (Rect{0, 0, 28, 28}));
    EXPECT_EQ(colorAt(10, 10), colorOf("button-up-skin"));
    // The point lies outside the bounds of 28 by 28 and still presses the button, so the area for
    // touches is larger than what is drawn.
    press({35, 35});
    EXPECT_EQ(colorAt(10, 10), colorOf("button-down-skin"));
    release({35, 35});
    // Letting go completes the tap and selects the toggle, hence the selected skin.
    EXPECT_EQ(colorAt(10, 10), colorOf("toggle-button-selected-up-skin"));
    button->setEnabled(false);
    EXPECT_EQ(colorAt(10, 10), colorOf("toggle-button-selected-disabled-skin"));
    button->setSelected(false);
    button->setLabel("█");
    EXPECT_EQ(colorAt(3, 10), colorOf("button-disabled-skin"));
    EXPECT_EQ(colorAt(30, 30), 0x383430u);
}

TEST_F(LobbyTheme, ThePageIndicatorMarksTheCurrentPage) {
    const auto indicator = stage.add<toolkit::PageIndicator>(engine);
    indicator->setPageCount(2);
    indicator->setSelectedIndex(1);
    // Two symbols of 44 with 8 before, between and after them make 112. The first covers 8 to 52
    // and the second 60 to 104, so the points at 30 and 80 fall inside one each.
    EXPECT_EQ(indicator->width(), 2 * SIDE + 3 * 8);
    EXPECT_EQ(colorAt(30, 30), colorOf("page-indicator-symbol"));
    EXPECT_EQ(colorAt(80, 30), colorOf("page-indicator-selected-symbol"));
}

TEST_F(LobbyTheme, RowsFollowTheirStyleName) {
    coverWithList("");
    // The point at 25 lies on the label's block and shows the text colour, while the one at 370 is
    // to the right of it and shows the row's skin. Both have to change when the row is chosen.
    EXPECT_EQ(colorAt(25, 36), 0xE5E5E5u);
    EXPECT_EQ(colorAt(370, 36), colorOf("item-renderer-up-skin"));
    tap({200, 36});
    EXPECT_EQ(colorAt(25, 36), 0x1A1816u);
    EXPECT_EQ(colorAt(370, 36), colorOf("item-renderer-selected-up-skin"));

    coverWithList(toolkit::StyleName::DRILL_DOWN);
    EXPECT_EQ(colorAt(370, 36), colorOf("item-renderer-drill-down-accessory-icon"));
    tap({200, 36});
    EXPECT_EQ(colorAt(370, 36), colorOf("item-renderer-drill-down-accessory-selected-icon"));

    // A chosen row in this style keeps its up skin, unlike in the plain list, and is marked only
    // by an icon at its right end.
    coverWithList(toolkit::StyleName::CHECK);
    EXPECT_EQ(colorAt(370, 68), colorOf("item-renderer-up-skin"));
    tap({200, 36});
    EXPECT_EQ(colorAt(200, 68), colorOf("item-renderer-up-skin"));
    EXPECT_EQ(colorAt(370, 68), colorOf("picker-list-item-renderer-selected-icon"));
}

} // namespace
} // namespace korvane::test
