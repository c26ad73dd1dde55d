/*
 * Registers devices, logs players in and out, and tells a returning client what it can take up
 * again. The password, guest and Facebook logins check the device first and then meet in admit,
 * which ties the account to the call and issues the user token. Later requests get their account
 * from call.player(), and hello and reconnect add the unfinished round that was played last.
 */
#include "sandbox/service/Session.hpp"

#include "sandbox/service/Social.hpp"

#include <algorithm>

namespace korvane::sandbox {

namespace {

constexpr int PIN_LIFETIME_SECONDS = 15 * 60;
constexpr std::size_t PIN_DIGITS = 6;

Json userRecord(const std::string& username, const std::string& role) {
    return {{"username", username}, {"roles", {{role, true}}}};
}

// shownName is what the client is told and may be empty; the account itself is known by
// account.name. Setting call.account hands the player on to the Answer.
Json admit(Call& call, Account& account, const std::string& shownName) {
    call.account = &account;
    call.house.lastPlayer = account.name;
    return {{"success", true},
            {"user", userRecord(shownName, "player")},
            {"balance", account.balance()},
            {"userToken", call.house.accounts.logIn(account)}};
}

Json systemConfig(const Switches& on) {
    return {{"switchers",
             {{"canLogin", on.canLogin}, {"canPlayGame", on.canPlayGame}, {"canPlayGamble", on.canPlayGamble}}}};
}

// Gives end() if the account has no rounds, so callers must test for it. Times are whole seconds,
// and of rounds with the same time the first in the map is taken.
auto latestRound(const Account& account) {
    return std::ranges::max_element(account.rounds, {}, [](const auto& entry) { return entry.second.playedAt; });
}

/// The client does not look at a hello's result, so only a forced logout tells it that its tokens are void.
Account& playerOrLogOut(Call& call) {
    try {
        return call.player();
    } catch (const Refusal&) {
        // The push goes out although the exception goes on, because answer sends the call's pushes
        // after a refusal too.
        call.pushes.push_back(makePush("/user/action", {{"forceLogout", true}}));
        throw;
    }
}

} // namespace

Json registerDevice(Call& call) {
    // The value is not used; the call refuses a request without a device id.
    requiredText(call.request, "deviceID");
    return {{"deviceToken", call.house.accounts.registerDevice()}};
}

Json logInByPassword(Call& call) {
    call.requireDevice(call.data);
    const std::string username = textOrEmpty(call.data, "username");
    const User* user = call.house.accounts.authenticate(username, textOrEmpty(call.data, "password"));
    if (!user)
        throw Refusal("wrong user name or password", Result::Unauthorised);
    // Other roles get their record alone: no account is opened and no user token is issued.
    if (user->role != "player")
        return {{"success", true}, {"user", userRecord(username, user->role)}};
    return admit(call, call.house.accounts.open(username), username);
}

Json logInAsGuest(Call& call) {
    call.requireDevice(call.data);
    return admit(call, call.house.accounts.guest(requiredText(call.data, "deviceId")), "guest");
}

Json logInByFacebook(Call& call) {
    call.requireDevice(call.data);
    // friendsScores builds the name in the same way, so a friend's request finds this account by
    // its id.
    const std::string name = Accounts::facebookAccountName(requiredText(call.data, "facebook_id"));
    return admit(call, call.house.accounts.open(name), textOrEmpty(call.data, "facebok_name"));
}

Json logOut(Call& call) {
    call.house.accounts.logOut(textOrEmpty(call.data, "userToken"));
    return nullptr;
}

Json hello(Call& call) {
    const Account& account = playerOrLogOut(call);
    call.house.lastPlayer = account.name;
    Json data = {{"systemCfg", systemConfig(call.house.switches())}, {"social", socialData(call.house, account)}};
    if (const auto latest = latestRound(account); latest != account.rounds.end())
        data["resumable"] = {{"gameId", latest->first}, {"brokenTime", readableTime(latest->second.playedAt)}};
    call.pushes.push_back(balancePush(account));
    return {{"data", data}};
}

Json reconnect(Call& call) {
    const Account& account = call.player();
    const auto latest = latestRound(account);
    const bool unfinished = latest != account.rounds.end();
    const Round round = unfinished ? latest->second : Round{};

    Json reply = respond({{"creditsObject", {{"credits", account.credits}, {"totalWin", round.win}}},
                          {"randoms", round.randoms},
                          {"systemCfg", systemConfig(call.house.switches())}});
    Json& data = reply["data"];
    data["tokenObject"] = {{"deviceToken", member(call.request, "deviceToken")},
                           {"userToken", member(call.request, "userToken")}};
    if (unfinished) {
        // Number games do not set lines, so the divisor is kept at 1 or more. A stake of 100 on 20
        // lines gives 5 per line, and with a divisor of 1 it stays 100.
        const int lines = std::max(round.lines, 1);
        data["gsid"] = round.id;
        data["response"]["resumeObject"] = {
            {"gsid", round.id},
            {"bet", {{"betPerLine", round.stake / lines}, {"numberOfLines", lines}, {"totalBet", round.stake}}}};
    }
    return reply;
}

Json issuePin(Call& call) {
    call.player();
    std::string pin = call.house.accounts.newToken().substr(0, PIN_DIGITS);
    // Turns the letters a to f into 0 to 5, so c3f09a becomes 235090. This needs a token of
    // lower-case hex digits.
    std::ranges::transform(pin, pin.begin(),
                           [](char hex) { return hex >= 'a' ? static_cast<char>(hex - 'a' + '0') : hex; });
    return respond({{"pin", pin}, {"pinExpire", isoTime(call.now + PIN_LIFETIME_SECONDS)}});
}

Json takeLogLine(Call& call) {
    // Quoted, so that a client cannot write control characters to the terminal.
    call.house.options.log("a client logs " + member(call.data, "message").dump());
    return nullptr;
}

} // namespace korvane::sandbox
