/*
 * Works out an account's money from its credits and its unfinished rounds, whose wins stay apart
 * until `settle` moves them over.
 */
#include "sandbox/account/Account.hpp"

namespace korvane::sandbox {

Money Account::balance() const {
    Money sum = credits;
    for (const auto& [gameId, open] : rounds) {
        // Credits of 100, an open win of 30 and a win of 50 in a gamble make 130.
        if (open.freeLeft == 0 && !open.gambling)
            sum += open.win;
    }
    return sum;
}

Round* Account::round(const std::string& gameId) {
    const auto found = rounds.find(gameId);
    return found == rounds.end() ? nullptr : &found->second;
}

void Account::settle(const std::string& gameId) {
    const auto found = rounds.find(gameId);
    if (found == rounds.end() || found->second.freeLeft > 0)
        return;
    credits += found->second.win;
    rounds.erase(found);
}

} // namespace korvane::sandbox
