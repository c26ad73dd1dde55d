/*
 * Runs a command in a forked process, feeds its standard input through a socket and sends both its
 * outputs to a log file. The exit status is collected in `reap` alone, on which `running`, `wait`,
 * `stop` and the destructor rely. A process id of zero means that the child has been collected and
 * its status is final.
 */
#include "support/ChildProcess.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

namespace korvane::test {
namespace {

constexpr int STATUS_NOT_FOUND = 127;
constexpr int STATUS_SIGNAL_BASE = 128;
constexpr auto REAP_INTERVAL = std::chrono::milliseconds(5);

int checked(int result, const char* what) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), what);
    return result;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::filesystem::path logFile)
    : _program(fmt::format("{}", fmt::join(command, " "))), _logFile(std::move(logFile)) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    // A socket, not a pipe: writing to a child that has died is then an error instead of a signal.
    int input[2];
    checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input), "socketpair");
    const int log =
        checked(open(_logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR), "open");
    _process = checked(fork(), "fork");
    if (_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies that `dup2` makes lack the close-on-exec flag, so these three streams survive
        // `execvp` while the originals close.
        dup2(input[0], STDIN_FILENO);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only when `execvp` fails. `_exit` skips the exit handlers and buffered output
        // copied from the parent.
        _exit(STATUS_NOT_FOUND);
    }
    close(log);
    // If the parent kept the child's end open, `send` would not fail after the child died.
    close(input[0]);
    _input = input[1];
}

ChildProcess::~ChildProcess() {
    if (running())
        kill(_process, SIGKILL);
    reap(0);
    close(_input);
}

std::string ChildProcess::output() const {
    std::ostringstream text;
    text << std::ifstream(_logFile).rdbuf();
    return text.str();
}

void ChildProcess::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    checked(static_cast<int>(send(_input, bytes.data(), bytes.size(), MSG_NOSIGNAL)), "send");
}

bool ChildProcess::running() {
    reap(WNOHANG);
    return _process != 0;
}

int ChildProcess::wait(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(_process, SIGKILL);
            // Blocks until the killed child is gone, so it writes nothing more before the message
            // quotes its log.
            reap(0);
            throw std::runtime_error(fmt::format("{} had not ended after {} ms, so it was killed. It wrote: {}",
                                                 _program, patience.count(), output()));
        }
        std::this_thread::sleep_for(REAP_INTERVAL);
    }
    return _status;
}

int ChildProcess::stop(std::chrono::milliseconds patience) {
    if (running())
        kill(_process, SIGTERM);
    return wait(patience);
}

void ChildProcess::reap(int options) {
    int status = 0;
    // With WNOHANG, `waitpid` gives 0 while the child still runs, and nothing changes.
    if (_process == 0 || waitpid(_process, &status, options) != _process)
        return;
    // Callers signal only after `running` has returned true, since `kill` with id zero would reach
    // the caller's whole process group.
    _process = 0;
    // Exit code 3 gives 3, while SIGKILL, signal 9, gives 128 + 9 = 137.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : STATUS_SIGNAL_BASE + WTERMSIG(status);
}

} // namespace korvane::test
