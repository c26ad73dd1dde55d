#pragma once

#include "sandbox/Sandbox.hpp"
#include "sandbox/account/Accounts.hpp"
#include "sandbox/game/Dice.hpp"
#include "sandbox/game/Rules.hpp"
#include "sandbox/service/Wire.hpp"

#include <deque>

namespace korvane::sandbox {

struct Reward {
    Money credits = 0;
    int waitMinutes = 0;
    /// The key of the social data that says when it can be claimed again.
    std::string dateKey;
};

/// What deposits are worth.
struct Offers {
    /// By product id.
    std::map<std::string, Money> products;
    /// By `socialDepositType`.
    std::map<std::string, Reward> rewards;

    static Offers load(const std::filesystem::path& file);
};

/// Everything that requests work on.
struct House {
    explicit House(SandboxOptions given);

    SandboxOptions options;
    Catalogue games;
    Offers offers;
    Accounts accounts;
    Dice dice;
    std::set<std::string> disabledGames;
    std::deque<Forced> forcedRounds;
    std::deque<Forced> forcedCards;
    std::vector<Stake> stakes;
    std::string lastPlayer;

    /// They are kept with the accounts.
    Switches& switches() { return accounts.books.switches; }
};

/// One request while it is being answered. A handler returns the members of its reply, or null to send none.
struct Call {
    House& house;
    ConnectionId connection;
    const Json& request;
    const Json& data;
    /// Seconds since the epoch.
    std::int64_t now;

    /// Set once the request has proved whose it is.
    Account* account = nullptr;
    /// They follow the reply, also an error reply.
    std::vector<Json> pushes;

    /// Refuses the request unless the `deviceToken` in `holder` is in force.
    void requireDevice(const Json& holder) const;
    /// Refuses the request unless both of its tokens are in force.
    Account& player();
    /// The account whose tokens the request carries, or null unless both are in force. Refuses nothing.
    Account* knownPlayer() const;
    /// The request's own test code, or else the oldest outcome of the queue.
    Forced takeForced(std::deque<Forced>& queue) const;
};

/// The "/credit/changed" with the ledger's balance.
Json balancePush(const Account& account);
/// The "/casino/disable".
Json closedCasinoPush();

/// The members of a reply that carries its content in `data.response`.
Json respond(Json response);

} // namespace korvane::sandbox
