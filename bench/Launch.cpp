#include "Benchmarks.hpp"
#include "core/Json.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/server/SocketServer.hpp"
#include "sandbox/server/StoreServer.hpp"
#include "support/ChildProcess.hpp"
#include "support/RealWindow.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/VirtualDisplay.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace korvane::bench {
namespace {

namespace fs = std::filesystem;

constexpr auto POLL_INTERVAL = std::chrono::milliseconds(1);
constexpr auto PATIENCE = std::chrono::seconds(60);

/// The sample store's lobby files, with an automatic login of the sandbox's demo account; the packs are not needed.
void copyStore(const fs::path& to) {
    const fs::path from = sandbox::AssetStore().folder;
    fs::create_directories(to);
    fs::copy(from / "assets", to / "assets", fs::copy_options::recursive);
    const fs::path config = to / "assets/lobby/config/lobbyConfig.json";
    core::Json lobby = core::parseJson(sandbox::readFile(config));
    lobby["config"]["lobby"]["autoLogin"] = {{"username", "demo"}, {"password", "demo"}};
    std::ofstream(config) << lobby.dump(2);
}

/// From the start of the program until its output holds the text; then it is ended.
double secondsUntil(const std::vector<std::string>& command, const fs::path& log, std::string_view text) {
    const Stopwatch watch;
    test::ChildProcess program(command, log);
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (program.output().find(text) == std::string::npos) {
        if (!program.running() || std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("{} never wrote \"{}\": {}", command.at(3), text, program.output()));
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    const double seconds = watch.elapsed().seconds;
    program.stop();
    return seconds;
}

} // namespace

Rows launching(const Options& options) {
    const test::VirtualDisplay display(options.display);
    const test::TemporaryFolder folder;
    copyStore(folder.path() / "store");
    sandbox::Sandbox house(sandbox::SandboxOptions{.stateFile = folder.path() / "state.json"});
    const sandbox::SocketServer sockets(house, 0);
    const sandbox::StoreServer store(sandbox::AssetStore{.addresses = {.socketPort = sockets.port(), .httpPort = 0},
                                                         .folder = folder.path() / "store"});

    const fs::path programs = test::builtPrograms();
    const auto client = [&](const fs::path& place) {
        return secondsUntil({"env", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", programs / "brannock",
                             "--index-url", store.addresses().folderIndexUrl(), "--data-dir", place / "data",
                             "--log-level", "debug", "--window", "1280x720"},
                            place / "client.log", "\"/hello\"");
    };
    const auto emptyWindow = [&](const fs::path& place) {
        return secondsUntil({"env", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", programs / "brannock-empty-window"},
                            place / "window.log", "shown");
    };

    // Each launch starts on a data folder of its own, so the device registers before the login, as on a first start.
    // One launch of each goes first unmeasured, so that both find their libraries in the page cache.
    client(test::TemporaryFolder().path());
    emptyWindow(test::TemporaryFolder().path());
    const int turns = options.quick ? 1 : 10;
    double ours = 0;
    double theirs = 0;
    for (int turn = 0; turn < 2 * turns; ++turn) {
        const test::TemporaryFolder place;
        if ((turn % 2 == 0) == (turn / 2 % 2 == 0))
            ours += client(place.path());
        else
            theirs += emptyWindow(place.path());
    }
    return {
        {.name = "launch to /hello",
         .work = fmt::format("{:.0f} ms from the start to the \"/hello\" of an automatic login", ours / turns * 1e3),
         .beside = fmt::format("{:.0f} ms to a window of the same kind with one empty frame", theirs / turns * 1e3),
         .ratio = ours / theirs,
         .bar = "<= 3"}};
}

} // namespace korvane::bench
