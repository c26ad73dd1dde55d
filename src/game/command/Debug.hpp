#pragma once

namespace korvane::engine {
class Engine;
}

namespace korvane::lobby {
class GameManagerModel;
}

namespace korvane::baseGame {
struct DebugActivated;
}

namespace korvane::game {

class TargetCodeModel;

/// Puts a DEBUG button in the bottom-left corner, above every screen.
struct AddGameDebugWindowCommand {
    engine::Engine& engine;

    void execute() const;
};

/// Opens or closes a slot game's debug window; in a number game it asks for the numbers 1 to 20 in the next draw.
struct GameDebugButtonClickedCommand {
    const lobby::GameManagerModel& gameManager;
    TargetCodeModel& testCodes;
    baseGame::DebugActivated& debugActivated;

    void execute() const;
};

} // namespace korvane::game
