#pragma once

namespace korvane::core {
class CommandMap;
}

namespace korvane::lobby {
class CreditModel;
}

namespace korvane::game {
struct BetClickedVO;
}

namespace korvane::bingoGame {

class BingoConfigModel;
class BingoNumberModel;
class BingoNumberPayModel;
struct SelectedNumbersCountChangedVO;

struct BingoBetClickedCommand {
    const game::BetClickedVO& clicked;
    lobby::CreditModel& credits;
    core::CommandMap& commands;

    void execute() const;
};

struct SelectedNumbersCountChangedCommand {
    const SelectedNumbersCountChangedVO& changed;
    const lobby::CreditModel& credits;
    const BingoNumberPayModel& pays;
    BingoNumberModel& numbers;
    core::CommandMap& commands;

    void execute() const;
};

/// Lowers the bet, down to the minimum, until the most that the picks can win is within the server's cap.
struct CheckForMaxWinCommand {
    lobby::CreditModel& credits;
    const BingoConfigModel& config;
    const BingoNumberModel& numbers;
    const BingoNumberPayModel& pays;

    void execute() const;
};

/// Approves a start with as many picks as the server allows.
struct SelectedNumbersInAvailableRangeGuard {
    const BingoConfigModel& config;
    const BingoNumberModel& numbers;

    bool approve() const;
};

} // namespace korvane::bingoGame
