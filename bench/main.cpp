/*
 * Runs the chosen benchmarks one after another and prints their rows. main() checks the names,
 * then hands each benchmark to runApart(), which forks, lets the child measure and print, and
 * waits for its exit status. The exit status of the program tells of benchmarks that failed to
 * run; a ratio that misses its bar is shown as NOT in its row and does not change it.
 */
#include "Benchmarks.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace korvane::bench {

// "<= 12" gives 12 from its fourth character on, so a ratio of 10.4 is met. A text that does not
// start with "<=" counts as a lower bound, and one without a number there throws.
bool met(const Row& row) {
    const double bar = std::stod(row.bar.substr(3));
    return row.bar.starts_with("<=") ? row.ratio <= bar : row.ratio >= bar;
}

namespace {

// The order here is the order of running, whatever the order on the command line.
std::vector<Benchmark> benchmarks() {
    return {
        {"spinning-frame", spinningFrame},
        {"sprites-1", [](const Options& options) { return movingSprites(options, 1); }},
        {"sprites-4", [](const Options& options) { return movingSprites(options, 4); }},
        {"heaviest-win", heaviestWin},
        {"rounds", simulatedRounds},
        {"rest", atRest},
        {"allocations", allocations},
        {"memory", memory},
        {"install", installing},
        {"pack-load", loading},
        {"game-entry", enteringGame},
        {"launch", launching},
        {"ten-times", tenTimes},
    };
}

// The 12 blanks of the second line equal the bar, a space and the verdict (7 + 1 + 4), which puts
// "beside" right under the work. The header in main() uses the same widths.
void print(const Row& row) {
    fmt::print("{:24} {:>9.3g}  {:7} {:4}  {}\n{:24} {:9}  {:12}  beside {}\n", row.name, row.ratio, row.bar,
               met(row) ? "met" : "NOT", row.work, "", "", "", row.beside);
}

/// Each benchmark runs in a process of its own, so that none inherits another's heap, threads or caches.
int runApart(const Benchmark& benchmark, const Options& options) {
    // What is still buffered would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("Cannot start a process for " + benchmark.name);
    if (child == 0) {
        try {
            for (const Row& row : benchmark.run(options))
                print(row);
            // _Exit() flushes nothing, so the rows must be written out first. Both branches end
            // with it, or the child would return into main()'s loop and run the remaining
            // benchmarks itself.
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        } catch (const std::exception& failure) {
            std::cerr << "brannock-bench: " << benchmark.name << ": " << failure.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    // Waiting here keeps two benchmarks from running at once and disturbing each other's times.
    waitpid(child, &status, 0);
    // A child killed by a signal gives 128 plus its number, as in a shell: 139 for signal 11.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace
} // namespace korvane::bench

int main(int argc, char** argv) try {
    using namespace korvane::bench;
    Options options;
    std::vector<std::string> names;
    const auto all = benchmarks();
    std::string known;
    for (const Benchmark& benchmark : all)
        known += (known.empty() ? "" : ", ") + benchmark.name;
    CLI::App app("Measures the client's work beside its peer or its floor, in the same run, and prints the ratio.");
    app.add_option("names", names, "The benchmarks to run, of " + known + "; all without any");
    app.add_flag("--quick", options.quick,
                 "A few frames and rounds, to see that each still runs; the figures mean nothing");
    app.add_option("--display", options.display, "The X server's display number; the first that is free without it");
    CLI11_PARSE(app, argc, argv);

    // All names are checked before the first run, so a typing error does not surface after minutes
    // of measuring.
    for (const std::string& name : names) {
        if (std::ranges::none_of(all, [&](const Benchmark& benchmark) { return benchmark.name == name; }))
            throw std::runtime_error("There is no benchmark " + name);
    }
    fmt::print("{:24} {:>9}  {:7} {:4}  {}\n", "row", "ratio", "bar", "", "what was measured, a frame");
    int failures = 0;
    for (const Benchmark& benchmark : all) {
        if (names.empty() || std::ranges::find(names, benchmark.name) != names.end())
            failures += runApart(benchmark, options) != 0;
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << "brannock-bench: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
