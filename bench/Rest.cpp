#include "Benchmarks.hpp"
#include "support/ChildProcess.hpp"
#include "support/Harness.hpp"
#include "support/RealWindow.hpp"
#include "support/TemporaryFolder.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace korvane::bench {
namespace {

/// The processor time that the process and all its threads have taken.
double cpuSecondsOf(pid_t process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces; the fields after it are counted from its end.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index >= 14)
            ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The share of one core that the process takes over a span of real time.
double shareOfACore(pid_t process, double seconds) {
    const double before = cpuSecondsOf(process);
    const Stopwatch watch;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return (cpuSecondsOf(process) - before) / watch.elapsed().seconds;
}

void run(const std::vector<std::string>& command) {
    const test::TemporaryFolder folder;
    if (test::ChildProcess tool(command, folder.path() / "tool.log"); tool.wait() != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), tool.output()));
}

/// The X server has no window manager to minimise the window, but SDL takes its unmapping for the same.
void minimise(pid_t client) {
    const test::TemporaryFolder folder;
    test::ChildProcess search({"xdotool", "search", "--sync", "--pid", std::to_string(client)},
                              folder.path() / "search.log");
    search.wait();
    std::istringstream windows(search.output());
    for (std::string window; windows >> window;)
        run({"xdotool", "windowunmap", window});
}

/// Frames that the client draws in ten seconds of simulated time with nothing to animate.
int framesAtRest(test::Harness& harness) {
    harness.client().drawing = true;
    harness.run(3); // what the last change set moving comes to rest
    const int before = harness.window().framesPresented();
    harness.run(10);
    return harness.window().framesPresented() - before;
}

} // namespace

Rows atRest(const Options& options) {
    test::Harness harness;
    harness.logInAsGuest();
    const int menuFrames = framesAtRest(harness);
    harness.enterGame("quillora");
    const int gameFrames = framesAtRest(harness);
    harness.window().minimise();
    const int minimisedFrames = framesAtRest(harness);

    // The same in the built program, in real time under an X server, for the processor time of its real loop.
    const double settle = options.quick ? 0.5 : 3;
    const double span = options.quick ? 0.5 : 10;
    test::RealWindow window(1, {.client = test::builtPrograms(), .sandbox = test::builtPrograms()}, options.display);
    window.logInAsGuest();
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double menu = shareOfACore(window.clientId(), span);

    window.downloadAndEnterFirstGame();
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double game = shareOfACore(window.clientId(), span);

    minimise(window.clientId());
    window.waitForLog("GAME DEACTIVATE");
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double minimised = shareOfACore(window.clientId(), span);
    window.quit();

    const std::string frames = "frames drawn in 10 s of simulated time";
    const std::string cpu = fmt::format("the built program's processor time over {:.1f} s", span);
    return {
        {.name = "menu at rest, frames", .work = frames, .beside = "none", .ratio = double(menuFrames), .bar = "<= 0"},
        {.name = "menu at rest, CPU", .work = cpu, .beside = "one core", .ratio = menu, .bar = "<= 0.02"},
        {.name = "game at rest, frames", .work = frames, .beside = "none", .ratio = double(gameFrames), .bar = "<= 0"},
        {.name = "game at rest, CPU", .work = cpu, .beside = "one core", .ratio = game, .bar = "<= 0.02"},
        {.name = "minimised, frames",
         .work = frames,
         .beside = "none",
         .ratio = double(minimisedFrames),
         .bar = "<= 0"},
        {.name = "minimised, CPU", .work = cpu, .beside = "one core", .ratio = minimised, .bar = "<= 0.01"},
    };
}

} // namespace korvane::bench
