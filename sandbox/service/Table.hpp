#pragma once

#include "sandbox/service/House.hpp"

namespace korvane::sandbox {

/// A player seated at a game, for the length of one request: what slots and number games do alike.
class Table {
public:
    /// Seats the player at the request's game, which must be one of `games`, and settles the other games' wins.
    /// Refuses while the casino is closed.
    template <class Rules>
    static Table enter(Call& call, const std::map<std::string, Rules>& games) {
        Account& account = call.player();
        if (!call.house.switches().canEnterStore)
            refuseWhileClosed(call);
        const std::string gameId = requiredText(call.data, "gameId");
        if (!games.contains(gameId))
            throw Refusal("unknown game");
        takeSeat(call, gameId);
        return {call, account};
    }

    /// The player's table, if the request has its game token, comes on its connection and is meant for one of `games`.
    template <class Rules>
    static Table find(Call& call, const std::map<std::string, Rules>& games) {
        Account& account = call.player();
        if (!holdsSeat(call) || !games.contains(account.seat->gameId))
            refuseWithoutGame(call);
        return {call, account};
    }

    Account& account;
    const std::string gameId;

    const std::string& token() const { return account.seat->token; }
    bool enabled() const;
    /// Null if there is no unfinished round.
    Round* round() const { return account.round(gameId); }
    void settle() const { account.settle(gameId); }

    /// Settles the round before, takes the stake and starts a round. Refuses while free rounds are left, the game or
    /// all games are disabled, the casino is closed, or the balance falls short.
    Round& startPaidRound(Money stake) const;
    /// The round whose next free round is to be played. Refuses if none is left.
    Round& seriesInPlay() const;
    /// Books one spin or draw, paid or free, to the round and gives it a new id.
    void book(Round& round, std::vector<int> randoms, Money win, int freeRoundsWon) const;
    /// Forgets a round that has left nothing open.
    void dropIfFinished() const;
    /// Settles the round, and pushes the balance when that changes it: the client may read no reply to the request.
    void settleAndPush() const;
    /// Settles what can be settled and gives up the seat. Free rounds wait for the player's return.
    void leave() const;

private:
    Table(Call& call, Account& player) : account(player), gameId(player.seat->gameId), _call(call) {}

    static void takeSeat(Call& call, const std::string& gameId);
    static bool holdsSeat(const Call& call);
    [[noreturn]] static void refuseWithoutGame(Call& call);
    [[noreturn]] static void refuseWhileClosed(Call& call);

    Call& _call;
};

} // namespace korvane::sandbox
