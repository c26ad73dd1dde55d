/*
 * Keeps borrowed symbol items in one vector, ordered from top to bottom, and adds or removes their
 * display objects along with it, except in `swapItemsInVector`. Rows above the main ones come
 * first, so a row lookup shifts by `above()`. Adding or removing an item moves no other, and
 * `positionItems` lays the whole column out. Win boxes have a list of their own, as they hang on
 * the pop-up layer.
 */
#include "game/slotGame/view/reel/SymbolBlock.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/PopUps.hpp"
#include "game/slotGame/view/symbol/SymbolItems.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane::game {

SymbolBlock::SymbolBlock(engine::PopUps& popUps, const ColumnLayout& layout) : _popUps(popUps), _layout(layout) {}

SymbolItem* SymbolBlock::itemInRow(int row) const {
    // With one row above and three main ones, row 0 is `_items[1]`, and row 3 gives null even if
    // an item lies below.
    const bool exists = row >= 0 && row < main() && above() + row < std::ssize(_items);
    return exists ? _items[above() + row] : nullptr;
}

Symbols SymbolBlock::mainSymbols() const {
    Symbols ids;
    for (int row = 0; itemInRow(row); ++row)
        ids.push_back(itemInRow(row)->symbolID());
    return ids;
}

std::size_t SymbolBlock::getIAnimatableItemIndex(const SymbolItem& item) const {
    return std::ranges::find(_items, &item) - _items.begin();
}

void SymbolBlock::addItem(SymbolItem& item, End end) {
    _items.insert(end == End::Top ? _items.begin() : _items.end(), &item);
    addChildAt(item.displayObject(), item.onTop() ? numChildren() : 0);
    // This sets the offsets that `positionItems` reads, so it has to come before the column is
    // laid out.
    item.setScaleFactor(_layout.scaleFactor);
}

void SymbolBlock::removeItem(SymbolItem& item) {
    if (std::erase(_items, &item) > 0)
        removeChild(*item.displayObject());
}

SymbolItem& SymbolBlock::removeFirstItem() {
    SymbolItem& item = *_items.front();
    removeItem(item);
    return item;
}

SymbolItem& SymbolBlock::removeLastItem() {
    SymbolItem& item = *_items.back();
    removeItem(item);
    return item;
}

void SymbolBlock::removeItems() {
    while (hasItems())
        removeLastItem();
}

void SymbolBlock::swapItemsInVector(const SymbolItem& leaving, SymbolItem& entering) {
    if (const std::size_t place = getIAnimatableItemIndex(leaving); place < _items.size())
        _items[place] = &entering;
}

void SymbolBlock::positionItems() {
    // With one row above and a row height of 100, the centres lie at -50, 50, 150 and so on,
    // before each item's own offset.
    int row = -above();
    for (const SymbolItem* item : _items) {
        item->displayObject()->setPosition(rowWidth() / 2 + item->offsetPivotX,
                                           rowHeight() / 2 + rowHeight() * row++ + item->offsetPivotY);
    }
}

void SymbolBlock::offSetSymbolsY(double distance) {
    for (const SymbolItem* item : _items)
        item->displayObject()->setY(item->displayObject()->y() + distance);
}

void SymbolBlock::slideTo(double y) {
    setY(std::trunc(y));
}

void SymbolBlock::animateRow(int row, const WinAnimation& animation) {
    SymbolItem* const item = itemInRow(row);
    // A special win starts only the extra effects; `suppress` and `payLine` play no part in it.
    if (item && animation.special)
        item->extraScatterAnimate(true);
    else if (item)
        item->animate(true, animation.suppress, animation.payLine);
}

void SymbolBlock::endAnimation() {
    for (SymbolItem* item : _items)
        item->animate(false);
}

void SymbolBlock::addBox(std::shared_ptr<engine::Image> box, int row) {
    // The box keeps its own x and gets its y from the row. The place is converted once, so the box
    // does not follow a column that moves later.
    box->setPosition(localToGlobal({box->x(), row * rowHeight()}));
    _popUps.addPopUp(box);
    _boxes.push_back(std::move(box));
}

std::vector<std::shared_ptr<engine::Image>> SymbolBlock::removeBoxes() {
    for (const auto& box : _boxes)
        box->removeFromParent();
    return std::exchange(_boxes, {});
}

void SymbolBlock::destroy() {
    removeBoxes();
    _items.clear();
}

engine::DisplayObject* SymbolBlock::hitTestContent(engine::Point point) {
    // One row above, three main and one below, at 100 each, give an area from y -100 to 400.
    const engine::Rect area{0, -above() * rowHeight(), rowWidth(), totalItems() * rowHeight()};
    return area.contains(point) ? this : nullptr;
}

} // namespace korvane::game
