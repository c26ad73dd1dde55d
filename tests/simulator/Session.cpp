/*
 * Plays one simulated player's session in cycles: roaming under faults, a census and pack
 * inspection back at the menu, then one round. The limit is compared only between cycles, so
 * `play(10)` can run for minutes.
 */
#include "simulator/Session.hpp"

#include "simulator/Samples.hpp"

#include <fmt/format.h>

namespace korvane::test::simulator {

namespace {

constexpr double FRAME_RATES[] = {60, 60, 30, 30, 24, 20, 15, 10};
// In seconds.
constexpr double SHORTEST_STORM = 10;
constexpr double LONGEST_STORM = 400;
constexpr double FAULT_INTERVALS[] = {0.7, 2, 5, 15, 60};

} // namespace

Session::Session(std::uint64_t seed, bool journalsEveryLogLine)
    : world(seed), _journalsEveryLogLine(journalsEveryLogLine) {
    world.logger.logged.add(_scope, this, &Session::onLogLine);
    // Needs every member built first: `GrowthCheck` subscribes to `launched` in its constructor,
    // and this call dispatches that signal for the first client.
    world.relaunch();
}

void Session::onLogLine(const core::LogLine& line) {
    if (line.level >= core::LogLevel::Warn || _journalsEveryLogLine)
        world.journal.note(fmt::format("logged: {}", line.message));
    if (line.message.starts_with(core::Logger::UNHANDLED))
        world.journal.fail(Check::Error, line.message);
}

void Session::play(double seconds) {
    try {
        while (world.now() < seconds) {
            storm();
            visitMenu();
            playRound(world.chance.among(GAMES));
        }
    } catch (const Halt&) {
        // The journal says why.
    }
}

void Session::storm() {
    world.frameTime = 1 / world.chance.among(FRAME_RATES);
    world.journal.note("storm", fmt::format("at {:.0f} frames a second", 1 / world.frameTime));
    _faults.start(world.chance.among(FAULT_INTERVALS));
    _player.roam(world.chance.span(SHORTEST_STORM, LONGEST_STORM));
    _faults.stop();
}

void Session::visitMenu() {
    _errands.reachMenu();
    _growth.takeCensus();
    _packs.inspect();
    // Runs a single frame, which throws `Halt` if the census or the inspection has just failed,
    // before a round can start.
    world.pass(0);
}

} // namespace korvane::test::simulator
