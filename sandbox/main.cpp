/*
 * Fills one set of flags from the command line and then does one of three jobs: print a password's
 * hash, simulate rounds and print the returns, or serve until a signal ends the process. Serving
 * builds the sandbox, then the socket server, then the asset store, because the store is told the
 * port that the socket server really took. From then on the main thread only passes lines of
 * standard input to the sandbox, through the server's `call`, since the sandbox belongs to that
 * server's thread. Exceptions from these jobs become a message and a failing exit status.
 */
#include "sandbox/Console.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/account/Secrets.hpp"
#include "sandbox/game/Simulation.hpp"
#include "sandbox/server/SocketServer.hpp"
#include "sandbox/server/StoreServer.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <random>

using namespace korvane::sandbox;

namespace {

struct Flags {
    Addresses addresses;
    std::uint64_t seed = std::random_device()();
    std::string stateFile;
    std::string certificate;
    std::string key;
    std::int64_t simulatedRounds = 0;
    bool hashPassword = false;
    /// Whether the ports were given, or are the usual ones, which give way to free ones when they are taken.
    bool socketPortGiven = false;
    bool httpPortGiven = false;
};

void declare(CLI::App& app, Flags& flags) {
    const CLI::Range ports(0, 65535);
    // The callback runs only for a value on the command line, so even `--port` with the usual
    // number counts as given, and then a taken port is an error.
    app.add_option("--port", flags.addresses.socketPort,
                   "The game server's port; 0 takes a free one, as does the default when it is taken")
        ->check(ports)
        ->capture_default_str()
        ->each([&flags](const std::string&) { flags.socketPortGiven = true; });
    app.add_option("--http-port", flags.addresses.httpPort,
                   "The asset store's port; 0 takes a free one, as does the default when it is taken")
        ->check(ports)
        ->capture_default_str()
        ->each([&flags](const std::string&) { flags.httpPortGiven = true; });
    app.add_option("--seed", flags.seed, "Play the same as at any other start with this seed");
    app.add_option("--state", flags.stateFile,
                   "Keep accounts, tokens, unfinished rounds and the switches in this file");
    auto* certificate = app.add_option("--tls-cert", flags.certificate, "Speak TLS, with this PEM certificate chain");
    // Each option needs the other, so one alone is a parse error and `serve` can judge by the
    // certificate alone.
    certificate->needs(app.add_option("--tls-key", flags.key, "The certificate's PEM key")->needs(certificate));
    app.add_option("--simulate", flags.simulatedRounds, "Only play this many rounds of each game and print the returns")
        ->check(CLI::PositiveNumber);
    app.add_flag("--hash-password", flags.hashPassword, "Only read a password and print it for the accounts file");
}

void say(std::string_view line) {
    std::cout << line << std::endl;
}

void printTally(const std::string& game, const Tally& tally) {
    // The factor 100.0 comes first and makes the division a floating one: 1 winning round in 8
    // gives 12.50, not 0.
    const auto percent = [](std::int64_t part, std::int64_t whole) { return 100.0 * part / whole; };
    say(fmt::format("{:<20}{:>8.2f} %{:>14.2f} %{:>14.2f} %{:>14.2f} %", game, percent(tally.won, tally.staked),
                    percent(tally.wonInFreeRounds, tally.staked), percent(tally.winningRounds, tally.rounds),
                    percent(tally.awards, tally.rounds)));
}

void printReturns(const Flags& flags) {
    const Catalogue games = Catalogue::load(SandboxOptions().dataFolder);
    say(fmt::format("{:<20}{:>10}{:>16}{:>16}{:>16}", "game", "return", "in free rounds", "rounds won", "with award"));
    // Every simulation gets new dice from the same seed, so a game's figures do not depend on the
    // games before it.
    for (const auto& [id, rules] : games.slots)
        printTally(id, simulate(rules, flags.simulatedRounds, Dice(flags.seed)));
    for (const auto& [id, rules] : games.numberGames) {
        for (int picks = rules.minPicks; picks <= rules.maxPicks; ++picks)
            printTally(fmt::format("{}, {} picks", id, picks),
                       simulate(rules, picks, flags.simulatedRounds, Dice(flags.seed)));
    }
}

void printPasswordHash() {
    std::string password;
    if (!std::getline(std::cin, password) || password.empty())
        throw std::runtime_error("there is no password on the input");
    const PasswordHash stored = PasswordHash::of(password);
    say(fmt::format(R"({{"salt": "{}", "iterations": {}, "hash": "{}"}})", stored.salt, stored.iterations,
                    stored.hash));
}

WhenTaken whenTaken(bool portGiven) {
    return portGiven ? WhenTaken::Fail : WhenTaken::TakeAFreeOne;
}

void sayIfMoved(std::string_view server, int usual, int taken) {
    if (taken != usual)
        say(fmt::format("Port {} is taken, so the {} took port {}", usual, server, taken));
}

/// Until a signal ends the program. Every change is saved as it happens, so there is nothing to wind up.
[[noreturn]] void serve(const Flags& flags) {
    // Writing to a socket that the client has closed would otherwise kill the process; now the
    // write returns an error.
    std::signal(SIGPIPE, SIG_IGN);
    // In the background of a terminal, reading must fail instead of stopping the program.
    std::signal(SIGTTIN, SIG_IGN);

    const bool secure = !flags.certificate.empty();
    Sandbox sandbox({.seed = flags.seed,
                     .tokenSecret = randomSecret(),
                     .stateFile = flags.stateFile,
                     .recordStakes = false,
                     .log = [](const std::string& line) { std::cerr << "brannock-sandbox: " + line + '\n'; }});
    // Declared after the sandbox, so that it is destroyed first: if the store below throws, the
    // server's thread has ended before the sandbox goes.
    SocketServer server(sandbox, flags.addresses.socketPort,
                        secure ? std::optional(TlsFiles{flags.certificate, flags.key}) : std::nullopt,
                        whenTaken(flags.socketPortGiven));
    const StoreServer store({.addresses = {server.port(), flags.addresses.httpPort, secure}},
                            whenTaken(flags.httpPortGiven));
    // With `--port 0` the numbers differ although no port was taken, so only a default port is
    // reported as moved.
    if (!flags.socketPortGiven)
        sayIfMoved("game server", flags.addresses.socketPort, server.port());
    if (!flags.httpPortGiven)
        sayIfMoved("asset store", flags.addresses.httpPort, store.addresses().httpPort);
    say(fmt::format("Game server on 127.0.0.1:{} ({}), seed {}", server.port(), secure ? "TLS" : "TCP", flags.seed));
    say("Folder index at " + store.addresses().folderIndexUrl());
    if (isatty(STDIN_FILENO))
        say(CONSOLE_HELP);

    // The lambda may borrow `line` because `call` returns only when it has run. An exception from
    // it comes back here and ends the program through `main`.
    for (std::string line; std::getline(std::cin, line);)
        server.call([&](Sandbox& served) { say(runConsoleLine(served, line)); });
    // The end of the input does not end the service. `pause` returns after a handled signal, hence
    // the loop.
    for (;;)
        pause();
}

} // namespace

int main(int argc, char** argv) {
    Flags flags;
    CLI::App app("A local game server and asset store for Brannock.", "brannock-sandbox");
    declare(app, flags);
    // On a parse error or `--help` this returns from `main` with the exit code.
    CLI11_PARSE(app, argc, argv);
    try {
        if (flags.hashPassword)
            printPasswordHash();
        else if (flags.simulatedRounds > 0)
            printReturns(flags);
        else
            serve(flags);
    } catch (const FolderInUse& error) {
        std::cerr << "brannock-sandbox: " << error.what()
                  << ". Stop that one, or give this one a state file in another folder with --state FILE.\n";
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "brannock-sandbox: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
