#pragma once

#include "engine/controls/toolkit/Control.hpp"

namespace korvane::engine::toolkit {

/// Children in rows from the top left, each in a tile as large as the largest of them.
struct TiledRowsLayout {
    std::size_t columns = 1;
    double horizontalGap = 0;
    double verticalGap = 0;
};

/// A control that places its children. Without a layout they stay where they are put.
class LayoutGroup : public Control {
public:
    using Control::Control;

    void setLayout(const TiledRowsLayout& layout);

protected:
    Point measure() override;
    void onChildAdded(const DisplayObjectPtr&) override { refresh(); }
    void onChildRemoved(const DisplayObjectPtr&) override { refresh(); }
    DisplayObject* hitTestContent(Point point) override { return hitTestChildren(point); }

private:
    void placeTiles(const TiledRowsLayout& layout);

    std::optional<TiledRowsLayout> _layout;
};

} // namespace korvane::engine::toolkit
