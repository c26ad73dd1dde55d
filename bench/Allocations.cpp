#include "Benchmarks.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "support/Harness.hpp"
#include "support/Screen.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korvane::bench {
namespace {

/// What the screen shows, object by object: between symbol steps the reels only move what they show, and at a step
/// they take a symbol in and let one go.
std::vector<const engine::DisplayObject*> shownOn(engine::Engine& engine) {
    std::vector<const engine::DisplayObject*> shown;
    for (const engine::DisplayObjectPtr& object : test::shownObjects(engine))
        shown.push_back(object.get());
    return shown;
}

} // namespace

/// Frames of quillora's turning reels, drawn, with the reply held back so that the reels go on turning. A symbol step
/// may grow the pool of symbols; the frames between steps must allocate nothing.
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
    int steps = 0;
    int allocatingSteps = 0;
    int allocatingBetween = 0;
    std::uint64_t mostAtAStep = 0;
    std::uint64_t between = 0;
    std::vector<const engine::DisplayObject*> shown = shownOn(harness.engine());
    for (int frame = 0; frame < frames; ++frame) {
        // The harness's stand-ins for the network take their turn first, outside the count.
        harness.exchange();
        const std::uint64_t before = allocationsSoFar();
        harness.client().frame(test::Harness::FRAME);
        const std::uint64_t count = allocationsSoFar() - before;

        std::vector<const engine::DisplayObject*> now = shownOn(harness.engine());
        if (now != shown) {
            ++steps;
            allocatingSteps += count > 0;
            mostAtAStep = std::max(mostAtAStep, count);
        } else {
            allocatingBetween += count > 0;
            between += count;
        }
        shown = std::move(now);
    }
    return {{.name = "allocations, reels turn",
             .work = fmt::format("{} allocations in {} of {} frames between steps; {} of {} steps allocate, at "
                                 "most {} in one",
                                 between, allocatingBetween, frames - steps, allocatingSteps, steps, mostAtAStep),
             .beside = "none",
             .ratio = static_cast<double>(between),
             .bar = "<= 0"}};
}

} // namespace korvane::bench
