/*
 * Builds the state that requests work on, and gives the handlers their shared checks, forced
 * outcomes and reply wrappers. The constructor loads rules, offers and accounts, and throws if a
 * saved round no longer fits the rules. Later, each request comes as a `Call`, whose checks look
 * at the device token before the user token and refuse by throwing.
 */
#include "sandbox/service/House.hpp"

#include <fmt/format.h>

namespace korvane::sandbox {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reward, credits, waitMinutes, dateKey)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Offers, products, rewards)

namespace {

// A slot round is judged by its lines and a number game's by its count of picks. A round of a game
// that is in neither catalogue does not fit, so removing a game with unfinished rounds stops the
// start.
bool fits(const Round& round, const Catalogue& games, const std::string& gameId) {
    if (const auto slot = games.slots.find(gameId); slot != games.slots.end())
        return round.lines >= 1 && round.lines <= std::ssize(slot->second.lines);
    const auto game = games.numberGames.find(gameId);
    return game != games.numberGames.end() && std::ssize(round.picks) >= game->second.minPicks &&
           std::ssize(round.picks) <= game->second.maxPicks;
}

/// The rules may have changed since the state was saved.
void checkUnfinishedRounds(const House& house) {
    for (const auto& [name, account] : house.accounts.books.accounts) {
        for (const auto& [gameId, round] : account.rounds) {
            if (!fits(round, house.games, gameId))
                throw std::runtime_error(fmt::format("{}: the unfinished round of {} does not fit the rules of {}",
                                                     house.options.stateFile.string(), name, gameId));
        }
    }
}

} // namespace

Offers Offers::load(const std::filesystem::path& file) {
    return readJsonFile(file, [](const Json& offers) { return offers.get<Offers>(); });
}

// `options` must stay the first member, since `given` is moved into it and the later members are
// built from it.
House::House(SandboxOptions given)
    : options(std::move(given)), games(Catalogue::load(options.dataFolder)),
      offers(Offers::load(options.dataFolder / "deposits.json")),
      accounts(options.dataFolder / "accounts.json", options.stateFile, options.tokenSecret), dice(options.seed) {
    checkUnfinishedRounds(*this);
}

void Call::requireDevice(const Json& holder) const {
    if (!house.accounts.knowsDevice(textOrEmpty(holder, "deviceToken")))
        throw Refusal("unknown device", Result::Unauthorised);
}

Account& Call::player() {
    requireDevice(request);
    account = house.accounts.holderOf(textOrEmpty(request, "userToken"));
    if (!account)
        throw Refusal("not logged in", Result::Unauthorised);
    return *account;
}

Account* Call::knownPlayer() const {
    if (!house.accounts.knowsDevice(textOrEmpty(request, "deviceToken")))
        return nullptr;
    return house.accounts.holderOf(textOrEmpty(request, "userToken"));
}

// A request with its own code leaves the queue as it is: two waiting outcomes are still two
// afterwards. With no code and an empty queue the result is empty, which forces nothing.
Forced Call::takeForced(std::deque<Forced>& queue) const {
    Forced forced = forcedBy(data);
    if (forced.empty() && !queue.empty()) {
        forced = std::move(queue.front());
        queue.pop_front();
    }
    return forced;
}

Json balancePush(const Account& account) {
    return makePush("/credit/changed", {{"currentBalance", account.balance()}});
}

Json closedCasinoPush() {
    return makePush("/casino/disable", Json());
}

Json respond(Json response) {
    return {{"data", {{"response", std::move(response)}}}};
}

} // namespace korvane::sandbox
