#pragma once

namespace korvane::lobby {

/// Lets the game menu reopen where the player left it.
struct GameMenuScreenModel {
    int currentPage = 0;
};

} // namespace korvane::lobby
