#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace korvane::bench {

/// What a benchmark may be told.
struct Options {
    /// A few frames and rounds only, to show that each benchmark still runs; its figures mean nothing.
    bool quick = false;
    /// The X server's display number for the benchmarks that need one; without it, the first that is free.
    std::optional<int> display;
};

/// Real time and the processor time of all the process's threads, which is where a software rasteriser works.
struct Cost {
    double seconds = 0;
    double cpuSeconds = 0;

    Cost& operator+=(const Cost& other) {
        seconds += other.seconds;
        cpuSeconds += other.cpuSeconds;
        return *this;
    }
};

class Stopwatch {
public:
    Stopwatch() : _start(std::chrono::steady_clock::now()), _cpuStart(cpuNow()) {}

    Cost elapsed() const {
        return {.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(),
                .cpuSeconds = cpuNow() - _cpuStart};
    }

    static double cpuNow() {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

private:
    std::chrono::steady_clock::time_point _start;
    double _cpuStart;
};

template <typename Work>
Cost measure(Work&& work) {
    const Stopwatch watch;
    work();
    return watch.elapsed();
}

/// One line of the table: the work's figure beside its peer's or its floor's, and whether the ratio keeps the bar.
struct Row {
    std::string name;
    /// What was measured on each side, in words and figures.
    std::string work;
    std::string beside;
    double ratio = 0;
    /// "<= 0.9" or ">= 500".
    std::string bar;
};

using Rows = std::vector<Row>;

/// Whether the ratio keeps a bar such as "<= 0.9".
bool met(const Row& row);

} // namespace korvane::bench
