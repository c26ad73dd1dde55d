/*
 * Runs the built programs as separate processes and judges them by exit status, output and window.
 * Commands that end by themselves go through a shell that collects their output, while programs
 * that must be watched or stopped midway run as child processes whose log is polled. Tests that
 * need a window first create a virtual display, which must outlive the program. The usual ports
 * are shared by the whole machine, so a test takes a turn before it occupies them.
 */
#include "support/RealWindow.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/VirtualDisplay.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>

namespace korvane::test {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status = 0;
    std::string output;
};

/// Runs shell commands in which `brannock` is the built program.
Outcome runShell(std::string_view commands) {
    // Serves as both data and runtime folder, so a run neither reads nor changes the user's own.
    // It is declared first and so outlives the shell.
    const TemporaryFolder home;
    // The programs are looked up beside the running test binary, and their folder goes first in
    // PATH so that an installed copy is not picked.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // popen() captures standard output only, so errors are joined to it first.
    const std::string script =
        fmt::format("exec 2>&1; unset WAYLAND_DISPLAY SDL_VIDEODRIVER; export SDL_AUDIODRIVER=dummy "
                    "XDG_DATA_HOME='{0}' XDG_RUNTIME_DIR='{0}' PATH='{1}':$PATH; {2}",
                    home.path().string(), programs.string(), commands);
    std::FILE* shell = popen(script.c_str(), "r");
    Outcome outcome;
    // The int keeps EOF apart from the byte 0xFF. Reading goes on until every process that holds
    // the pipe has ended, background ones included.
    for (int next = 0; (next = std::fgetc(shell)) != EOF;) {
        outcome.output += static_cast<char>(next);
    }
    const int status = pclose(shell);
    // This is the status of the script's last command, which is why the scripts below end with the
    // one under test.
    outcome.status = WEXITSTATUS(status);
    return outcome;
}

TEST(Program, ABadFlagGivesOneLineThatNamesItAndStatusTwo) {
    for (const std::string flags :
         {"--colour", "--window 1280", "--window 0x720", "--window 99999999999x720", "--window 1280x720p",
          "--log-level loud", "--index-url file:///etc/passwd", "--index-url", "--data-dir /dev/null"}) {
        // With no display a good command line ends with status 1, as the next test shows, so
        // status 2 means that the flag was judged first.
        const auto [status, output] = runShell("DISPLAY= brannock " + flags);
        EXPECT_EQ(status, 2) << flags;
        // The flag is the text up to the first space: "--window 0x720" gives "--window", and
        // "--colour" is taken whole.
        EXPECT_THAT(output, HasSubstr(flags.substr(0, flags.find(' '))));
        // The first line break must be the last character. Empty output would pass here, since
        // both sides wrap to the same value, but the check above fails on it.
        EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
    }
}

TEST(Program, AnswersWithoutADisplayButSaysThatItNeedsOneToPlay) {
    // FieldsAre matches the members of Outcome in order, status and then output.
    EXPECT_THAT(runShell("DISPLAY= brannock --version"), testing::FieldsAre(0, testing::StartsWith("Brannock ")));
    EXPECT_THAT(runShell("DISPLAY= brannock --help"), testing::FieldsAre(0, HasSubstr("--index-url URL")));
    EXPECT_THAT(runShell("DISPLAY= brannock"), testing::FieldsAre(1, HasSubstr("no display")));
}

TEST(Program, OpensItsWindowAndEndsCleanlyOnASignal) {
    const VirtualDisplay display;
    for (const char* signal : {"INT", "TERM"}) {
        // xdotool waits until the window is visible, so the signal meets a running program. The
        // final wait hands on the program's own status; death by an unhandled TERM would give 143.
        // A shell without job control starts background jobs with INT ignored, so the program has
        // to install its own handler for that one.
        const auto [status, output] = runShell(
            fmt::format("brannock --window 640x360 --index-url http://127.0.0.1:0/ --log-level debug & "
                        "timeout 60 xdotool search --sync --onlyvisible --name '^Brannock$' getwindowgeometry; "
                        "kill -{} $!; wait $!",
                        signal));
        EXPECT_EQ(status, 0) << output;
        EXPECT_THAT(output, HasSubstr("Geometry: 640x360"));
        EXPECT_THAT(output, HasSubstr("Configuring Mappings"));
    }
}

TEST(Program, EndsCleanlyWhenItsWindowIsClosed) {
    const VirtualDisplay display;
    // The window is closed from a second thread because runShell() blocks until the program ends.
    const std::jthread closer([] {
        try {
            closeWindow("Brannock");
        } catch (const std::exception& failure) {
            // An exception that left the thread would terminate the whole test binary, so it
            // becomes a failure of this test.
            ADD_FAILURE() << failure.what();
        }
    });
    // If the window is never closed, timeout ends the program and gives 124, which fails the
    // check.
    const auto [status, output] = runShell("timeout 60 brannock --index-url http://127.0.0.1:0/");
    EXPECT_EQ(status, 0) << output;
}

TEST(Program, FillsTheScreenWhenAsked) {
    const VirtualDisplay display;
    const auto [status, output] =
        runShell("brannock --fullscreen --window 640x360 --index-url http://127.0.0.1:0/ & "
                 "timeout 60 xdotool search --sync --onlyvisible --name '^Brannock$' getwindowgeometry; "
                 "kill $!; wait $!");
    EXPECT_EQ(status, 0) << output;
    // The display's size, not 640x360, shows that --fullscreen overrides --window.
    EXPECT_THAT(output, HasSubstr(fmt::format("Geometry: {}x{}", VirtualDisplay::WIDTH, VirtualDisplay::HEIGHT)));
}

TEST(Program, SaysSoWhenThereIsNoGraphicsDriver) {
    const VirtualDisplay display;
    EXPECT_THAT(runShell("LIBGL_DRIVERS_PATH=/nowhere timeout 60 brannock"),
                testing::FieldsAre(1, HasSubstr("brannock: No usable OpenGL ES 3")));
}

TEST(Program, ABenchPeerEndsOnASignalThatComesAsItBeginsToWait) {
    const VirtualDisplay display;
    const TemporaryFolder folder;
    ChildProcess window(
        {"env", "LD_PRELOAD=" LATE_WAIT, "SDL_VIDEODRIVER=x11", builtPrograms() / "brannock-empty-window"},
        folder.path() / "window.log");
    // Waits for the log to say "waiting" before the signal is sent. 3000 turns of 10 ms allow
    // about 30 s, and a child that died early fails at once.
    for (int wait = 0; window.output().find("waiting") == std::string::npos; ++wait) {
        ASSERT_LT(wait, 3000) << window.output();
        ASSERT_TRUE(window.running()) << window.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(window.stop(std::chrono::seconds(10)), 0) << window.output();
}

TEST(Program, AChildThatDoesNotEndIsKilledAndTheTestToldSo) {
    const TemporaryFolder folder;
    ChildProcess stubborn({"sh", "-c", "trap '' TERM; echo deaf; while :; do sleep 1; done"}, folder.path() / "log");
    // The shell prints only after its trap is set, so any output means that TERM is already
    // ignored.
    for (int wait = 0; stubborn.output().empty(); ++wait) {
        ASSERT_LT(wait, 3000);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    try {
        stubborn.stop(std::chrono::milliseconds(200));
        // Reached only if stop() returned instead of throwing.
        ADD_FAILURE() << "stop() gave a status for a program that ignores SIGTERM";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("had not ended after 200 ms, so it was killed. It wrote: deaf"));
    }
    EXPECT_FALSE(stubborn.running());
}

/// Listens on a port of the loopback for as long as it lives. Throws if it cannot, since a port that another program
/// holds may be let go at any moment, and the test would then find it free.
class PortHolder {
public:
    explicit PortHolder(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // A connection that an earlier test closed on the port must not keep the holder from it.
        const int on = 1;
        setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The socket is checked first, so bind() and listen() never run on a failed one.
        if (_socket < 0 || bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(_socket, 1) != 0) {
            // Saved first because close() may overwrite errno. The socket is closed by hand since
            // a constructor that throws gets no destructor call.
            const int error = errno;
            close(_socket);
            throw std::system_error(error, std::generic_category(),
                                    fmt::format("The test cannot hold port {} (is another program on it?)", port));
        }
    }
    // A copy would close the same descriptor a second time.
    PortHolder(const PortHolder&) = delete;
    PortHolder& operator=(const PortHolder&) = delete;
    ~PortHolder() { close(_socket); }

private:
    int _socket;
};

/// Held while a test holds the usual ports, so that the suites of two checkouts run side by side on one machine take
/// turns with them rather than each find them taken by the other. The turn is a name bound in the space of the ports,
/// the machine's network, where a name is held by one socket at a time and let go when its holder ends.
class UsualPortsTurn {
public:
    UsualPortsTurn() : _socket(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        constexpr std::string_view NAME = "brannock-usual-ports";
        sockaddr_un address{.sun_family = AF_UNIX};
        std::ranges::copy(NAME, address.sun_path + 1); // a leading zero keeps the name off the disk
        // Each counted byte belongs to such a name, so the length covers just the leading zero and
        // the 20 characters. Passing the full structure size would make the trailing zeros part of
        // it.
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + NAME.size());
        constexpr int LONGEST_WAIT_MS = 180'000;
        // bind() is both the test and the taking of the turn, so two processes cannot both
        // succeed. Each failed try adds 10 ms, up to 180 s.
        for (int waited = 0; bind(_socket, reinterpret_cast<const sockaddr*>(&address), length) != 0; waited += 10) {
            // Only a name in use is worth waiting for; another error is thrown at once.
            if (errno != EADDRINUSE || waited >= LONGEST_WAIT_MS) {
                const int error = errno;
                close(_socket);
                const std::string lasted =
                    error == EADDRINUSE ? fmt::format(" within {} s", LONGEST_WAIT_MS / 1000) : "";
                throw std::system_error(error, std::generic_category(),
                                        "The test could not take its turn with the usual ports" + lasted);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    UsualPortsTurn(const UsualPortsTurn&) = delete;
    UsualPortsTurn& operator=(const UsualPortsTurn&) = delete;
    ~UsualPortsTurn() { close(_socket); }

private:
    int _socket;
};

TEST(Program, TheSandboxGivesWayOnTakenUsualPortsAndNamesTheFolderIndexThere) {
    // Declared before the port holders and so released after them: the next suite finds the ports
    // free.
    const UsualPortsTurn turn;
    const PortHolder game(8001);
    const PortHolder store(8000);
    const TemporaryFolder folder;
    ChildProcess sandbox({builtPrograms() / "brannock-sandbox"}, folder.path() / "sandbox.log");
    constexpr std::string_view LEAD = "Folder index at ";
    constexpr std::string_view HOST = "http://127.0.0.1:";
    // The closing line break is awaited too, or the address could be read half written.
    for (int wait = 0; sandbox.output().find(LEAD) == std::string::npos || !sandbox.output().ends_with('\n'); ++wait) {
        ASSERT_LT(wait, 3000) << sandbox.output();
        ASSERT_TRUE(sandbox.running()) << sandbox.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string said = sandbox.output();
    EXPECT_THAT(said, HasSubstr("Port 8001 is taken, so the game server took port "));
    EXPECT_THAT(said, HasSubstr("Port 8000 is taken, so the asset store took port "));
    EXPECT_THAT(said, testing::Not(HasSubstr("127.0.0.1:8001 ")));
    const std::size_t start = said.find(LEAD) + LEAD.size();
    const std::string url = said.substr(start, said.find('\n', start) - start);
    ASSERT_TRUE(url.starts_with(HOST)) << url;
    const std::string port = url.substr(HOST.size(), url.find('/', HOST.size()) - HOST.size());
    EXPECT_NE(port, "8000");
    // curl -f fails on an HTTP error status, so 0 means that the index was served. Its entries
    // must carry the port really taken.
    EXPECT_THAT(runShell(fmt::format("curl -sf '{}'", url)),
                testing::FieldsAre(0, HasSubstr(std::string(HOST) + port + "/assets/lobby/config/lobbyConfig.json")));
    // Only the sandbox ends here. The holder still occupies port 8001, which the next run relies
    // on.
    sandbox.stop();

    // A port asked for is kept to.
    EXPECT_THAT(runShell("timeout 60 brannock-sandbox --http-port 0 --port 8001 </dev/null"),
                testing::FieldsAre(1, HasSubstr("cannot listen on port 8001: it is taken")));
}

} // namespace
} // namespace korvane::test
