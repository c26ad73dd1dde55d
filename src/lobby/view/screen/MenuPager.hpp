#pragma once

#include "core/Tween.hpp"
#include "engine/input/Gestures.hpp"
#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::engine {
class Button;
namespace toolkit {
class PageIndicator;
}
} // namespace korvane::engine

namespace korvane::lobby {

/// What the menu's layout gives for paging. Each control may be missing.
struct PagingParts {
    std::vector<std::shared_ptr<engine::DisplayObject>> pages;
    std::shared_ptr<engine::Button> next;
    std::shared_ptr<engine::Button> previous;
    std::shared_ptr<engine::toolkit::PageIndicator> indicator;
};

/// Turns the menu's pages, one at a time, by swipes, arrows and the page indicator.
class MenuPager {
public:
    /// `changed` is raised as a movement starts.
    MenuPager(engine::Engine& engine, engine::DisplayObject& screen, PagingParts parts, int firstPage,
              GameMenuScreenChanged& changed);

private:
    int pageCount() const { return static_cast<int>(_parts.pages.size()); }
    void listenToControls();
    void turn(int step);
    void settle();
    void enableArrows();

    engine::Engine& _engine;
    PagingParts _parts;
    GameMenuScreenChanged& _changed;
    int _currentPage;
    engine::SwipeGesture _swipe;
    core::Tween _slide;
    core::Scope _scope;
};

} // namespace korvane::lobby
