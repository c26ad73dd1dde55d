/*
 * Replaces symbols in a resting column through paired fades that share one tween. `addFade` queues
 * each pair, `play` starts them, and `finish` puts the entering items into the column's vector,
 * whether the tween has ended or a new swap cuts it short. Symbols replaced by `swapIn` wait in
 * `_swappedOut` until `swapBack` fades them in again.
 */
#include "game/slotGame/view/reel/SymbolSwaps.hpp"

#include "game/slotGame/view/reel/SymbolBlock.hpp"
#include "game/slotGame/view/symbol/SymbolPoolCollection.hpp"

#include <utility>

namespace korvane::game {

namespace {

/// The fades end a little before the swap is reported as done.
constexpr double FADE_SHARE = 0.95;

} // namespace

void SymbolSwaps::swapIn(const Symbols& mainRows, double seconds) {
    finish();
    for (int row = 0; row < std::ssize(mainRows); ++row) {
        SymbolItem* const shown = _column.itemInRow(row);
        if (shown && shown->symbolID() != mainRows[row]) {
            // The replaced item remembers its row, by which `swapBack` finds what to fade out.
            shown->index = row;
            addFade(*shown, _pool.getSymbolOrBlank(mainRows[row]));
        }
    }
    play(Direction::In, seconds);
}

void SymbolSwaps::swapBack(double seconds) {
    // Fades still running inwards add to `_swappedOut` as they finish, so this comes before that
    // list is emptied.
    finish();
    for (SymbolItem* original : std::exchange(_swappedOut, {}))
        addFade(*_column.itemInRow(original->index), *original);
    play(Direction::Back, seconds);
}

void SymbolSwaps::addFade(SymbolItem& leaving, SymbolItem& entering) {
    const engine::Container& from = *leaving.displayObject();
    engine::Container& to = *entering.displayObject();
    to.setAlpha(0);
    to.setPosition(from.position());
    to.setPivot(from.pivotX(), from.pivotY());
    _column.addChild(entering.displayObject());
    _fades.push_back({.leaving = &leaving, .entering = &entering});
}

void SymbolSwaps::play(Direction direction, double seconds) {
    if (_fades.empty())
        return;
    _direction = direction;

    constexpr auto ALPHA = engine::DisplayObject::Attribute::Alpha;
    core::TweenSpec spec{.duration = FADE_SHARE * seconds, .onComplete = [this] { finish(); }};
    for (const Fade& fade : _fades) {
        spec.tracks.push_back(fade.leaving->displayObject()->property(ALPHA).to(0));
        spec.tracks.push_back(fade.entering->displayObject()->property(ALPHA).to(1));
    }
    _tween.start(std::move(spec));
}

void SymbolSwaps::finish() {
    _tween.kill();
    // Emptying the list as it is read means that a second call finds nothing to do.
    for (const Fade& fade : std::exchange(_fades, {})) {
        _column.swapItemsInVector(*fade.leaving, *fade.entering);
        fade.entering->displayObject()->setAlpha(1);
        if (_direction == Direction::Back) {
            _pool.returnSymbol(*fade.leaving);
        } else {
            // The original does not go back to the pool, as it is to return to this row.
            fade.leaving->displayObject()->removeFromParent();
            _swappedOut.push_back(fade.leaving);
        }
    }
}

void SymbolSwaps::destroy() {
    // Pending fades are dropped without being completed; the pool still owns their items.
    _tween.kill();
    _fades.clear();
    _swappedOut.clear();
}

} // namespace korvane::game
