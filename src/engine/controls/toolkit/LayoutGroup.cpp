/*
 * Sizes a group to its children, after placing them in equal tiles if it has a layout.
 */
#include "engine/controls/toolkit/LayoutGroup.hpp"

#include <algorithm>

namespace korvane::engine::toolkit {

void LayoutGroup::setLayout(const TiledRowsLayout& layout) {
    _layout = layout;
    refresh();
}

Point LayoutGroup::measure() {
    if (_layout)
        placeTiles(*_layout);
    const Rect content = childrenBounds();
    // Children wholly left of or above the origin give 0, not a negative size.
    return atLeast({content.right(), content.bottom()}, {});
}

void LayoutGroup::placeTiles(const TiledRowsLayout& layout) {
    Point tile;
    for (const DisplayObjectPtr& child : children())
        tile = atLeast(tile, {child->width(), child->height()});

    // At least one column, as the index is divided by it. With 3 columns, index 4 lands in row 1,
    // column 1.
    const std::size_t columns = std::max<std::size_t>(layout.columns, 1);
    for (std::size_t index = 0; index < numChildren(); ++index) {
        const std::size_t row = index / columns;
        childAt(index)->setPosition(static_cast<double>(index % columns) * (tile.x + layout.horizontalGap),
                                    static_cast<double>(row) * (tile.y + layout.verticalGap));
    }
}

} // namespace korvane::engine::toolkit
