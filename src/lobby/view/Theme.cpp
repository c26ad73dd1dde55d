/*
 * Gives the toolkit's controls their look in the lobby. VaroSlotsTheme's constructor checks the
 * atlas and calls initialize, which builds one Look with all fonts and textures, sets the engine's
 * colours and focus handling, and registers Look's methods as style functions. Those functions
 * share the Look and write its values into the style they are given. The three item styles build
 * on styleAnyRow, so a change there reaches all of them.
 */
#include "lobby/view/Theme.hpp"

#include "engine/Engine.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/controls/Focus.hpp"
#include "engine/display/PopUps.hpp"
#include "engine/display/Stage.hpp"

#include <functional>
#include <stdexcept>

namespace korvane::lobby {
namespace {

using namespace engine::toolkit;
using engine::Point;
using engine::Rect;
using engine::TextFormat;
using engine::TexturePtr;
using Palette = BaseVaroSlotsTheme;

// The middle of a scale-nine skin stretches while its corners keep their size. Here the middle
// starts at 4, 4 and is 1 wide and 20 high, so a grid has to match the measures of its texture.
constexpr Rect BUTTON_SCALE9_GRID{4, 4, 1, 20};
constexpr Rect ITEM_RENDERER_SCALE9_GRID{1, 1, 1, 42};
constexpr Rect FOCUS_INDICATOR_SCALE_9_GRID{5, 5, 1, 1};

constexpr double regularFontSize = 48;
// Equal to regularFontSize, so the large and regular formats of one colour look the same; a change
// to either value reaches only its own formats.
constexpr double largeFontSize = 48;
constexpr double gridSize = 44;
constexpr double gutterSize = 12;
constexpr double smallGutterSize = 8;
constexpr double smallControlGutterSize = 6;
constexpr double controlSize = 28;
constexpr double smallControlSize = 12;
constexpr double focusPaddingSize = -1;

constexpr double SCROLLER_FOCUS_ALPHA = 0.15;

constexpr Point square(double side) {
    return {side, side};
}

// The font name is copied into a string of the format's own. Text is plain unless the caller asks
// for bold, as the two UI formats for buttons do.
TextFormat fontStyles(double size, engine::Color color, bool bold = false) {
    return {std::string(Palette::FONT_NAME), size, color, bold, engine::HAlign::Left, engine::VAlign::Top};
}

/// The theme's fonts and textures, and the style functions that hand them out.
struct Look {
    // Has to stay the first member: members are initialised in the order of their declaration, and
    // the textures below are fetched through it. The style functions use those fetched textures
    // and not the atlas.
    const engine::TextureAtlas& atlas;

    TextFormat lightFontStyles = fontStyles(regularFontSize, Palette::LIGHT_TEXT_COLOR);
    TextFormat darkFontStyles = fontStyles(regularFontSize, Palette::DARK_TEXT_COLOR);
    TextFormat lightDisabledFontStyles = fontStyles(regularFontSize, Palette::LIGHT_DISABLED_TEXT_COLOR);
    TextFormat largeLightFontStyles = fontStyles(largeFontSize, Palette::LIGHT_TEXT_COLOR);
    TextFormat largeDarkFontStyles = fontStyles(largeFontSize, Palette::DARK_TEXT_COLOR);
    TextFormat largeLightDisabledFontStyles = fontStyles(largeFontSize, Palette::LIGHT_DISABLED_TEXT_COLOR);
    TextFormat darkUIFontStyles = fontStyles(regularFontSize, Palette::DARK_TEXT_COLOR, true);
    TextFormat darkDisabledUIFontStyles = fontStyles(regularFontSize, Palette::DARK_DISABLED_TEXT_COLOR, true);

    TexturePtr focusIndicatorSkinTexture = atlas.texture("focus-indicator-skin0000");
    TexturePtr buttonUpSkinTexture = atlas.texture("button-up-skin0000");
    TexturePtr buttonDownSkinTexture = atlas.texture("button-down-skin0000");
    TexturePtr buttonDisabledSkinTexture = atlas.texture("button-disabled-skin0000");
    TexturePtr buttonSelectedUpSkinTexture = atlas.texture("toggle-button-selected-up-skin0000");
    TexturePtr buttonSelectedDisabledSkinTexture = atlas.texture("toggle-button-selected-disabled-skin0000");
    TexturePtr pickerListItemSelectedIconTexture = atlas.texture("picker-list-item-renderer-selected-icon0000");
    TexturePtr pageIndicatorSelectedSkinTexture = atlas.texture("page-indicator-selected-symbol0000");
    TexturePtr pageIndicatorNormalSkinTexture = atlas.texture("page-indicator-symbol0000");
    TexturePtr itemRendererUpSkinTexture = atlas.texture("item-renderer-up-skin0000");
    TexturePtr itemRendererSelectedSkinTexture = atlas.texture("item-renderer-selected-up-skin0000");
    TexturePtr listDrillDownAccessoryTexture = atlas.texture("item-renderer-drill-down-accessory-icon0000");
    TexturePtr listDrillDownAccessorySelectedTexture =
        atlas.texture("item-renderer-drill-down-accessory-selected-icon0000");

    void styleButton(ButtonStyle& button) const {
        button.skin.textures = {.normal = buttonUpSkinTexture,
                                .down = buttonDownSkinTexture,
                                .selected = buttonSelectedUpSkinTexture,
                                .disabled = buttonDisabledSkinTexture,
                                .selectedDisabled = buttonSelectedDisabledSkinTexture};
        button.skin.scale9Grid = BUTTON_SCALE9_GRID;
        // The skin may shrink to 28 by 28, while minTouchSize below keeps the area that takes a
        // touch at 44 by 44.
        button.skin.minSize = square(controlSize);
        button.focusIndicator = {{{focusIndicatorSkinTexture}, FOCUS_INDICATOR_SCALE_9_GRID}, focusPaddingSize};
        button.label = {.normal = darkUIFontStyles, .disabled = darkDisabledUIFontStyles};
        button.padding = {.horizontal = gutterSize, .vertical = smallControlGutterSize};
        button.gap = smallControlGutterSize;
        button.minTouchSize = square(gridSize);
    }

    void styleScroller(ListStyle& list) const {
        // The focus mark is a single white pixel at 15 percent opacity, made here and not taken
        // from the atlas.
        list.focusIndicator.skin.textures.normal = engine::Texture::solid(1, 1, engine::WHITE, SCROLLER_FOCUS_ALPHA);
        list.scrollBarColor = Palette::LIGHT_TEXT_COLOR;
    }

    void styleItemRenderer(ItemStyle& row) const {
        // Has to come first: styleAnyRow assigns whole texture and label sets, which would wipe
        // out the selected entries added below.
        styleAnyRow(row);
        row.skin.textures.selected = itemRendererSelectedSkinTexture;
        row.label.selected = largeDarkFontStyles;
        row.iconLabel.selected = darkFontStyles;
        // Copied after the selected format is set, so that accessory labels change with the row's
        // selection too.
        row.accessoryLabel = row.label;
        row.gap = gutterSize;
        row.minAccessoryGap = gutterSize;
    }

    void styleDrillDownItemRenderer(ItemStyle& row) const {
        // Applies the default row style itself, so this style is complete on its own and adds just
        // the accessory icon.
        styleItemRenderer(row);
        row.accessory = {.normal = listDrillDownAccessoryTexture,
                         .down = listDrillDownAccessorySelectedTexture,
                         .selected = listDrillDownAccessorySelectedTexture};
    }

    void styleCheckItemRenderer(ItemStyle& row) const {
        // Built on the common part and not on styleItemRenderer, so the row gets no selected skin
        // or selected label format; the icon alone marks the selection.
        styleAnyRow(row);
        // No icon in the normal state, so the mark appears only on a selected row.
        row.icon = {.normal = nullptr, .selected = pickerListItemSelectedIconTexture};
        row.accessoryLabel = row.iconLabel;
        row.contentAlign = engine::HAlign::Right;
        row.iconPosition = ItemStyle::IconPosition::Right;
        row.accessoryPosition = ItemStyle::AccessoryPosition::Bottom;
        // Lifts the limit on the distance between label and icon; the minimum of 12 from
        // styleAnyRow still stands.
        row.gap = UNBOUNDED;
        row.accessoryGap = row.minAccessoryGap = smallGutterSize;
    }

    // The common part of every row style. It replaces whole sets, so callers add their own entries
    // afterwards. The down state borrows the selected skin, and the selected state is left empty
    // for the caller to fill.
    void styleAnyRow(ItemStyle& row) const {
        row.skin.textures = {.normal = itemRendererUpSkinTexture, .down = itemRendererSelectedSkinTexture};
        row.skin.scale9Grid = ITEM_RENDERER_SCALE9_GRID;
        row.skin.minSize = square(gridSize);
        row.label = {
            .normal = largeLightFontStyles, .down = largeDarkFontStyles, .disabled = largeLightDisabledFontStyles};
        row.iconLabel = {.normal = lightFontStyles, .down = darkFontStyles, .disabled = lightDisabledFontStyles};
        row.padding = {.horizontal = gutterSize, .vertical = smallGutterSize};
        row.minGap = gutterSize;
        row.minTouchSize = square(gridSize);
    }

    void stylePageIndicator(PageIndicatorStyle& indicator) const {
        indicator.normalSymbol = pageIndicatorNormalSkinTexture;
        indicator.selectedSymbol = pageIndicatorSelectedSkinTexture;
        indicator.gap = smallGutterSize;
        indicator.padding = {smallGutterSize, smallGutterSize};
        // Twice 12 gives a touch area of at least 24 by 24, smaller than the 44 of buttons and
        // rows.
        indicator.minTouchSize = square(2 * smallControlSize);
    }
};

} // namespace

void BaseVaroSlotsTheme::initialize(engine::Engine& engine, const engine::TextureAtlas& atlas) {
    // Each bound function below holds a share of this pointer, so the Look outlives this call and
    // lasts as long as a style function that uses it.
    const auto look = std::make_shared<const Look>(Look{atlas});

    engine.popUps().overlayColor = MODAL_OVERLAY_COLOR;
    engine.popUps().overlayAlpha = MODAL_OVERLAY_ALPHA;
    engine.focus().includesToolkit = true;
    engine.stage().setColor(PRIMARY_BACKGROUND_COLOR);
    engine.nativeOverlay().setColor(PRIMARY_BACKGROUND_COLOR);

    button.setDefault(std::bind_front(&Look::styleButton, look));
    list.setDefault(std::bind_front(&Look::styleScroller, look));
    listItem.setDefault(std::bind_front(&Look::styleItemRenderer, look));
    listItem.set(StyleName::DRILL_DOWN, std::bind_front(&Look::styleDrillDownItemRenderer, look));
    listItem.set(StyleName::CHECK, std::bind_front(&Look::styleCheckItemRenderer, look));
    pageIndicator.setDefault(std::bind_front(&Look::stylePageIndicator, look));
}

VaroSlotsTheme::VaroSlotsTheme(engine::Engine& engine, std::shared_ptr<const engine::TextureAtlas> lobbyAtlas,
                               double uiScaleFactor)
    : atlas(std::move(lobbyAtlas)), scaleFactor(uiScaleFactor) {
    // Tests the member, since the parameter has been moved from by now. It has to precede
    // initialize, which gets the dereferenced atlas.
    if (!atlas)
        throw std::invalid_argument("the lobby's theme cannot be built without its texture atlas");
    initialize(engine, *atlas);
}

} // namespace korvane::lobby
