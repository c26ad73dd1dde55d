/*
 * Plays simulated sessions one after the other, an hour at most in each, and turns what their
 * journals found into a report and an exit status. The command line fills the options, and the
 * loop gives each session a seed counted up from the first one. Tallies and played time are summed
 * over the sessions, while everything else ends with its session.
 */
#include "simulator/Session.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include <iostream>

namespace {

using namespace korvane::test::simulator;

constexpr double HOUR = 3600;

struct Options {
    std::uint64_t seed = 1;
    double hours = 1;
    std::size_t steps = Journal::USUAL_LENGTH;
    bool keepGoing = false;
    bool everyLogLine = false;
    std::string picture;
};

// Needs a journal that has a finding, since it reads through finding() unchecked. The line for
// repeating names this session's seed, not the one from the command line.
void printFinding(Session& session, std::uint64_t seed, const Options& options) {
    const Journal& journal = session.world.journal;
    fmt::print("{}FAILED ({}) at {:.3f} s: {}\nTo repeat it: brannock-sim --seed {} --hours 1\n\n", journal.lastSteps(),
               nameOf(journal.finding()->check), journal.now, journal.finding()->text, seed);
    if (!options.picture.empty())
        session.world.screenshot(options.picture);
}

/// Each hour is a session with a seed of its own, so that a finding can be repeated without the hours before it.
int simulate(const Options& options) {
    Tally total;
    double seconds = 0;
    int findings = 0;
    // Fractions count: 2.5 hours give the passes 0, 1 and 2. Without keepGoing the first finding
    // ends the loop.
    for (int hour = 0; hour < options.hours && (findings == 0 || options.keepGoing); ++hour) {
        const std::uint64_t seed = options.seed + hour;
        fmt::print("seed {}: ", seed);
        std::fflush(stdout); // so that a crash names its seed too
        Session session(seed, options.everyLogLine);
        Journal& journal = session.world.journal;
        // Set before play, so that it already holds for the first step.
        journal.length = options.steps;
        // The last pass takes what is left: of 2.5 hours, the third session gets 0.5 * 3600 = 1800
        // s.
        session.play(std::min(options.hours - hour, 1.0) * HOUR);
        fmt::print("{:.0f} s, fingerprint {:016x}\n", journal.now, journal.fingerprint());
        seconds += journal.now;
        for (const auto& [kind, count] : journal.tally)
            total[kind] += count;
        if (journal.finding()) {
            ++findings;
            // Has to come before the session ends with this pass, as the journal and the screen
            // belong to it.
            printFinding(session, seed, options);
        }
    }
    for (const auto& [kind, count] : total)
        fmt::print("{:12} {}\n", count, kind);
    fmt::print("{:.1f} simulated hours, {} findings\n", seconds / HOUR, findings);
    // Findings fail the run even when keepGoing let it reach its end.
    return findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

// The handler covers the whole body, so an exception from a session also ends in a message and a
// failing status.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Plays the client against the sandbox under simulated time, with faults, and checks what it does.");
    // CLI11 hands these defaults to options added afterwards, so this has to precede them.
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", options.seed, "The first hour's seed; each further hour takes the next");
    // A positive figure, however small, makes simulate play at least one session.
    app.add_option("--hours", options.hours, "Simulated time")->check(CLI::PositiveNumber);
    app.add_option("--steps", options.steps, "How many steps to print before a finding");
    app.add_option("--picture", options.picture, "Save the screen at a finding as this PNG file");
    app.add_flag("--keep-going", options.keepGoing, "After a finding, go on with the next hour");
    app.add_flag("--every-log-line", options.everyLogLine,
                 "Write each of the client's log lines among the steps, not only its warnings and errors");
    // Returns from main by itself on a bad argument, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    // Every visit to a game takes and frees many megabytes: keep them, and spare the page faults.
    mallopt(M_MMAP_MAX, 0);
    // With mmap ruled out above, large blocks come from the heap, and -1 stops glibc from giving
    // its free top back to the system.
    mallopt(M_TRIM_THRESHOLD, -1);
    return simulate(options);
} catch (const std::exception& failure) {
    std::cerr << "brannock-sim: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
