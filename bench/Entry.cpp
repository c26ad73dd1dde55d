#include "Benchmarks.hpp"
#include "baseGame/model/vo/GameState.hpp"
#include "engine/assets/AssetFile.hpp"
#include "lobby/model/vo/LobbyScreenName.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/model/DeviceModel.hpp"
#include "platform/Input.hpp"
#include "support/Harness.hpp"
#include "support/Screen.hpp"
#include "support/VirtualDisplay.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace korvane::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::string_view GAME = "quillora";
/// As many as the client takes on a machine with enough cores.
constexpr unsigned MAX_WORKERS = 8;
/// How soon the frame loop wakes when a result comes in while nothing is drawn.
constexpr auto NAP = std::chrono::milliseconds(1);
/// Enough for the requests of a screen that has come, and their replies.
constexpr int SETTLING_FRAMES = 30;

/// The client's frame loop in real time: each frame is given the time since the last, and after one that drew, the
/// rest of its period passes asleep.
class FrameLoop {
public:
    explicit FrameLoop(test::Harness& harness) : _harness(harness) {}

    void runUntil(const test::Condition& condition, std::string_view what) {
        for (const Stopwatch watch; !condition(); frame()) {
            if (watch.elapsed().seconds > test::Harness::PATIENCE)
                throw std::runtime_error(fmt::format("{} did not come in time: the screen is \"{}\", the game \"{}\"",
                                                     what, _harness.screen(), _harness.gameState()));
        }
    }

    void frame() {
        const Clock::time_point start = Clock::now();
        const Seconds passed = start - std::exchange(_last, start);
        _harness.exchange(passed.count());
        if (_harness.client().frame(passed.count()))
            std::this_thread::sleep_until(start + Seconds(1 / _harness.client().frameRate()));
        else
            std::this_thread::sleep_for(NAP);
    }

private:
    test::Harness& _harness;
    Clock::time_point _last = Clock::now();
};

/// From the release of a tap on the game's button in the menu until the game is idle, drawn as the client draws.
double secondsToEnter(test::Harness& harness) {
    const auto point = test::touchPointOf(harness.engine(), harness.shown(GAME));
    harness.window().send(platform::TouchInput{platform::TouchPhase::Began, point.x, point.y});
    harness.step();
    FrameLoop loop(harness);
    const Stopwatch watch;
    harness.window().send(platform::TouchInput{platform::TouchPhase::Ended, point.x, point.y});
    loop.runUntil([&] { return harness.gameState() == baseGame::BaseGameState::GAME_IDLE; }, "The game's idle");
    return watch.elapsed().seconds;
}

/// The harness's own steps would run simulated time ahead of the workers.
void settle(test::Harness& harness) {
    FrameLoop loop(harness);
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
        loop.frame();
}

void logIn(test::Harness& harness) {
    FrameLoop loop(harness);
    loop.runUntil([&] { return !harness.get<net::DeviceModel>().deviceToken().empty(); }, "The device's token");
    harness.get<lobby::GuestLoginRequested>().dispatch();
    loop.runUntil([&] { return harness.screen() == lobby::LobbyScreenName::GAME_MENU; }, "The menu");
    settle(harness);
}

void leave(test::Harness& harness) {
    settle(harness);
    harness.tap("buttonExit");
    FrameLoop(harness).runUntil([&] { return harness.screen() == lobby::LobbyScreenName::GAME_MENU; }, "The menu");
    settle(harness);
}

/// The pack's pictures and sounds, read and decoded one after another on this thread, as the client's loader decodes
/// each of them.
double secondsToDecode(const test::Harness& harness) {
    const Stopwatch watch;
    for (const platform::Path& path : platform::filesBelow(harness.files, harness.packFolder(std::string(GAME)))) {
        const std::optional<engine::AssetKind> kind = engine::AssetSource{path.string()}.kind();
        if (kind == engine::AssetKind::Picture || kind == engine::AssetKind::Sound) {
            engine::LoadBudget budget(std::uint64_t{1} << 30);
            engine::decodeAsset(*kind, harness.files.read(path), budget);
        }
    }
    return watch.elapsed().seconds;
}

} // namespace

/// Entries into an installed game, beside decoding its pictures and sounds on one thread, in turns.
Rows enteringGame(const Options& options) {
    const test::VirtualDisplay display(options.display);
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, MAX_WORKERS);
    test::Harness harness(1, workers);
    harness.installPack(std::string(GAME));
    harness.launch();
    harness.client().drawing = true;
    logIn(harness);

    // One of each goes first unmeasured, so that both find the files in the page cache and the code warm.
    secondsToEnter(harness);
    leave(harness);
    secondsToDecode(harness);
    const int turns = options.quick ? 1 : 10;
    double entering = 0;
    double decoding = 0;
    for (int turn = 0; turn < turns; ++turn) {
        if (turn % 2 == 0)
            decoding += secondsToDecode(harness);
        entering += secondsToEnter(harness);
        leave(harness);
        if (turn % 2 != 0)
            decoding += secondsToDecode(harness);
    }
    return {{.name = "entering a game",
             .work = fmt::format("{:.0f} ms from a tap on {} in the menu to its first idle, with {} workers",
                                 entering / turns * 1e3, GAME, workers),
             .beside = fmt::format("{:.0f} ms to decode its pictures and sounds on one thread", decoding / turns * 1e3),
             .ratio = entering / decoding,
             .bar = "<= 1"}};
}

} // namespace korvane::bench
