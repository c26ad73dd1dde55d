/*
 * Adds the debug button to the stage and answers a click on it by the type of the current game. A
 * slot game gets the DebugActivated signal, a bingo game gets a queued target code that carries
 * forced numbers, and without a current game the click does nothing.
 */
#include "game/command/Debug.hpp"

#include "baseGame/signal/Events.hpp"
#include "core/Json.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "game/model/TargetCodeModel.hpp"
#include "game/view/debug/GameDebugButton.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/vo/Vocabulary.hpp"

#include <numeric>
#include <vector>

namespace korvane::game {

namespace {

constexpr std::size_t FORCED_NUMBERS = 20;

TargetCodeVO lowestNumbers() {
    std::vector<int> numbers(FORCED_NUMBERS);
    std::iota(numbers.begin(), numbers.end(), 1);
    return {.shortcut = "debugClicked", .data = core::share({{"randoms", numbers}})};
}

} // namespace

void AddGameDebugWindowCommand::execute() const {
    const auto button = engine.stage().add<GameDebugButton>(engine);
    // Needs the button's own height: on a stage 600 high, a button of 40 goes to y 560.
    button->setY(engine.stage().stageHeight() - button->height());
}

void GameDebugButtonClickedCommand::execute() const {
    const auto& current = gameManager.currentGame();
    if (current && current->type == lobby::GameType::SLOT_GAME)
        debugActivated.dispatch();
    else if (current && current->type == lobby::GameType::BINGO_GAME)
        testCodes.addTargetToQueue(lowestNumbers());
}

} // namespace korvane::game
