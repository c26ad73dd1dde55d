/*
 * Declares the table of states that a slot round moves through, on top of the state machine in the
 * base class. Each entry gives a state, the states it may follow and the event raised on entering
 * it.
 */
#include "game/model/SlotGameStateModel.hpp"

namespace korvane::game {

SlotGameStateModel::SlotGameStateModel(core::Logger& logger, core::FrameClock& clock, InitializeGame& initializeGame,
                                       baseGame::AutoPlayChanged& autoPlayChanged, GameSuspended& suspended,
                                       GameIdle& idle, FreeSpinResumed& freeSpinResumed, BonusResumed& bonusResumed,
                                       GameStarted& started, StopAvailable& stopAvailable, ReelsStopped& reelsStopped,
                                       SpecialReelStateStart& specialStart, PayLinesStarted& payLinesStarted,
                                       AskForGamble& askForGamble, StartBonus& startBonus,
                                       SpecialReelStateEnd& specialEnd, GameEnded& roundEnded)
    : BaseGameStateModel(baseGame::GameStateModelName::SLOT, logger, clock, initializeGame, autoPlayChanged, suspended),
      _gameIdle(idle) {
    using S = SlotGameState;

    declareState(S::GAME_IDLE, {S::GAME_ENDED, S::GAME_SUSPENDED, S::RESTART_GAME_IDLE}, &idle)
        .addHook(S::ASK_FOR_GAMBLE, {std::string(S::GAME_ENDED)});
    // A way back into GAME_IDLE from GAME_IDLE, which its own list does not allow directly. It has
    // no event.
    declareState(S::RESTART_GAME_IDLE, {S::GAME_IDLE}, nullptr);
    declareState(S::FREE_SPIN_RESUMED, {S::GAME_IDLE}, &freeSpinResumed);
    declareState(S::BONUS_RESUMED, {S::GAME_IDLE}, &bonusResumed);
    // A resumed free spin may start a round without passing through GAME_IDLE again.
    declareState(S::GAME_STARTED, {S::GAME_IDLE, S::FREE_SPIN_RESUMED}, &started)
        .addHook(S::ASK_FOR_GAMBLE, {std::string(S::GAME_ENDED), std::string(S::GAME_IDLE)});
    declareState(S::STOP_AVAILABLE, {S::GAME_STARTED}, &stopAvailable);
    declareState(S::REELS_STOPPED, {S::STOP_AVAILABLE}, &reelsStopped);
    declareState(S::SPECIAL_REEL_STATE_START, {S::REELS_STOPPED}, &specialStart);
    // SPECIAL_REEL_STATE_START is optional, but once entered it leads only here.
    declareState(S::PAYLINES, {S::REELS_STOPPED, S::SPECIAL_REEL_STATE_START}, &payLinesStarted);
    declareState(S::ASK_FOR_GAMBLE, {S::PAYLINES, S::REELS_STOPPED, S::BONUS_RESUMED, S::SPECIAL_REEL_STATE_END},
                 &askForGamble);
    declareState(S::BONUS, {S::PAYLINES, S::ASK_FOR_GAMBLE, S::BONUS_RESUMED}, &startBonus);
    // Cannot follow SPECIAL_REEL_STATE_START directly; PAYLINES has to come between them.
    declareState(S::SPECIAL_REEL_STATE_END, {S::PAYLINES, S::ASK_FOR_GAMBLE, S::BONUS}, &specialEnd);
    // The shortest round is GAME_STARTED, STOP_AVAILABLE, REELS_STOPPED, GAME_ENDED. The other
    // four entries let it close after its optional stages.
    declareState(S::GAME_ENDED, {S::PAYLINES, S::REELS_STOPPED, S::BONUS, S::ASK_FOR_GAMBLE, S::SPECIAL_REEL_STATE_END},
                 &roundEnded);
}

} // namespace korvane::game
