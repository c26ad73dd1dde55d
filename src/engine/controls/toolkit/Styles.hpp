#pragma once

#include "engine/text/TextFormat.hpp"
#include "engine/texture/Texture.hpp"

#include <limits>
#include <optional>

namespace korvane::engine {
class Painter;
}

namespace korvane::engine::toolkit {

/// A gap that sets two parts as far apart as there is room.
inline constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

/// The texture's width and height; 0 for null.
Point sizeOf(const TexturePtr& texture);
/// The larger width and the larger height.
Point atLeast(Point size, Point least);
/// A rectangle of that size around the middle of the area.
Rect centeredIn(const Rect& area, Point size);
/// Draws the texture in the middle of the area, shrunk as far as it must be to fit. Null draws nothing.
void drawFitted(Painter& painter, const TexturePtr& texture, const Rect& area);

struct ControlState {
    bool enabled = true;
    bool down = false;
    bool selected = false;
};

/// A value for each state of a control. A state without one of its own shows the nearest that has.
template <typename T>
struct ByState {
    T normal{};
    std::optional<T> down;
    std::optional<T> selected;
    std::optional<T> disabled;
    std::optional<T> selectedDisabled;

    const T& in(ControlState state) const {
        if (!state.enabled && state.selected && selectedDisabled)
            return *selectedDisabled;
        if (!state.enabled && disabled)
            return *disabled;
        if (state.down && down)
            return *down;
        return state.selected && selected ? *selected : normal;
    }
};

/// A picture stretched over a control. A null texture shows nothing.
struct Skin {
    ByState<TexturePtr> textures;
    /// The stretchable centre, in texture pixels.
    std::optional<Rect> scale9Grid;
    /// The least width and height of a control that sizes itself.
    Point minSize;

    void draw(Painter& painter, const Rect& area, ControlState state = {}) const;
};

struct Padding {
    double horizontal = 0;
    double vertical = 0;

    Rect inside(const Rect& area) const;
    /// A content's width and height with the padding around it.
    Point around(Point size) const { return {size.x + 2 * horizontal, size.y + 2 * vertical}; }
};

/// Drawn over the control that has the keyboard's focus.
struct FocusIndicator {
    Skin skin;
    /// Inwards from the control's edge.
    double padding = 0;

    void draw(Painter& painter, const Rect& area) const { skin.draw(painter, area.inflated(-padding)); }
};

struct ButtonStyle {
    Skin skin;
    FocusIndicator focusIndicator;
    ByState<TextFormat> label;
    /// Left of the label.
    TexturePtr icon;
    double gap = 0;
    Padding padding;
    Point minTouchSize;
};

struct LabelStyle {
    ByState<TextFormat> text{.normal = {.hAlign = HAlign::Left, .vAlign = VAlign::Top}};
};

struct TextInputStyle {
    Skin skin;
    TextFormat text{.hAlign = HAlign::Left};
    Padding padding;
};

struct PageIndicatorStyle {
    TexturePtr normalSymbol;
    TexturePtr selectedSymbol;
    double gap = 0;
    Padding padding;
    Point minTouchSize;
};

struct ListStyle {
    FocusIndicator focusIndicator;
    Color scrollBarColor = WHITE;
};

/// The look of a list's rows.
struct ItemStyle {
    enum class IconPosition { Left, Right };
    enum class AccessoryPosition { Right, Bottom };

    Skin skin;
    ByState<TextFormat> label;
    ByState<TextFormat> iconLabel;
    ByState<TextFormat> accessoryLabel;
    /// When set, every row shows these in place of what its item gives. A null one keeps its place empty.
    std::optional<ByState<TexturePtr>> icon;
    std::optional<ByState<TexturePtr>> accessory;

    HAlign contentAlign = HAlign::Left;
    IconPosition iconPosition = IconPosition::Left;
    AccessoryPosition accessoryPosition = AccessoryPosition::Right;
    Padding padding;
    /// Between the icon and the label.
    double gap = 0;
    double minGap = 0;
    double accessoryGap = UNBOUNDED;
    double minAccessoryGap = 0;
    Point minTouchSize;
};

} // namespace korvane::engine::toolkit
