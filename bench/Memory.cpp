#include "Benchmarks.hpp"
#include "support/Harness.hpp"

#include <fmt/format.h>
#include <malloc.h>

namespace korvane::bench {
namespace {

/// What the heap holds: its blocks in use, and the large ones mapped apart.
double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void visit(test::Harness& harness, int rounds) {
    harness.enterGame("quillora");
    for (int round = 0; round < rounds; ++round)
        playRound(harness);
    // A box that a win left over the screen takes the first touch.
    for (int frame = 0; harness.screen() != "menu"; ++frame) {
        if (frame % 60 == 0)
            harness.tap("buttonExit");
        if (frame > test::Harness::PATIENCE / test::Harness::FRAME)
            throw std::runtime_error("The game did not end: it is " + harness.gameState());
        harness.step();
    }
    harness.settle();
    harness.server.requests.clear(); // the harness's record of them, which is not the client's to keep
}

} // namespace

Rows memory(const Options& options) {
    test::Harness harness;
    harness.logInAsGuest();
    const int few = options.quick ? 1 : 10;
    const int many = options.quick ? 2 : 200;
    const int rounds = options.quick ? 2 : 10'000;
    for (int entry = 0; entry < few; ++entry)
        visit(harness, 0);
    const double afterFew = heapInUse();
    for (int entry = few; entry < many; ++entry)
        visit(harness, rounds / (many - few) + (entry - few < rounds % (many - few) ? 1 : 0));
    const double afterMany = heapInUse();
    return {{.name = "memory after entries",
             .work = fmt::format("{:.1f} MB in use after {} entries and {} rounds", afterMany / 1e6, many, rounds),
             .beside = fmt::format("{:.1f} MB after {} entries", afterFew / 1e6, few),
             .ratio = afterMany / afterFew,
             .bar = "<= 1.05"}};
}

} // namespace korvane::bench
