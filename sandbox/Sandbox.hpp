#pragma once

#include "sandbox/Files.hpp"
#include "sandbox/Types.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::sandbox {

struct SandboxOptions {
    /// Decides every stop, draw and card.
    std::uint64_t seed = 1;
    /// Tokens are derived from it, so a sandbox that others can reach needs one that they cannot guess.
    std::string tokenSecret;
    std::function<Time()> now = std::chrono::system_clock::now;
    /// Holds the accounts file, the deposits file and the games' rules.
    std::filesystem::path dataFolder = shareFolder() / "data";
    /// If given, accounts, tokens, unfinished rounds and the switches are read from this file and saved to it at every
    /// change.
    std::filesystem::path stateFile;
    bool recordStakes = true;
    /// Round replies show the game's token as their id, as a server may that gives a whole game one id.
    bool oneRoundIdPerGame = false;
    /// Hears of refused requests, of the clients' "/log" lines and of a state file that cannot be written.
    std::function<void(const std::string&)> log = [](const std::string&) {};
};

/// The game server without its sockets: bytes go in and come out. Single-threaded, and it never calls back.
///
/// Accounts go by name: the user name of the accounts file ("demo"), or one made at the first guest or Facebook login.
/// An unknown account or connection throws `std::out_of_range`.
class Sandbox {
public:
    /// Throws if a data file or the state file is broken, naming it.
    explicit Sandbox(SandboxOptions options = {});
    ~Sandbox();

    /// Tells the connection at once, before it sends anything, of a casino that is closed or has opened again.
    ConnectionId connect();
    /// Closes the connection's game. A round that is unfinished stays, for the next hello to offer.
    void disconnect(ConnectionId connection);
    /// Answers every request that these bytes complete.
    void receive(ConnectionId connection, std::string_view bytes);
    /// The replies and pushes written since the last call: whole lines, each ended by CR LF.
    std::string takeOutput(ConnectionId connection);

    /// Sends a push to every connection, and changes nothing here.
    void push(std::string_view command, const nlohmann::json& data);
    /// Pushes "/emergency/action" with one key, and keeps the value: later hellos report it, and "canEnterStore" opens
    /// or closes the casino.
    void changeSwitch(std::string_view name, bool on);
    /// As "canEnterStore" off, but the push is "/casino/disable".
    void closeCasino();
    /// Adds to a balance, or takes from it, and pushes "/credit/changed" to that account's connections. Throws
    /// `std::invalid_argument`, changing nothing, if the credits would fall below 0 or pass `LARGEST_AMOUNT`.
    void credit(const std::string& account, Money amount);
    /// What hellos report. The sandbox leaves it to the client to obey, but plays no paid round while games are off,
    /// and opens no game and plays no paid round while the casino is closed.
    Switches& switches();
    void setGameEnabled(const std::string& gameId, bool enabled);

    /// The account of the latest player login or hello; empty before the first.
    const std::string& lastPlayer() const;
    /// The ledger's balance. It counts an open win, unless that is staked in a gamble or its free spins still run.
    Money balance(const std::string& account) const;
    /// Whether a store purchase of that transaction has been credited to any account.
    bool credited(const std::string& transactionId) const;
    /// Sets the settled credits, without a push.
    void setBalance(const std::string& account, Money credits);
    /// Every stake taken, oldest first. The caller may clear the list.
    std::vector<Stake>& stakes();

    /// Queues the outcome of the next spin or draw, paid or free, that does not bring its own.
    void forceRound(Forced outcome);
    /// Queues the outcome of the next gamble: one card id as `randoms`, or the `outcome` "win" or "loss".
    void forceCard(Forced outcome);
    /// As `SandboxOptions::oneRoundIdPerGame`, from the next round on.
    void giveOneRoundIdPerGame(bool one);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace korvane::sandbox
