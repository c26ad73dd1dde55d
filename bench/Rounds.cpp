/*
 * Plays rounds through the harness by touch and compares the simulated time they cover with the
 * real time they take. playRound takes an idle game through one round back to idle, and
 * simulatedRounds times a series of them.
 */
#include "Benchmarks.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "support/Harness.hpp"

#include <fmt/format.h>

namespace korvane::bench {

using game::SlotGameState;

void playRound(test::Harness& harness) {
    harness.tap("buttonStart");
    // Without this wait the loop below could find the game still idle and return before the round
    // began.
    harness.runUntil([&] { return harness.gameState() != SlotGameState::GAME_IDLE; });
    for (double waited = 0; harness.gameState() != SlotGameState::GAME_IDLE; waited += test::Harness::FRAME) {
        if (harness.gameState() == SlotGameState::ASK_FOR_GAMBLE && harness.find("buttonCollect"))
            harness.tap("buttonCollect");
        // The limit counts simulated frames, not real seconds.
        if (waited > test::Harness::PATIENCE)
            throw std::runtime_error("A round did not end: the game is " + harness.gameState());
        harness.step();
    }
}

/// Rounds of quillora played by touch, without drawing, as the tests and the simulator play them.
Rows simulatedRounds(const Options& options) {
    test::Harness harness;
    harness.enterGame("quillora");
    const int rounds = options.quick ? 2 : 300;
    // Read after the game is entered, so loading counts on neither side. 1500 simulated seconds
    // played in 2.5 real ones give a ratio of 600.
    const core::Instant start = harness.wallClock.time;
    const Cost cost = measure([&] {
        for (int round = 0; round < rounds; ++round)
            playRound(harness);
    });
    const double simulated = std::chrono::duration<double>(harness.wallClock.time - start).count();
    return {{.name = "rounds, simulated time",
             .work = fmt::format("{} rounds in {:.2f} s", rounds, cost.seconds),
             .beside = fmt::format("the {:.0f} s of real time that they stand for", simulated),
             .ratio = simulated / cost.seconds,
             .bar = ">= 500"}};
}

} // namespace korvane::bench
