#pragma once

#include "core/Record.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

/// One win of a spin.
struct PayLineVO {
    /// The pay line's index; negative for a win that lies on no line.
    int line = 0;
    /// The winning row of each reel, -1 where the reel takes no part. Empty for a line that is only drawn.
    std::vector<int> positions;
    std::string symbol; // the server's id
    std::string type;   // a lobby::LineWinType, or a kind of the server's own
    core::Amount win;
    /// A win of the free spins' special symbol.
    bool specialSymbol = false;

    int symbolsWon() const {
        return static_cast<int>(std::count_if(positions.begin(), positions.end(), [](int row) { return row >= 0; }));
    }
};
BOOST_DESCRIBE_STRUCT(PayLineVO, (), (line, positions, symbol, type, win, specialSymbol, symbolsWon))

/// The ways in which a presentation moves the pending win into the displayed win.
struct ApplyPendingWinType {
    static constexpr std::string_view UPDATE_WIN_DONT_APPLY = "updateWin";
    static constexpr std::string_view UPDATE_HALF_DONT_APPLY = "updateHalf";
    /// Shows the win and empties the pending win.
    static constexpr std::string_view APPLY_WIN = "applyWin";
};

struct ApplyPendingWinVO {
    std::string winType;
};
BOOST_DESCRIBE_STRUCT(ApplyPendingWinVO, (), (winType))

/// Lines to draw between spins. Asking again under the same name hides them, unless `clearPrevious` is set.
struct RequestPayLineDisplayVO {
    std::vector<int> payLines;
    std::string name;
    bool clearPrevious = false;
};
BOOST_DESCRIBE_STRUCT(RequestPayLineDisplayVO, (), (payLines, name, clearPrevious))

struct TerminatePayLineVO {
    std::optional<std::vector<int>> payLines; // none: every line
};
BOOST_DESCRIBE_STRUCT(TerminatePayLineVO, (), (payLines))

} // namespace korvane::game
