/*
 * Reads the options, then either prints a ready answer or builds the desktop platform and runs the
 * client until its frame loop returns. The platform parts are locals of `play`, gathered in one
 * `Device` that the client is built on. Their order of declaration matters: locals are destroyed
 * in reverse, so the client goes first and the scope and logger last. A `std::exception` thrown on
 * the way ends in `main` as one line on stderr and an exit status.
 */
#include "app/Client.hpp"
#include "app/FrameLoop.hpp"
#include "app/Options.hpp"
#include "core/WallClock.hpp"
#include "platform/Inbox.hpp"
#include "platform/Workers.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/network/CurlHttp.hpp"
#include "platform/network/DesktopNetwork.hpp"
#include "platform/standIn/StandIns.hpp"
#include "platform/storage/DiskFiles.hpp"
#include "platform/system/DesktopSystem.hpp"
#include "platform/system/ExitSignals.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>

using namespace korvane;

namespace {

constexpr int EXIT_BAD_FLAG = 2;
constexpr unsigned MAX_WORKERS = 8;

void showOnConsole(core::Logger& logger, core::Scope& scope, core::LogLevel lowest) {
    logger.logged.add(scope, [lowest](const core::LogLine& line) {
        if (line.level >= lowest) {
            std::cerr << fmt::format("{:<5} {}\n", core::nameOf(line.level), line.message);
        }
    });
    // Trace text has no level and comes through its own signal, so the level filter above cannot
    // hold it back; it is attached at Debug alone.
    if (lowest == core::LogLevel::Debug) {
        logger.traced.add(scope, [](const std::string& text) { std::cerr << fmt::format("TRACE {}\n", text); });
    }
}

platform::Path installRoot() {
    // Resolved from the executable, not the working directory: a program in /opt/b/bin gets
    // /opt/b/bin/../share/brannock. `read_symlink` throws if the link cannot be read, which ends
    // the program through `main`.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/brannock";
}

/// OpenSSL's own variable, which curl would not heed by itself.
std::string trustedCertificates() {
    const char* file = std::getenv("SSL_CERT_FILE");
    // An unset variable gives null, from which a `std::string` must not be built.
    return file != nullptr ? file : "";
}

void loadIcon(platform::DesktopWindow& window, const platform::IFiles& files, platform::Workers& workers,
              core::Scope& scope) {
    // Both lambdas hold references, so `files` and `window` must outlive the job; `play` declares
    // them before the workers. An image that could not be decoded leaves the window's icon as it
    // is.
    workers.run(
        scope, [&files] { return platform::decodeImage(files.read(files.installRoot() / "icon.png")); },
        [&window](const platform::Result<platform::Image>& icon) {
            if (icon.value) {
                window.setIcon(*icon.value);
            }
        });
}

void play(const app::Options& options) {
    platform::holdExitSignals();
    core::Logger logger;
    core::Scope scope;
    showOnConsole(logger, scope, options.logLevel);

    // Declared ahead of the signal watch and the inbox, whose lambdas refer to it.
    platform::DesktopWindow window(options.window);
    const platform::ExitSignalWatch exitSignals([&window] { window.requestExit(); });
    platform::Inbox inbox(logger, [&window] { window.wake(); });
    platform::DiskFiles files(installRoot(), options.dataFolder);
    // `hardware_concurrency` may return 0 when the number is unknown; the clamp makes that 1, and
    // turns 16 into 8.
    platform::Workers workers(inbox, std::clamp(std::thread::hardware_concurrency(), 1U, MAX_WORKERS));
    platform::DesktopNetwork network(inbox, trustedCertificates());
    platform::CurlHttp http(inbox, trustedCertificates());
    const auto mixer = platform::openMixer(logger);
    platform::DesktopSystem system(window, platform::openInBrowser);
    core::SystemWallClock wallClock;
    loadIcon(window, files, workers, scope);

    platform::Device device{window, inbox, workers, network, http, files, *mixer, system};
    std::optional<platform::StandIns> standIns;
    if (options.standIns) {
        standIns.emplace(inbox, files, logger, wallClock, options.config.folderIndexUrl).plugInto(device);
    }

    app::Client client(device, logger, wallClock, {.config = options.config});
    app::runFrames(client, window);
}

int complain(const std::exception& error, int status) {
    std::cerr << "brannock: " << error.what() << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const app::Options options = app::readOptions({argv, static_cast<std::size_t>(argc)});
        if (options.answer.empty()) {
            play(options);
        } else {
            std::cout << options.answer;
        }
        return EXIT_SUCCESS;
    } catch (const app::BadFlag& error) {
        // Must stay ahead of the general handler, which would otherwise catch a bad flag too and
        // return the common failure status.
        return complain(error, EXIT_BAD_FLAG);
    } catch (const std::exception& error) {
        return complain(error, EXIT_FAILURE);
    }
}
