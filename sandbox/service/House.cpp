#include "sandbox/service/House.hpp"

namespace korvane::sandbox {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reward, credits, waitMinutes, dateKey)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Offers, products, rewards)

Offers Offers::load(const std::filesystem::path& file) {
    return readJsonFile(file, [](const Json& offers) { return offers.get<Offers>(); });
}

House::House(SandboxOptions given)
    : options(std::move(given)), games(Catalogue::load(options.dataFolder)),
      offers(Offers::load(options.dataFolder / "deposits.json")),
      accounts(options.dataFolder / "accounts.json", options.stateFile, options.tokenSecret), dice(options.seed) {}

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

Json respond(Json response) {
    return {{"data", {{"response", std::move(response)}}}};
}

} // namespace korvane::sandbox
