/*
 * Connects the bingo screen's views with its models: one mediator serves the game as a whole, and
 * one each the grid, the draw strip and the pay table. Apart from the lazily held state model,
 * their dependencies are plain references, which must be bound at construction and outlive the
 * mediator. All four refer to the idle and the start of a round. The landing of a number ties
 * three of them together, since the strip's view reports it and the grid and the pay table each
 * have a method that takes the same value.
 */
#pragma once

#include "core/Injector.hpp"
#include "core/Mediator.hpp"

namespace korvane::core {
class CommandMap;
}

namespace korvane::net {
class UserModel;
}

namespace korvane::lobby {
class CreditModel;
class GameManagerModel;
struct CurrencyChanger;
} // namespace korvane::lobby

namespace korvane::baseGame {
struct AutoPlayChanged;
struct AutoPlayClicked;
} // namespace korvane::baseGame

namespace korvane::game {
class FreeSpinModel;
struct BetUpdated;
struct DisplayGamePopUp;
struct FreeSpinPopUpAnimationFinished;
struct FreeSpinResumed;
struct FreeSpinUpdated;
struct GameInitialized;
struct InitializeGame;
struct NoMoreCredits;
struct ShowFreeSpinPopUp;
} // namespace korvane::game

namespace korvane::bingoGame {

class BingoConfigModel;
class BingoNumberModel;
class BingoNumberPayModel;
class IBingoGame;
class IBingoGameStateModel;
class INumberPay;
class INumberResult;
class INumberSelect;
struct AllNumberAnimationUpdatedOnNumberAvailable;
struct BingoBetClicked;
struct BingoExitClicked;
struct BingoGameIdle;
struct BingoGameStarted;
struct BingoStartClicked;
struct BingoStartDisplayingNumbers;
struct NumbersErased;
struct OneNumberResultDisplayComplete;
struct PowerStarted;
struct QuickTipClicked;
struct SelectedNumbersCountChanged;
struct UpdateBingoPays;

struct IBingoGameMediator : core::Mediator {
    IBingoGame& view;
    const BingoConfigModel& config;
    const lobby::GameManagerModel& gameManager;
    const net::UserModel& user;
    core::CommandMap& commands;
    // The one dependency held in a wrapper instead of a reference, so the mediator does not have
    // to be bound to a finished state model when it is built.
    core::Lazy<IBingoGameStateModel> state;
    game::InitializeGame& initializeGame;
    game::GameInitialized& gameInitialized;
    BingoGameIdle& idle;
    BingoGameStarted& started;
    game::NoMoreCredits& noMoreCredits;
    baseGame::AutoPlayChanged& autoPlayChanged;
    game::FreeSpinResumed& freeSpinResumed;
    game::FreeSpinUpdated& freeSpinUpdated;
    game::DisplayGamePopUp& displayGamePopUp;
    game::ShowFreeSpinPopUp& showFreeSpinPopUp;
    game::FreeSpinPopUpAnimationFinished& popUpFinished;
    BingoExitClicked& exitClicked;
    BingoStartClicked& startClicked;
    BingoBetClicked& betClicked;
    baseGame::AutoPlayClicked& autoPlayClicked;
    NumbersErased& numbersErased;
    AllNumberAnimationUpdatedOnNumberAvailable& drawShown;

    void initialize();
    void destroy() const;

private:
    // Const protects only the mediator's own members. The view can still be changed through its
    // reference.
    void buildScreen() const;
    void showIdle() const;
};

struct INumberSelectMediator : core::Mediator {
    INumberSelect& view;
    const BingoConfigModel& config;
    // Not const, unlike in the strip's and the pay table's mediators, so of these only the grid's
    // mediator can change the number model through its reference.
    BingoNumberModel& numbers;
    const game::FreeSpinModel& freeSpins;
    BingoGameIdle& idle;
    BingoGameStarted& started;
    BingoStartClicked& startClicked;
    BingoStartDisplayingNumbers& displaying;
    OneNumberResultDisplayComplete& numberLanded;
    game::FreeSpinUpdated& freeSpinUpdated;
    SelectedNumbersCountChanged& countChanged;
    QuickTipClicked& quickTipClicked;

    void initialize();
    void destroy() const;
};

struct INumberResultMediator : core::Mediator {
    INumberResult& view;
    const BingoConfigModel& config;
    const BingoNumberModel& numbers;
    const BingoNumberPayModel& pays;
    const game::FreeSpinModel& freeSpins;
    BingoGameIdle& idle;
    BingoGameStarted& started;
    BingoStartDisplayingNumbers& displaying;
    OneNumberResultDisplayComplete& numberLanded;
    PowerStarted& powerStarted;

    void initialize();
    void destroy() const;

private:
    // A silent draw makes the view raise no landings, so the marks in the grid and the pay table
    // have to be restored by their own calls.
    void showDraw(bool silent) const;
};

struct INumberPayMediator : core::Mediator {
    INumberPay& view;
    const BingoConfigModel& config;
    const BingoNumberModel& numbers;
    const BingoNumberPayModel& pays;
    const lobby::CreditModel& credits;
    // The view passes this on to its rows, which keep the reference, so it has to outlive them.
    const lobby::CurrencyChanger& changer;
    UpdateBingoPays& updatePays;
    game::BetUpdated& betUpdated;
    OneNumberResultDisplayComplete& numberLanded;
    BingoGameIdle& idle;
    BingoGameStarted& started;

    void initialize();
    void destroy() const;
};

} // namespace korvane::bingoGame
