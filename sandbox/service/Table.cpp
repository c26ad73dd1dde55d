#include "sandbox/service/Table.hpp"

#include <fmt/format.h>

namespace korvane::sandbox {
namespace {

/// Settles these games' rounds, and pushes the balance when that changes it (a gamble's win does): the request may be
/// one held while the client was offline, which arrives after the client has left the game and reads no reply.
void settleAndTell(Call& call, Account& account, const std::vector<std::string>& gameIds) {
    const Money before = account.balance();
    for (const std::string& id : gameIds)
        account.settle(id);
    if (account.balance() != before)
        call.pushes.push_back(balancePush(account));
}

} // namespace

void Table::takeSeat(Call& call, const std::string& gameId) {
    Account& account = *call.account;
    std::vector<std::string> others;
    for (const auto& [id, round] : account.rounds) {
        if (id != gameId)
            others.push_back(id);
    }
    settleAndTell(call, account, others);
    account.seat = Seat{call.connection, gameId, call.house.accounts.newToken()};
}

bool Table::holdsSeat(const Call& call) {
    const auto& seat = call.account->seat;
    return seat && seat->connection == call.connection && seat->token == textOrEmpty(call.request, "gameToken");
}

void Table::refuseWithoutGame(Call& call) {
    // The client may already have taken this request's stake off the balance that it shows.
    call.pushes.push_back(balancePush(*call.account));
    throw Refusal("bad request, no game session found", Result::NoGame);
}

void Table::refuseWhileClosed(Call& call) {
    // Each connection is told as it opens, but a client may have missed it, and this tells it why it cannot play.
    call.pushes.push_back(closedCasinoPush());
    throw Refusal("the casino is closed");
}

bool Table::enabled() const {
    return !_call.house.disabledGames.contains(gameId);
}

Round& Table::startPaidRound(Money stake) const {
    // A game ended by a switch sends no exit. The answer to any refused paid round brings the balance.
    if (!_call.house.switches().canPlayGame)
        throw Refusal("games are disabled");
    if (!_call.house.switches().canEnterStore)
        refuseWhileClosed(_call);
    if (!enabled())
        throw Refusal("the game is disabled");
    if (round() && round()->freeLeft > 0)
        throw Refusal("the free rounds must be played first");
    if (stake > account.credits + (round() ? round()->win : 0))
        throw Refusal("the balance does not cover the stake");

    settle();
    account.credits -= stake;
    account.totalStaked += stake;
    if (_call.house.options.recordStakes)
        _call.house.stakes.push_back({account.name, gameId, stake});
    return account.rounds[gameId] = Round{.stake = stake};
}

Round& Table::seriesInPlay() const {
    if (!round() || round()->freeLeft == 0)
        throw Refusal("no free rounds are left");
    return *round();
}

void Table::book(Round& round, std::vector<int> randoms, Money win, int freeRoundsWon) const {
    const bool wasFree = round.freeLeft > 0;
    round.id = fmt::format("{:08}", ++_call.house.accounts.books.roundsPlayed);
    round.playedAt = _call.now;
    round.randoms = std::move(randoms);
    round.win += win;
    round.freeLeft += freeRoundsWon - (wasFree ? 1 : 0);
    round.freeTotal += freeRoundsWon;
}

void Table::dropIfFinished() const {
    if (round() && round()->finished())
        settle();
}

void Table::settleAndPush() const {
    settleAndTell(_call, account, {gameId});
}

void Table::leave() const {
    settleAndPush();
    account.seat.reset();
}

} // namespace korvane::sandbox
