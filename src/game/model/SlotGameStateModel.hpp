#pragma once

#include "baseGame/model/BaseGameStateModel.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/signal/StateEvents.hpp"

namespace korvane::game {

/// Bound, beside `IBaseGameStateModel`, only while the running game is a slot game.
class ISlotGameStateModel : public virtual baseGame::IBaseGameStateModel {
public:
    virtual GameIdle& gameIdle() = 0;
};

/// The states of a slot round. Entering one raises its event, whose command asks for the next.
class SlotGameStateModel final : public baseGame::BaseGameStateModel, public ISlotGameStateModel {
public:
    SlotGameStateModel(core::Logger& logger, core::FrameClock& clock, InitializeGame& initializeGame,
                       baseGame::AutoPlayChanged& autoPlayChanged, GameSuspended& suspended, GameIdle& idle,
                       FreeSpinResumed& freeSpinResumed, BonusResumed& bonusResumed, GameStarted& started,
                       StopAvailable& stopAvailable, ReelsStopped& reelsStopped, SpecialReelStateStart& specialStart,
                       PayLinesStarted& payLinesStarted, AskForGamble& askForGamble, StartBonus& startBonus,
                       SpecialReelStateEnd& specialEnd, GameEnded& roundEnded);

    GameIdle& gameIdle() override { return _gameIdle; }

private:
    GameIdle& _gameIdle;
};

} // namespace korvane::game
