#pragma once

#include "engine/controls/toolkit/Control.hpp"
#include "engine/controls/toolkit/Drag.hpp"
#include "engine/text/TextBlock.hpp"

namespace korvane::engine::toolkit {

struct SpinnerItem {
    TexturePtr thumbnail;
    std::string label;
};

/// An endless loop of pictures with the selected one in the middle. Dragging turns it; a tap selects what it hits.
class SpinnerList : public Control {
public:
    explicit SpinnerList(Engine& engine);

    /// Raised at once by every change of the selected index, also by the setters.
    core::Signal<> changed;

    const std::vector<SpinnerItem>& items() const { return _items; }
    /// The selected index stays if there is such an item, and else becomes 0.
    void setItems(std::vector<SpinnerItem> items);
    int selectedIndex() const { return _selectedIndex; }
    /// Any index counts round the loop; 0 without items.
    void setSelectedIndex(int index);

    void draw(Painter& painter) override;

protected:
    Point measure() override;
    void layOut() override;
    void onTouch(TouchEvent& touch) override;

private:
    std::size_t wrapped(int index) const;
    /// The row that lies `step` rows below the selected one.
    Rect rowArea(int step) const;
    void turnBy(double distance);
    void settle();

    std::vector<SpinnerItem> _items;
    TextBlock _label;
    int _selectedIndex = 0;
    double _rowHeight = 1;
    /// How far the selected row lies below the middle.
    double _offset = 0;
    Drag _drag;
    core::Scope _settling;
};

} // namespace korvane::engine::toolkit
