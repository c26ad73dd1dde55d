#include "Benchmarks.hpp"
#include "baseGame/model/vo/GameState.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "platform/network/CurlHttp.hpp"
#include "sandbox/server/StoreServer.hpp"
#include "support/Harness.hpp"
#include "support/VirtualDisplay.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace korvane::bench {
namespace {

constexpr std::string_view GAME = "quillora";
/// As many as the client takes on a machine with enough cores.
constexpr unsigned MAX_WORKERS = 8;

/// A frame as the client makes it, drawn, after the wait for its turn that a frame loop makes when nothing came in.
double frameSeconds(test::Harness& harness) {
    if (harness.inbox.empty())
        std::this_thread::sleep_for(std::chrono::duration<double>(test::Harness::FRAME));
    harness.exchange();
    return measure([&] {
               harness.client().frame(test::Harness::FRAME);
               letGoOfEgl();
           })
        .seconds;
}

} // namespace

/// The frames from the confirmed download of a pack, over real HTTP with the client's worker threads, until the game
/// that it holds is idle, beside the frames of that game's turning reels.
Rows loading(const Options& options) {
    const test::VirtualDisplay display(options.display);
    const sandbox::StoreServer store(sandbox::AssetStore{.addresses = {.httpPort = 0}});
    test::Harness harness(1, std::clamp(std::thread::hardware_concurrency(), 1U, MAX_WORKERS));
    harness.settings.config.folderIndexUrl = store.addresses().folderIndexUrl();
    harness.realHttp = std::make_unique<platform::CurlHttp>(harness.inbox);
    harness.logInAsGuest();
    harness.client().drawing = true;
    harness.run(1);

    const auto& completed = harness.record<lobby::GameDownloadCompleted>();
    const auto& failed = harness.record<lobby::GameDownloadFailed>();
    harness.get<lobby::GameDownloadRequested>().dispatch({std::string(GAME)});
    harness.get<lobby::GameDownloadConfirmed>().dispatch();
    std::vector<double> downloading;
    for (double waited = 0; completed.empty(); waited += test::Harness::FRAME) {
        if (!failed.empty())
            throw std::runtime_error("The pack did not install: " + failed.front().error);
        if (waited > test::Harness::PATIENCE)
            throw std::runtime_error("The pack did not install in time");
        downloading.push_back(frameSeconds(harness));
    }
    // The player taps the game that has come.
    harness.get<lobby::GameChosen>().dispatch({.game = std::string(GAME)});
    std::vector<double> entering;
    for (double waited = 0; harness.gameState() != baseGame::BaseGameState::GAME_IDLE; waited += test::Harness::FRAME) {
        if (waited > test::Harness::PATIENCE)
            throw std::runtime_error("The game did not load in time: it is " + harness.gameState());
        entering.push_back(frameSeconds(harness));
    }

    harness.server.holdReplies(); // the reels turn until the reply comes, which it does not
    harness.tap("buttonStart");
    harness.run(1);
    if (harness.gameState() != game::SlotGameState::GAME_STARTED)
        throw std::runtime_error("The reels did not start: the game is " + harness.gameState());
    std::vector<double> spinning;
    for (int frame = 0; frame < (options.quick ? 3 : 300); ++frame)
        spinning.push_back(frameSeconds(harness));

    double spinningMean = 0;
    for (const double seconds : spinning)
        spinningMean += seconds / static_cast<double>(spinning.size());
    const double longestDownloading = std::ranges::max(downloading);
    const double longestEntering = std::ranges::max(entering);
    const double longest = std::max(longestDownloading, longestEntering);
    return {{.name = "longest frame, pack loads",
             .work = fmt::format("{:.2f} ms; the longest of {} frames while {} downloads and unpacks {:.2f} ms, of {} "
                                 "while it loads {:.2f} ms",
                                 longest * 1e3, downloading.size(), GAME, longestDownloading * 1e3, entering.size(),
                                 longestEntering * 1e3),
             .beside = fmt::format("a spinning frame of {}, {:.2f} ms on average", GAME, spinningMean * 1e3),
             .ratio = longest / spinningMean,
             .bar = "<= 5"}};
}

} // namespace korvane::bench
