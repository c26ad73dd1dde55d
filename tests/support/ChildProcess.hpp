#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace korvane::test {

/// A program that runs beside the test, and never outlives it.
class ChildProcess {
public:
    /// The command's first word is looked up in PATH. Both its outputs go to `logFile`.
    ChildProcess(const std::vector<std::string>& command, std::filesystem::path logFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// All that it has written so far.
    std::string output() const;
    void writeLine(const std::string& line) const;

    pid_t id() const { return _process; }
    bool running();
    /// Waits for its end. Gives its exit status, or 128 plus the signal that ended it. One that has not ended within
    /// `patience` is killed, and the failure says so.
    int wait(std::chrono::milliseconds patience = std::chrono::minutes(5));
    /// Asks it to end with SIGTERM, and waits as `wait` does.
    int stop(std::chrono::milliseconds patience = std::chrono::seconds(30));

private:
    void reap(int options);

    std::string _program;
    std::filesystem::path _logFile;
    pid_t _process = 0;
    int _input = -1;
    int _status = 0;
};

} // namespace korvane::test
