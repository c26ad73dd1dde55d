#pragma once

#include "engine/controls/toolkit/Styles.hpp"
#include "engine/text/TextBlock.hpp"

#include <string>

namespace korvane::engine::toolkit {

/// What one row of a list shows.
struct ListItem {
    std::string label;
    std::string accessoryLabel;
    /// An HTTP(S) address, loaded through the list's `iconCache`.
    std::string iconUrl;
    /// Stands in the icon's place when there is no address.
    std::string iconLabel;
};

/// Lays out and draws one row.
class ItemRenderer {
public:
    ItemRenderer(Fonts& fonts, const ListItem& item);

    /// The height of every row of that style.
    static double rowHeight(Fonts& fonts, const ItemStyle& style);

    /// The picture behind the item's address, once it has arrived. Its place is kept from the start.
    TexturePtr picture;

    void layOut(const ItemStyle& style, ControlState state, const Rect& area);
    /// With the style of the last layout.
    void draw(Painter& painter, const ItemStyle& style) const;

private:
    double iconWidth(const ItemStyle& style, double height) const;
    double accessoryWidth(const ItemStyle& style) const;
    void stackAccessoryUnderLabel(const ItemStyle& style);

    TextBlock _label;
    TextBlock _iconLabel;
    TextBlock _accessoryLabel;
    bool _hasPicture;
    ControlState _state;
    Rect _area;
};

} // namespace korvane::engine::toolkit
