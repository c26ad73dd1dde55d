/*
 * Slides the menu from page to page. Arrows, swipes and the indicator all lead to `turn`, which
 * makes the neighbour the current page at once, starts the slide and announces the change. When
 * the slide completes, `settle` hides the other pages and sets the arrows for the new position.
 */
#include "lobby/view/screen/MenuPager.hpp"

#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/controls/toolkit/PageIndicator.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/view/NamedChildren.hpp"

#include <algorithm>

namespace korvane::lobby {
namespace {

constexpr double PAGE_TWEEN_DURATION = 0.5;
constexpr int FORWARD = 1;
constexpr int BACK = -1;

void setEnabled(const std::shared_ptr<engine::Button>& arrow, bool enabled) {
    if (arrow)
        arrow->setEnabled(enabled);
}

} // namespace

// The first page is clamped: with three pages, 5 becomes 2, and with no pages the result is 0.
// `pageCount` reads `_parts`, which must therefore stay declared before `_currentPage`.
MenuPager::MenuPager(engine::Engine& engine, engine::DisplayObject& screen, PagingParts parts, int firstPage,
                     GameMenuScreenChanged& changed)
    : _engine(engine), _parts(std::move(parts)), _changed(changed),
      _currentPage(std::max(0, std::min(firstPage, pageCount() - 1))),
      _swipe(engine, screen, engine::SwipeDirection::Horizontal), _slide(engine.frameClock()) {
    for (int page = 0; page < pageCount(); ++page)
        _parts.pages[page]->setX(page == _currentPage ? 0 : engine.stage().stageWidth());
    enableArrows();
    listenToControls();
}

void MenuPager::listenToControls() {
    onTap(_scope, _parts.next, [this] { turn(FORWARD); });
    onTap(_scope, _parts.previous, [this] { turn(BACK); });
    // Heard during a movement too, or it would tap the game button that it began on.
    _swipe.recognized.add(_scope, [this](engine::Point offset) {
        if (!_slide.running())
            turn(offset.x < 0 ? FORWARD : BACK);
    });
    if (!_parts.indicator)
        return;
    _parts.indicator->setPageCount(pageCount());
    _parts.indicator->setSelectedIndex(_currentPage);
    _parts.indicator->changed.add(_scope, [this] {
        // A jump still turns a single page: if 3 is selected while page 0 shows, `turn` goes to 1
        // and sets the indicator back to 1.
        if (const int selected = _parts.indicator->selectedIndex(); selected != _currentPage)
            turn(selected > _currentPage ? FORWARD : BACK);
    });
}

void MenuPager::turn(int step) {
    const int target = _currentPage + step;
    if (target < 0 || target >= pageCount())
        return;
    // `_currentPage` changes before the indicator is set, so a change reported back by the
    // indicator matches it and starts no further turn.
    engine::DisplayObject& leaving = *_parts.pages[std::exchange(_currentPage, target)];
    engine::DisplayObject& coming = *_parts.pages[target];
    if (_parts.indicator)
        _parts.indicator->setSelectedIndex(target);

    constexpr auto X = engine::DisplayObject::Attribute::X;
    // With a stage 1000 wide, a step forward brings the new page from 1000 to 0 and sends the old
    // one to -1000; a step back mirrors this.
    const double distance = step * _engine.stage().stageWidth();
    coming.setX(distance);
    coming.setVisible(true);
    _slide.start({.duration = PAGE_TWEEN_DURATION,
                  .tracks = {leaving.property(X).to(-distance), coming.property(X).to(0)},
                  .easing = core::easing::easeOut,
                  .onComplete = [this] { settle(); }});
    // Both arrows stay off until `settle`, so a tap on them cannot start a second slide over the
    // first.
    setEnabled(_parts.next, false);
    setEnabled(_parts.previous, false);
    _changed.dispatch({.currentScreen = target});
}

void MenuPager::settle() {
    enableArrows();
    for (int page = 0; page < pageCount(); ++page)
        _parts.pages[page]->setVisible(page == _currentPage);
}

void MenuPager::enableArrows() {
    setEnabled(_parts.next, _currentPage != pageCount() - 1);
    setEnabled(_parts.previous, _currentPage != 0);
}

} // namespace korvane::lobby
