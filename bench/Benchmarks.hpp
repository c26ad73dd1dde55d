#pragma once

#include "Measure.hpp"
#include "engine/display/Geometry.hpp"
#include "platform/Image.hpp"

#include <cstdint>
#include <functional>

namespace korvane::test {
class Harness;
}

namespace korvane::bench {

/// A ball with a soft edge, as most sprites are: opaque inside, blended at the rim, transparent in the corners.
platform::Image ball(int side, engine::Color color);

/// The frames of a game and of many sprites, beside the same through SDL_Renderer.
Rows spinningFrame(const Options& options);
Rows movingSprites(const Options& options, int textureCount);

/// The slowest frames of the samples' heaviest wins, beside a spinning frame of the same game.
Rows heaviestWin(const Options& options);

/// Rounds under simulated time, beside the real time that they stand for.
Rows simulatedRounds(const Options& options);
/// One round of the slot in hand, from a press on start until it is idle again, a win collected.
void playRound(test::Harness& harness);

/// The heap after many visits to a game and many rounds, beside the heap after a few visits.
Rows memory(const Options& options);

/// The menu and a game with nothing to animate, shown and minimised.
Rows atRest(const Options& options);

/// A large pack downloaded and unpacked by the client, beside curl and unzip.
Rows installing(const Options& options);

/// The longest frame while a pack downloads, unpacks and loads, beside a spinning frame of its game.
Rows loading(const Options& options);

/// Entries into an installed game until it is idle, beside decoding its pictures and sounds on one thread.
Rows enteringGame(const Options& options);

/// The built program from its start to the greeting after an automatic login, beside an empty window's first frame.
Rows launching(const Options& options);

/// Ten times the sprites, particles, layers, messages in one read and bytes in one line, beside once.
Rows tenTimes(const Options& options);

/// The heap allocations of our code in the frames of turning reels.
Rows allocations(const Options& options);

/// The engine's context stays current after a frame; the peer's turn, or the next engine's, needs the thread without
/// it.
void letGoOfEgl();

/// Allocations by `operator new` on this thread so far; the program counts them.
std::uint64_t allocationsSoFar();

struct Benchmark {
    std::string name;
    std::function<Rows(const Options&)> run;
};

} // namespace korvane::bench
