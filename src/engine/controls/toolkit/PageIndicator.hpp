#pragma once

#include "engine/controls/toolkit/Control.hpp"

namespace korvane::engine::toolkit {

/// A row of symbols, one for each page, centred in the box. A tap moves the selection one step towards it.
class PageIndicator : public StyledControl<PageIndicatorStyle, &Theme::pageIndicator> {
public:
    using StyledControl::StyledControl;

    /// Raised at once by every change of the selection, also by the setters.
    core::Signal<> changed;

    int pageCount() const { return _pageCount; }
    void setPageCount(int pageCount);
    int selectedIndex() const { return _selectedIndex; }
    /// Held within the pages; 0 without any.
    void setSelectedIndex(int index);

    void draw(Painter& painter) override;

protected:
    Point measure() override;
    Point minTouchSize() const override { return style().minTouchSize; }
    void onTouch(TouchEvent& touch) override;

private:
    Point cellSize() const;
    double rowWidth() const;
    Rect cell(int index) const;

    int _pageCount = 1;
    int _selectedIndex = 0;
};

} // namespace korvane::engine::toolkit
