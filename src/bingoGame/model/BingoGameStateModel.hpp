#pragma once

#include "baseGame/model/BaseGameStateModel.hpp"
#include "bingoGame/model/vo/BingoGameState.hpp"
#include "bingoGame/signal/Events.hpp"

namespace korvane::game {
struct FreeSpinResumed;
}

namespace korvane::bingoGame {

/// Bound, beside `IBaseGameStateModel`, only while the running game is a number game.
class IBingoGameStateModel : public virtual baseGame::IBaseGameStateModel {
public:
    virtual BingoGameIdle& gameIdle() = 0;
};

/// The states of a number round. Entering one raises its event, whose command asks for the next.
class BingoGameStateModel final : public baseGame::BaseGameStateModel, public IBingoGameStateModel {
public:
    BingoGameStateModel(core::Logger& logger, core::FrameClock& clock, game::InitializeGame& initializeGame,
                        baseGame::AutoPlayChanged& autoPlayChanged, BingoGameSuspended& suspended, BingoGameIdle& idle,
                        game::FreeSpinResumed& freeSpinResumed, BingoBonusResumed& bonusResumed,
                        BingoGameStarted& started, BingoNumbersAvailable& numbersAvailable,
                        BingoStartDisplayingNumbers& displaying, BingoWinningsDisplayComplete& winnings,
                        BingoAskForGamble& askForGamble, BingoStartBonus& startBonus, BingoGameEnded& roundEnded);

    BingoGameIdle& gameIdle() override { return _gameIdle; }

private:
    BingoGameIdle& _gameIdle;
};

} // namespace korvane::bingoGame
