/*
 * Arranges an icon, a label and an accessory in one row. The layout sets the formats, takes the
 * room of the side parts off the row, fits the label into the rest, and then hangs the side parts
 * on the label or on the row's edges. An infinite gap marks a part that keeps to the edge. Drawing
 * reuses the stored state, area and boxes, so a layout has to come first.
 */
#include "engine/controls/toolkit/ItemRenderer.hpp"

#include "engine/text/Fonts.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::engine::toolkit {
namespace {

constexpr TextFit ONE_LINE{.wordWrap = false, .shrink = true};

/// A part of a row. One without width takes no room, and no gap.
struct Part {
    TextBlock& block;
    double width;
    double gap;
    double minGap;

    // A width of 20 with a gap of 8 and a minimum of 4 takes 28. With an infinite gap it takes 24,
    // which keeps the sums below finite.
    double room() const { return width > 0 ? width + (std::isinf(gap) ? minGap : std::max(gap, minGap)) : 0; }
    bool keepsToEdge() const { return width > 0 && std::isinf(gap); }
};

void setFormat(TextBlock& block, TextFormat format) {
    format.vAlign = VAlign::Center;
    block.setFormat(std::move(format));
}

double widthOf(const ByState<TexturePtr>& textures) {
    // The wider of the two pictures counts, so that selecting a row does not shift its label.
    return std::max(sizeOf(textures.normal).x, sizeOf(textures.selected.value_or(nullptr)).x);
}

} // namespace

ItemRenderer::ItemRenderer(Fonts& fonts, const ListItem& item)
    : _label(fonts, ONE_LINE), _iconLabel(fonts, ONE_LINE), _accessoryLabel(fonts, ONE_LINE),
      _hasPicture(!item.iconUrl.empty()) {
    _label.setText(item.label);
    _iconLabel.setText(_hasPicture ? "" : item.iconLabel);
    _accessoryLabel.setText(item.accessoryLabel);
}

double ItemRenderer::rowHeight(Fonts& fonts, const ItemStyle& style) {
    const auto lineOf = [&](const TextFormat& format) {
        return fonts.find(format.font, format.bold)->lineHeight() * format.size;
    };
    const double label = lineOf(style.label.normal);
    const double accessory = lineOf(style.accessoryLabel.normal);
    const bool stacked = style.accessoryPosition == ItemStyle::AccessoryPosition::Bottom;
    // Stacked lines of 20 and 14 with a gap of 2 need 36, side by side only 20.
    const double content = stacked ? label + style.minAccessoryGap + accessory : std::max(label, accessory);
    // At least 1, because the list divides by this height.
    return std::ceil(std::max({content + 2 * style.padding.vertical, style.skin.minSize.y, style.minTouchSize.y, 1.0}));
}

// The boxes of the icon's and the accessory's label also hold the pictures that stand in for them.
void ItemRenderer::layOut(const ItemStyle& style, ControlState state, const Rect& area) {
    _state = state;
    _area = area;
    setFormat(_label, style.label.in(state));
    setFormat(_iconLabel, style.iconLabel.in(state));
    setFormat(_accessoryLabel, style.accessoryLabel.in(state));

    const Rect room = style.padding.inside(area);
    const bool stacked = style.accessoryPosition == ItemStyle::AccessoryPosition::Bottom;
    const bool iconFirst = style.iconPosition == ItemStyle::IconPosition::Left;
    const Part icon{_iconLabel, iconWidth(style, room.height), style.gap, style.minGap};
    // A stacked accessory counts as having no width here, so it takes no room beside the label.
    const Part accessory{_accessoryLabel, stacked ? 0 : accessoryWidth(style), style.accessoryGap,
                         style.minAccessoryGap};
    const double left = room.x + (iconFirst ? icon.room() : 0);
    const double right = room.right() - accessory.room() - (iconFirst ? 0 : icon.room());
    const double wanted = std::max(_label.naturalSize().x, stacked ? accessoryWidth(style) : 0);
    // The inner maximum keeps the upper bound from falling below 0, which `std::clamp` does not
    // allow.
    const double width = std::clamp(wanted, 0.0, std::max(right - left, 0.0));

    // A part at one edge pushes the label towards the other side, away from it.
    const bool pushedRight = iconFirst && icon.keepsToEdge();
    const bool pushedLeft = accessory.keepsToEdge() || (!iconFirst && icon.keepsToEdge());
    const double spare = std::max(right - left - width, 0.0);
    // Between 30 and 200, a label 70 wide has 100 to spare: it starts at 130 when pushed right and
    // at 30 when pushed left.
    double x = left + spare * (pushedRight ? 1 : pushedLeft ? 0 : leadingShare(style.contentAlign));
    // With parts at both edges the label is centred in the whole row, as far as they leave it
    // room.
    if (pushedRight && pushedLeft)
        x = std::clamp(room.center().x - width / 2, left, left + spare);

    const auto place = [&](TextBlock& block, double at, double size) { block.setBox({at, room.y, size, room.height}); };
    const double labelEnd = accessory.keepsToEdge() ? right : x + width;
    place(_label, x, width);
    // The part sits at the far end of its room: after a label ending at 150, a width of 20 and a
    // gap of 8 put it at 158.
    place(accessory.block, labelEnd + accessory.room() - accessory.width, accessory.width);
    // An icon on the right comes after the accessory. For one that keeps to the edge, `right` plus
    // both rooms is the inner right edge again.
    if (iconFirst)
        place(icon.block, icon.keepsToEdge() ? room.x : x - icon.room(), icon.width);
    else
        place(icon.block, (icon.keepsToEdge() ? right : labelEnd) + accessory.room() + icon.room() - icon.width,
              icon.width);
    // Comes last, because it splits the box that the label has just been given.
    if (stacked && accessoryWidth(style) > 0)
        stackAccessoryUnderLabel(style);
}

void ItemRenderer::draw(Painter& painter, const ItemStyle& style) const {
    style.skin.draw(painter, _area, _state);
    drawFitted(painter, style.icon ? style.icon->in(_state) : picture, _iconLabel.box());
    if (!style.icon)
        _iconLabel.draw(painter);
    _label.draw(painter);
    if (style.accessory)
        drawFitted(painter, style.accessory->in(_state), _accessoryLabel.box());
    else
        _accessoryLabel.draw(painter);
}

double ItemRenderer::iconWidth(const ItemStyle& style, double height) const {
    if (style.icon)
        return widthOf(*style.icon);
    // A loaded picture gets a square as high as the row's inner room.
    return _hasPicture ? height : _iconLabel.naturalSize().x;
}

double ItemRenderer::accessoryWidth(const ItemStyle& style) const {
    return style.accessory ? widthOf(*style.accessory) : _accessoryLabel.naturalSize().x;
}

void ItemRenderer::stackAccessoryUnderLabel(const ItemStyle& style) {
    const Rect both = _label.box();
    // A box 50 high with a gap of 4 gives two lines of 23.
    const double height = (both.height - style.minAccessoryGap) / 2;
    _label.setBox({both.x, both.y, both.width, height});
    _accessoryLabel.setBox({both.x, both.bottom() - height, both.width, height});
}

} // namespace korvane::engine::toolkit
