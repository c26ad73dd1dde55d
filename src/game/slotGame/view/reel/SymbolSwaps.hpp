#pragma once

#include "core/Tween.hpp"
#include "game/model/vo/Reels.hpp"

#include <vector>

namespace korvane::game {

class SymbolBlock;
class SymbolItem;
class SymbolPoolCollection;

/// Cross-fades other symbols into the main rows of a resting column, and the first ones back again.
class SymbolSwaps {
public:
    SymbolSwaps(core::FrameClock& clock, SymbolBlock& column, SymbolPoolCollection& pool)
        : _column(column), _pool(pool), _tween(clock) {}

    /// A row that shows its symbol already is left alone.
    void swapIn(const Symbols& mainRows, double seconds);
    void swapBack(double seconds);
    /// Completes running fades now, so that the column's rows are what they are about to be.
    void finish();
    void destroy();

private:
    struct Fade {
        SymbolItem* leaving;
        SymbolItem* entering;
    };
    enum class Direction { In, Back };

    void addFade(SymbolItem& leaving, SymbolItem& entering);
    void play(Direction direction, double seconds);

    SymbolBlock& _column;
    SymbolPoolCollection& _pool;
    core::Tween _tween;
    std::vector<Fade> _fades;
    Direction _direction = Direction::In;
    /// Each knows its row by its `index`.
    std::vector<SymbolItem*> _swappedOut;
};

} // namespace korvane::game
