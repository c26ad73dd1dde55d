#pragma once

#include "engine/controls/Focus.hpp"
#include "engine/controls/toolkit/Control.hpp"
#include "engine/controls/toolkit/Drag.hpp"
#include "engine/controls/toolkit/ItemRenderer.hpp"

#include <map>

namespace korvane::engine {
class TextureCache;
}

namespace korvane::engine::toolkit {

/// Rows that scroll vertically by dragging. Only those in sight exist. The list's style names also choose the style
/// of its rows.
class List : public StyledControl<ListStyle, &Theme::list>, public IFocusable {
public:
    using ItemAt = std::function<ListItem(std::size_t index)>;

    using StyledControl::StyledControl;

    /// Whether a tap selects a row.
    bool selectable = true;
    /// The selection changed.
    core::Signal<> changed;

    /// Without a cache, no icon is loaded.
    void setIconCache(std::shared_ptr<TextureCache> cache);
    /// The owner's own settings for the rows, which take precedence over the theme's.
    void customizeItems(std::function<void(ItemStyle&)> settings);

    /// Replaces the rows and scrolls to the top. An item is read whenever its row comes into sight, and again each time
    /// the list enters a stage, so `itemAt` can show records that change in place.
    void setItems(std::size_t count, ItemAt itemAt);
    void setItems(std::vector<ListItem> items);
    std::size_t itemCount() const { return _count; }
    /// Throws beyond the last.
    ListItem item(std::size_t index) const;

    std::optional<std::size_t> selectedIndex() const { return _selected; }
    /// How far the rows have moved up.
    double scrollPosition() const { return _scroll; }
    void scrollTo(double position);

    void draw(Painter& painter) override;

    bool acceptsFocus() const override { return takesPartInFocus() && maxScroll() > 0; }
    void onFocusChanged(bool focused) override { change(_focused, focused); }
    void consumeKey(const platform::KeyInput& key) override;

protected:
    void applyTheme(const Theme& theme) override;
    Point measure() override;
    void layOut() override;
    void onTouch(TouchEvent& touch) override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    struct Row {
        Row(Fonts& fonts, const ListItem& item) : renderer(fonts, item) {}

        ItemRenderer renderer;
        core::Scope loading;
    };

    Row& rowAt(std::size_t index);
    void dropRows();
    std::optional<std::size_t> indexAt(Point point) const;
    double maxScroll() const;
    void drawScrollBar(Painter& painter) const;

    ItemStyle _itemStyle;
    std::function<void(ItemStyle&)> _itemSettings;
    std::shared_ptr<TextureCache> _iconCache;
    ItemAt _itemAt;
    std::size_t _count = 0;
    std::map<std::size_t, Row> _rows;
    std::optional<std::size_t> _selected;
    std::optional<std::size_t> _pressed;
    double _rowHeight = 1;
    double _scroll = 0;
    Drag _drag;
    bool _focused = false;
};

} // namespace korvane::engine::toolkit
