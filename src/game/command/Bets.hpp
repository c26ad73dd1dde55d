#pragma once

namespace korvane::lobby {
class CreditModel;
}

namespace korvane::game {

class FreeSpinModel;
class ISlotGameStateModel;
class PayLineModel;
struct BetClickedVO;
struct LinesClickedVO;
struct RequestPayLineDisplay;
struct RequestPayLineDisplayVO;
struct StartClicked;

/// What a bet selector does in both kinds of game. One without a direction runs up to the affordable maximum and wraps
/// to the minimum.
void stepBet(lobby::CreditModel& credits, const BetClickedVO& click);

struct SlotBetClickedCommand {
    const BetClickedVO& click;
    lobby::CreditModel& credits;

    void execute() const;
};

/// Raises the bet to the affordable maximum and, at idle, spins.
struct MaxBetClickedCommand {
    const ISlotGameStateModel& state;
    lobby::CreditModel& credits;
    StartClicked& startClicked;

    void execute() const;
};

/// The lines can be changed only between paid spins that the player starts by hand.
struct LinesClickedGuard {
    const ISlotGameStateModel& state;
    const FreeSpinModel& freeSpins;

    bool approve() const;
};

/// Changes the number of lines, and draws the selected ones.
struct LinesClickedCommand {
    const LinesClickedVO& click;
    lobby::CreditModel& credits;
    PayLineModel& payLines;
    RequestPayLineDisplay& requestDisplay;

    void execute() const;

private:
    void changeLines() const;
};

/// Draws the requested lines in place of any others, or hides them if they are the ones on show.
struct RequestPayLineDisplayCommand {
    const RequestPayLineDisplayVO& request;
    const ISlotGameStateModel& state;
    PayLineModel& payLines;

    void execute() const;
};

/// The displays follow the event themselves.
struct BalanceUpdatedCommand {
    void execute() const {}
};

} // namespace korvane::game
