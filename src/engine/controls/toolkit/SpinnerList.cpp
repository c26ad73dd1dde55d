/*
 * Keeps a selected index and an offset that together say where each row lies, and draws rows
 * outwards from the middle with indices wrapped round the list. A drag feeds `turnBy`, which turns
 * whole rows of movement into index steps and leaves the rest as offset. The end of a touch hands
 * what is left to `settle`, which tweens it to 0. Drawing and taps share `rowArea`, and `layOut`
 * sets the row height they depend on.
 */
#include "engine/controls/toolkit/SpinnerList.hpp"

#include "core/Number.hpp"
#include "engine/Engine.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::engine::toolkit {
namespace {

/// For a spinner that is given no size.
constexpr Point DEFAULT_SIZE{120, 240};
constexpr double MIN_ROWS_IN_SIGHT = 3;
constexpr double MAX_ROWS_IN_SIGHT = 15;
constexpr double SETTLE_SECONDS = 0.2;
constexpr double BACKGROUND_ALPHA = 0.75;
constexpr double SELECTION_ALPHA = 0.3;
constexpr double LABEL_SIZE = 20;

} // namespace

SpinnerList::SpinnerList(Engine& engine) : Control(engine), _label(engine.fonts(), {.shrink = true}) {
    _label.setFormat({.size = LABEL_SIZE, .color = WHITE});
}

void SpinnerList::setItems(std::vector<SpinnerItem> items) {
    _items = std::move(items);
    refresh();
    if (std::cmp_greater_equal(_selectedIndex, _items.size()))
        setSelectedIndex(0);
}

void SpinnerList::setSelectedIndex(int index) {
    if (change(_selectedIndex, static_cast<int>(wrapped(index))))
        changed.dispatch();
}

void SpinnerList::draw(Painter& painter) {
    const Rect box = localBounds();
    painter.clipTo(box);
    painter.fillRect(box, Tint::of(BLACK, BACKGROUND_ALPHA));
    if (_items.empty())
        return;
    painter.fillRect(centeredIn(box, {box.width, _rowHeight}), Tint::of(WHITE, SELECTION_ALPHA));
    // A box 240 high with rows of 40 gives 3 + 2 = 5 rows each way; the clip cuts what overhangs.
    // A short list repeats, as the index wraps.
    const int reach = static_cast<int>(box.height / 2 / _rowHeight) + 2;
    for (int step = -reach; step <= reach; ++step) {
        const SpinnerItem& item = _items[wrapped(_selectedIndex + step)];
        drawFitted(painter, item.thumbnail, rowArea(step));
        _label.setText(item.label);
        _label.setBox(rowArea(step));
        _label.draw(painter);
    }
}

Point SpinnerList::measure() {
    return DEFAULT_SIZE;
}

void SpinnerList::layOut() {
    double tallest = 0;
    for (const SpinnerItem& item : _items)
        tallest = std::max(tallest, sizeOf(item.thumbnail).y);
    const double height = localBounds().height;
    // A box 240 high holds rows of 16 to 80, whatever the pictures measure. The floor of 1 keeps
    // the divisions by the row height valid in a box without height.
    _rowHeight = std::max(std::clamp(tallest, height / MAX_ROWS_IN_SIGHT, height / MIN_ROWS_IN_SIGHT), 1.0);
}

void SpinnerList::onTouch(TouchEvent& touch) {
    if (!enabled() || _items.empty())
        return;
    const double y = globalToLocal(touch.position).y;
    const double dragged = _drag.follow(touch.phase, y);
    if (touch.phase == TouchPhase::Began) {
        _settling.clear();
    } else if (touch.phase == TouchPhase::Moved) {
        turnBy(dragged);
    } else if (touch.phase == TouchPhase::Ended && !_drag.moved()) {
        const int step = static_cast<int>(std::floor((y - rowArea(0).y) / _rowHeight));
        // Offset and index move by the same number of rows, so the picture stands still at first
        // and then glides: at a row height of 40, a tap two rows down adds 80, and the tapped item
        // is drawn where it already was.
        _offset += step * _rowHeight;
        setSelectedIndex(_selectedIndex + step);
        settle();
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        settle();
    }
}

std::size_t SpinnerList::wrapped(int index) const {
    return _items.empty() ? 0 : core::wrapped(index, static_cast<int>(_items.size()));
}

Rect SpinnerList::rowArea(int step) const {
    Rect row = centeredIn(localBounds(), {localBounds().width, _rowHeight});
    row.y += _offset + step * _rowHeight;
    return row;
}

void SpinnerList::turnBy(double distance) {
    // Row height 40, offset 10 and a drag of 35 make 45: one step with 5 left over. The index
    // falls by one, since pulling down brings the item before into the middle.
    const int steps = static_cast<int>(std::lround((_offset + distance) / _rowHeight));
    change(_offset, _offset + distance - steps * _rowHeight);
    setSelectedIndex(_selectedIndex - steps);
}

void SpinnerList::settle() {
    core::TweenSpec toMiddle{
        .duration = SETTLE_SECONDS,
        .tracks = {core::propertyOf(_offset).to(0)},
        .easing = core::easing::easeOut,
        .onUpdate = [this] { invalidate(); },
    };
    engine().tweenClock().tween(_settling, std::move(toMiddle));
}

} // namespace korvane::engine::toolkit
