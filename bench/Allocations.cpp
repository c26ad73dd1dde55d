#include "Benchmarks.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "support/Harness.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korvane::bench {

/// Frames of quillora's turning reels, drawn, with the reply held back so that the reels go on turning.
Rows allocations(const Options& options) {
    test::Harness harness;
    harness.enterGame("quillora");
    harness.server.holdReplies();
    harness.client().drawing = true;
    harness.tap("buttonStart");
    harness.run(1);
    if (harness.gameState() != game::SlotGameState::GAME_STARTED)
        throw std::runtime_error("The reels of quillora did not start: the game is " + harness.gameState());

    const int frames = options.quick ? 5 : 600;
    std::vector<std::uint64_t> counts;
    for (int frame = 0; frame < frames; ++frame) {
        // The harness's stand-ins for the network take their turn first, outside the count.
        harness.wallClock.time += std::chrono::milliseconds(17);
        harness.server.exchange();
        harness.store.exchange();
        const std::uint64_t before = allocationsSoFar();
        harness.client().frame(test::Harness::FRAME);
        counts.push_back(allocationsSoFar() - before);
    }
    const auto without = std::ranges::count(counts, 0);
    std::ranges::sort(counts);
    return {{.name = "allocations, reels turn",
             .work = fmt::format("{} of {} frames allocate nothing; median {}, most in one frame {}", without, frames,
                                 counts[counts.size() / 2], counts.back()),
             .beside = "none",
             .ratio = static_cast<double>(counts[counts.size() / 2]),
             .bar = "<= 0"}};
}

} // namespace korvane::bench
