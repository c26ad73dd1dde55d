#pragma once

#include "simulator/Faults.hpp"
#include "simulator/Player.hpp"
#include "simulator/checks/BalanceCheck.hpp"
#include "simulator/checks/ControlCheck.hpp"
#include "simulator/checks/GrowthCheck.hpp"
#include "simulator/checks/PackCheck.hpp"
#include "simulator/checks/PurchaseCheck.hpp"
#include "simulator/checks/ResultCheck.hpp"
#include "simulator/checks/StakeCheck.hpp"
#include "simulator/checks/WinCheck.hpp"

namespace korvane::test::simulator {

/// A new player on a new installation, under all checks. Stormy stretches take turns with calm ones, in which the
/// player must get back to the menu and play a round. All that happens follows from the seed.
class Session {
public:
    /// The journal takes the client's warnings and errors, or, to look into a finding, its every log line.
    explicit Session(std::uint64_t seed, bool journalsEveryLogLine = false);

    World world;

    /// Goes on for at least that long, or until the journal has a finding.
    void play(double seconds);
    /// The parts of `play`, for a test that puts a fault in between them. They throw `Halt` at a finding.
    void storm();
    void visitMenu();
    void playRound(std::string_view game) { _errands.playRound(game); }

private:
    void onLogLine(const core::LogLine& line);

    bool _journalsEveryLogLine;
    Hand _hand{world};
    Errands _errands{world, _hand};
    Player _player{world, _hand, _errands};
    Faults _faults{world};
    BalanceCheck _balance{world};
    StakeCheck _stakes{world};
    ResultCheck _results{world};
    GrowthCheck _growth{world};
    ControlCheck _controls{world};
    PurchaseCheck _purchases{world};
    WinCheck _wins{world};
    PackCheck _packs{world};
    core::Scope _scope;
};

} // namespace korvane::test::simulator
