/*
 * Adds purchases and timed rewards to a player's credits, reports friends' balances and works out
 * the player's level. deposit passes the request to one of two claims, which give the amount to
 * add, or 0 for a repeat, so that a repeat still gets a normal reply. Purchases are remembered for
 * the whole house, rewards for the account.
 */
#include "sandbox/service/Social.hpp"

namespace korvane::sandbox {

namespace {

constexpr Money STAKES_PER_LEVEL = 100'000;
constexpr std::int64_t SECONDS_PER_MINUTE = 60;

Money claimPurchase(Call& call) {
    const auto product = call.house.offers.products.find(requiredText(call.data, "productId"));
    if (product == call.house.offers.products.end())
        throw Refusal("unknown product");
    // The product is looked up before the transaction id is stored, so an unknown product does not
    // use up the id.
    const bool isNew = call.house.accounts.books.transactions.insert(requiredText(call.data, "transactionId")).second;
    return isNew ? product->second : 0;
}

Money claimReward(Call& call, Account& account, const std::string& kind) {
    const auto reward = call.house.offers.rewards.find(kind);
    if (reward == call.house.offers.rewards.end())
        throw Refusal("unknown socialDepositType");
    // A kind not claimed before starts at 0 and is ready at once. A claim that comes too early
    // leaves the time as it is.
    std::int64_t& readyAt = account.rewardsReadyAt[kind];
    if (call.now < readyAt)
        return 0;
    readyAt = call.now + reward->second.waitMinutes * SECONDS_PER_MINUTE;
    return reward->second.credits;
}

} // namespace

Json deposit(Call& call) {
    Account& account = call.player();
    const std::string kind = requiredText(call.data, "socialDepositType");
    const Money added = kind == "inAppPurchase" ? claimPurchase(call) : claimReward(call, account, kind);
    account.credits += added;
    account.totalDeposit += added;
    const Json changed = {
        {"amountAdded", added}, {"creditAmount", account.balance()}, {"totalDeposit", account.totalDeposit}};
    Json data = {{"creditChanged", changed}, {"social", socialData(call.house, account)}};
    // Named, the reply cannot be taken for another purchase's, nor a repeat of it for a reply.
    if (kind == "inAppPurchase")
        data["transactionId"] = requiredText(call.data, "transactionId");
    return {{"data", std::move(data)}};
}

Json friendsScores(Call& call) {
    // The first request can overtake the reply to the login, and then has no user token.
    call.requireDevice(call.request);
    const auto& accounts = call.house.accounts.books.accounts;
    Json scores = Json::object();
    // Friends without an account are left out of the scores, but an id that is not a text refuses
    // the whole request.
    for (const Json& id : member(call.data, "ids")) {
        if (!id.is_string())
            throw Refusal("ids takes texts");
        const std::string friendId = id;
        if (const auto found = accounts.find(Accounts::facebookAccountName(friendId)); found != accounts.end())
            scores[friendId] = {{"creditAmount", found->second.balance()}};
    }
    return {{"data", {{"social", {{"scores", scores}}}}}};
}

Json socialData(const House& house, const Account& account) {
    // The division drops the remainder: 250'000 staked gives level 3 and a next level at 300'000,
    // and exactly 100'000 already gives level 2.
    const Money level = account.totalStaked / STAKES_PER_LEVEL + 1;
    Json social = {{"level", level}, {"score", account.totalStaked}, {"nextLevel", level * STAKES_PER_LEVEL}};
    for (const auto& [kind, reward] : house.offers.rewards) {
        // Rewards that the account has not claimed have no entry and get no date.
        if (const auto readyAt = account.rewardsReadyAt.find(kind); readyAt != account.rewardsReadyAt.end())
            social[reward.dateKey] = isoTime(readyAt->second);
    }
    return social;
}

} // namespace korvane::sandbox
