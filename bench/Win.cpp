#include "Benchmarks.hpp"
#include "engine/Engine.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "support/Harness.hpp"
#include "support/VirtualDisplay.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korvane::bench {
namespace {

using game::SlotGameState;

/// A frame as the client makes it: its work of the frame, and the picture drawn.
double frameSeconds(test::Harness& harness) {
    return measure([&] {
               harness.step();
               harness.engine().render();
               letGoOfEgl();
           })
        .seconds;
}

/// The frames of a big win, from the press on start until the game is idle again, the win collected.
std::vector<double> winFrames(test::Harness& harness, bool quick) {
    harness.server.sandbox().forceRound({.outcome = "bigWin"});
    harness.tap("buttonStart");
    std::vector<double> frames;
    for (double waited = 0; frames.empty() || harness.gameState() != SlotGameState::GAME_IDLE;
         waited += test::Harness::FRAME) {
        if (harness.gameState() == SlotGameState::ASK_FOR_GAMBLE && harness.find("buttonCollect"))
            harness.tap("buttonCollect");
        if (waited > test::Harness::PATIENCE)
            throw std::runtime_error("The big win did not end: the game is " + harness.gameState());
        frames.push_back(frameSeconds(harness));
        if (quick && frames.size() >= 5)
            break;
    }
    return frames;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values)
        sum += value;
    return sum / static_cast<double>(values.size());
}

Row heaviestWinOf(const std::string& gameId, const Options& options) {
    test::Harness harness;
    harness.screenSize = {1280, 720};
    harness.enterGame(gameId);

    // The reels turn until the reply comes, which is held.
    harness.server.holdReplies();
    harness.tap("buttonStart");
    harness.run(1);
    if (harness.gameState() != SlotGameState::GAME_STARTED)
        throw std::runtime_error(
            fmt::format("The reels of {} did not start: the game is {}", gameId, harness.gameState()));
    std::vector<double> spinning;
    for (int frame = 0; frame < (options.quick ? 3 : 300); ++frame)
        spinning.push_back(frameSeconds(harness));
    harness.server.releaseReplies();
    playRound(harness); // the rest of that round
    harness.runUntil(harness.stateIs(std::string(SlotGameState::GAME_IDLE)));

    std::vector<double> win;
    const int rounds = options.quick ? 1 : 3;
    for (int round = 0; round < rounds; ++round) {
        const std::vector<double> frames = winFrames(harness, options.quick);
        win.insert(win.end(), frames.begin(), frames.end());
    }
    const double slowest = percentile(win, 0.99);
    return {.name = "big win of " + gameId + ", p99",
            .work = fmt::format("{:.2f} ms, the 99th percentile of {} frames of {} big wins; the longest {:.2f} ms",
                                slowest * 1e3, win.size(), rounds, percentile(win, 1) * 1e3),
            .beside = fmt::format("a spinning frame of {}, {:.2f} ms on average", gameId, mean(spinning) * 1e3),
            .ratio = slowest / mean(spinning),
            .bar = "<= 3"};
}

} // namespace

Rows heaviestWin(const Options& options) {
    const test::VirtualDisplay display(options.display);
    // Fire and embers in one, shines, colour splits and stardust in the other.
    return {heaviestWinOf("yolvani", options), heaviestWinOf("kestamor", options)};
}

} // namespace korvane::bench
