/*
 * Lays the pages out as a centred row of equal cells. Drawing and touch both ask `cell` for the
 * same rectangles, so a tap is judged by what is on screen. Both setters end in the one clamp that
 * keeps the selection within the pages.
 */
#include "engine/controls/toolkit/PageIndicator.hpp"

#include <algorithm>

namespace korvane::engine::toolkit {

void PageIndicator::setPageCount(int pageCount) {
    _pageCount = std::max(pageCount, 0);
    refresh();
    // Clamps again for the new count: with index 4 selected, going from 5 pages to 3 selects 2.
    setSelectedIndex(_selectedIndex);
}

void PageIndicator::setSelectedIndex(int index) {
    if (change(_selectedIndex, std::clamp(index, 0, std::max(_pageCount - 1, 0))))
        changed.dispatch();
}

void PageIndicator::draw(Painter& painter) {
    for (int index = 0; index < _pageCount; ++index)
        drawFitted(painter, index == _selectedIndex ? style().selectedSymbol : style().normalSymbol, cell(index));
}

Point PageIndicator::measure() {
    return style().padding.around({rowWidth(), cellSize().y});
}

void PageIndicator::onTouch(TouchEvent& touch) {
    const Point point = globalToLocal(touch.position);
    if (touch.phase != TouchPhase::Ended || !enabled() || !touchArea().contains(point))
        return;
    const Rect selected = cell(_selectedIndex);
    if (point.x < selected.x)
        setSelectedIndex(_selectedIndex - 1);
    else if (point.x > selected.right())
        setSelectedIndex(_selectedIndex + 1);
}

Point PageIndicator::cellSize() const {
    return atLeast(sizeOf(style().normalSymbol), sizeOf(style().selectedSymbol));
}

double PageIndicator::rowWidth() const {
    // The last cell has no gap after it: 3 cells of 10 with a gap of 5 take 3 * 15 - 5 = 40. No
    // pages would give -5, hence the floor of 0.
    return std::max(_pageCount * (cellSize().x + style().gap) - style().gap, 0.0);
}

Rect PageIndicator::cell(int index) const {
    const Point size = cellSize();
    const Rect row = centeredIn(localBounds(), {rowWidth(), size.y});
    return {row.x + index * (size.x + style().gap), row.y, size.x, size.y};
}

} // namespace korvane::engine::toolkit
