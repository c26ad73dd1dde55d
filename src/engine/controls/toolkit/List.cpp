/*
 * Shows a list through a window of rows, which are made as they come into sight and erased when
 * they leave it. A new scroll position or a refresh leads to the layout, which picks the range of
 * rows and places them. Rows are kept by index, so new items or a new cache must drop them first.
 * The scroll range, the hit test and the layout all rest on the row height, which is set with the
 * theme.
 */
#include "engine/controls/toolkit/List.hpp"

#include "engine/Engine.hpp"
#include "engine/assets/TextureCache.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvane::engine::toolkit {
namespace {

/// For a list that is given no size.
constexpr Point DEFAULT_SIZE{320, 240};
constexpr double SCROLL_BAR_WIDTH = 4;
constexpr double SCROLL_BAR_MIN_LENGTH = 16;
constexpr double SCROLL_BAR_ALPHA = 0.5;
/// More rows than any screen could show; a list of absurd height makes no more than these.
constexpr double MAX_ROWS_IN_SIGHT = 1000;

} // namespace

void List::setIconCache(std::shared_ptr<TextureCache> cache) {
    // The rows go while the old cache is still held, and are made again with the new one by the
    // refresh.
    dropRows();
    _iconCache = std::move(cache);
    refresh();
}

void List::customizeItems(std::function<void(ItemStyle&)> settings) {
    _itemSettings = std::move(settings);
    restyle();
}

void List::setItems(std::size_t count, ItemAt itemAt) {
    dropRows();
    _count = count;
    _itemAt = std::move(itemAt);
    _scroll = 0;
    // Both are indices into the old items. Clearing the selection here does not raise `changed`.
    _selected = _pressed = std::nullopt;
    refresh();
}

void List::setItems(std::vector<ListItem> items) {
    // Counted before the vector is moved into the function.
    const std::size_t count = items.size();
    setItems(count, [items = std::move(items)](std::size_t index) { return items[index]; });
}

ListItem List::item(std::size_t index) const {
    if (index >= _count)
        throw std::out_of_range("the list has no such item");
    return _itemAt(index);
}

void List::scrollTo(double position) {
    // Scrolling moves only the rows, so there is no need to measure or to refresh the parent.
    if (change(_scroll, std::clamp(position, 0.0, maxScroll())))
        layOut();
}

void List::draw(Painter& painter) {
    painter.clipTo(localBounds());
    if (_focused)
        style().focusIndicator.draw(painter, localBounds());
    for (const auto& [index, row] : _rows)
        row.renderer.draw(painter, _itemStyle);
    if (maxScroll() > 0)
        drawScrollBar(painter);
}

void List::consumeKey(const platform::KeyInput& key) {
    if (key.code == platform::KeyCode::UP)
        scrollTo(_scroll - _rowHeight);
    else if (key.code == platform::KeyCode::DOWN)
        scrollTo(_scroll + _rowHeight);
}

void List::applyTheme(const Theme& theme) {
    StyledControl::applyTheme(theme);
    _itemStyle = theme.listItem.styleFor(styleNames());
    if (_itemSettings)
        _itemSettings(_itemStyle);
    // Comes after the owner's settings, which may change the fonts and the padding it depends on.
    _rowHeight = ItemRenderer::rowHeight(engine().fonts(), _itemStyle);
}

Point List::measure() {
    return DEFAULT_SIZE;
}

void List::layOut() {
    // Off the stage a refresh must not bring back the rows that the removal dropped.
    if (!onStage())
        return;
    const Rect box = localBounds();
    // Fewer items, lower rows or a taller box can leave the old position beyond the end.
    _scroll = std::min(_scroll, maxScroll());
    const auto first = static_cast<std::size_t>(_scroll / _rowHeight);
    // One more than fits, since the first row may be partly hidden. With rows of 40, a box of 100
    // and a scroll of 50, these are 4 rows from index 1, the first at -10.
    const double rowsInSight = std::min(std::ceil(box.height / _rowHeight) + 1, MAX_ROWS_IN_SIGHT);
    const std::size_t end = std::min(_count, first + static_cast<std::size_t>(rowsInSight));

    std::erase_if(_rows, [&](const auto& entry) { return entry.first < first || entry.first >= end; });
    for (std::size_t index = first; index < end; ++index) {
        const ControlState state{.enabled = enabled(), .down = index == _pressed, .selected = index == _selected};
        const double top = static_cast<double>(index) * _rowHeight - _scroll;
        rowAt(index).renderer.layOut(_itemStyle, state, {0, top, box.width, _rowHeight});
    }
    if (_iconCache)
        _iconCache->trim();
}

void List::onTouch(TouchEvent& touch) {
    if (!enabled())
        return;
    const Point point = globalToLocal(touch.position);
    // A finger moving down gives a positive distance and so lowers the position. This precedes the
    // hit tests below, which depend on it.
    scrollTo(_scroll - _drag.follow(touch.phase, point.y));

    // Kept because the press is cleared below, before the selection takes its row.
    const std::optional<std::size_t> before = _pressed;
    const bool tapped = touch.phase == TouchPhase::Ended && _pressed && _pressed == indexAt(point);
    // A waver too small for a drag keeps the press. A real drag clears it, so its release selects
    // nothing.
    if (touch.phase == TouchPhase::Began && selectable)
        _pressed = indexAt(point);
    else if (touch.phase != TouchPhase::Moved || _drag.moved())
        _pressed.reset();
    const bool selects = tapped && change(_selected, before);
    if (_pressed != before)
        refresh();
    // Raised last, when the press and the rows are up to date. Tapping the selected row again
    // raises nothing.
    if (selects)
        changed.dispatch();
}

void List::onAddedToStage() {
    Control::onAddedToStage();
    // The base refreshes only on the first entry; later ones need this to make the dropped rows
    // again.
    refresh();
}

void List::onRemovedFromStage() {
    Control::onRemovedFromStage();
    _pressed.reset();
    dropRows();
}

List::Row& List::rowAt(std::size_t index) {
    if (const auto found = _rows.find(index); found != _rows.end())
        return found->second;
    const ListItem shown = _itemAt(index);
    Row& row = _rows.try_emplace(index, engine().fonts(), shown).first->second;
    if (!_iconCache || shown.iconUrl.empty())
        return row;
    row.renderer.picture = _iconCache->find(shown.iconUrl);
    // The callback may hold a reference to the row, as a map does not move its entries when others
    // come and go.
    if (!row.renderer.picture)
        _iconCache->fetch(row.loading, shown.iconUrl,
                          [this, &row](const TexturePtr& picture) { change(row.renderer.picture, picture); });
    return row;
}

void List::dropRows() {
    _rows.clear();
    if (_iconCache)
        _iconCache->trim();
}

std::optional<std::size_t> List::indexAt(Point point) const {
    if (!localBounds().contains(point))
        return std::nullopt;
    // With rows of 40 and a scroll of 50, a touch at 30 falls on index 2.
    const auto index = static_cast<std::size_t>((point.y + _scroll) / _rowHeight);
    return index < _count ? std::optional(index) : std::nullopt;
}

double List::maxScroll() const {
    return std::max(static_cast<double>(_count) * _rowHeight - localBounds().height, 0.0);
}

void List::drawScrollBar(Painter& painter) const {
    const Rect box = localBounds();
    // The sum is the height of all rows. A box of 100 over 400 gives a bar of 25, and half way
    // through the scroll range its top is at 37.5.
    const double length = std::max(box.height * box.height / (box.height + maxScroll()), SCROLL_BAR_MIN_LENGTH);
    // Divides by the scroll range, so the bar is drawn only when that is above 0.
    const double top = (box.height - length) * _scroll / maxScroll();
    painter.fillRect({box.width - SCROLL_BAR_WIDTH, top, SCROLL_BAR_WIDTH, length},
                     Tint::of(style().scrollBarColor, SCROLL_BAR_ALPHA));
}

} // namespace korvane::engine::toolkit
