#pragma once

#include "engine/display/Sprite.hpp"
#include "game/model/vo/Reels.hpp"
#include "ui/view/LoggerView.hpp"

#include <memory>
#include <vector>

namespace korvane::engine {
class Image;
class PopUps;
} // namespace korvane::engine

namespace korvane::game {

class SymbolItem;
struct PayLineVO;

/// The shape of a reel. Sizes are in design units.
struct ColumnLayout {
    int above = 0;
    int main = 1;
    int below = 0;
    double symbolWidth = 0;
    double symbolHeight = 0;
    double scaleFactor = 1;
};

/// How a winning symbol animates.
struct WinAnimation {
    /// Too few won for the symbol's frame animation.
    bool suppress = false;
    /// It won as the free spins' special symbol.
    bool special = false;
    const PayLineVO* payLine = nullptr;
};

/// The items that a reel shows and moves, from top to bottom. Its origin is the top-left corner of the first main
/// row. It owns neither its items nor its win boxes.
class SymbolBlock final : public engine::Sprite, public ui::ILoggerView {
public:
    enum class End { Top, Bottom };

    SymbolBlock(engine::PopUps& popUps, const ColumnLayout& layout);

    int above() const { return _layout.above; }
    int main() const { return _layout.main; }
    int below() const { return _layout.below; }
    int totalItems() const { return above() + main() + below(); }
    bool hasItems() const { return !_items.empty(); }
    const std::vector<SymbolItem*>& reelItems() const { return _items; }
    /// Null for a row that is not a main row.
    SymbolItem* itemInRow(int row) const;
    Symbols mainSymbols() const;
    /// The number of items when it is not among them.
    std::size_t getIAnimatableItemIndex(const SymbolItem& item) const;

    /// The item is drawn beneath the others, unless it is `onTop`.
    void addItem(SymbolItem& item, End end = End::Bottom);
    void removeItem(SymbolItem& item);
    /// Both need an item.
    SymbolItem& removeFirstItem();
    SymbolItem& removeLastItem();
    void removeItems();
    /// Leaves the display as it is.
    void swapItemsInVector(const SymbolItem& leaving, SymbolItem& entering);

    void positionItems();
    void offSetSymbolsY(double distance);
    /// Moves the column to a whole pixel, so that its symbols stay sharp.
    void slideTo(double y);

    void animateRow(int row, const WinAnimation& animation);
    void endAnimation();

    /// Shows the box over a main row, on the pop-up layer, where no reel clips it.
    void addBox(std::shared_ptr<engine::Image> box, int row);
    /// Takes all its boxes off the screen and hands them back.
    std::vector<std::shared_ptr<engine::Image>> removeBoxes();

    void destroy();

private:
    /// The whole column takes touches, also between its symbols.
    DisplayObject* hitTestContent(engine::Point point) override;
    double rowWidth() const { return _layout.symbolWidth * _layout.scaleFactor; }
    double rowHeight() const { return _layout.symbolHeight * _layout.scaleFactor; }

    engine::PopUps& _popUps;
    ColumnLayout _layout;
    std::vector<SymbolItem*> _items;
    std::vector<std::shared_ptr<engine::Image>> _boxes;
};

} // namespace korvane::game
