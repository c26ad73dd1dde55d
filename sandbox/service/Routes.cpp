#include "sandbox/service/Routes.hpp"

#include "sandbox/service/Gamble.hpp"
#include "sandbox/service/NumberGames.hpp"
#include "sandbox/service/Session.hpp"
#include "sandbox/service/Slots.hpp"
#include "sandbox/service/Social.hpp"

#include <algorithm>

namespace korvane::sandbox {

namespace {

struct Route {
    std::string_view command;
    Json (*handle)(Call&);
};

constexpr Route ROUTES[] = {
    {"/device", registerDevice},
    {"/login", logInByPassword},
    {"/login-guest", logInAsGuest},
    {"/login-facebook", logInByFacebook},
    {"/logout", logOut},
    {"/hello", hello},
    {"/reconnect", reconnect},
    {"/pin", issuePin},
    {"/log", takeLogLine},
    {"/deposit-social", deposit},
    {"/scores-social", friendsScores},
    {"/slotgame/init", initSlot},
    {"/slotgame/resume", resumeSlot},
    {"/slotgame/spin", paidSpin},
    {"/slotgame/freespin", freeSpin},
    {"/slotgame/exit", exitSlot},
    {"/slotgame/bonus/init", startGamble},
    {"/slotgame/bonus/select", chooseColour},
    {"/slotgame/bonus/half", takeHalf},
    {"/slotgame/bonus/collect", collectGamble},
    {"/slotgame/bonus/timeout", declineGamble},
    {"/bingogame/init", initNumberGame},
    {"/bingogame/resume", resumeNumberGame},
    {"/bingogame/start", paidDraw},
    {"/bingogame/freestart", freeDraw},
    {"/bingogame/collect", collectDraw},
    {"/bingogame/exit", exitNumberGame},
};

Json route(Call& call, const std::string& command) {
    const auto* found = std::ranges::find(ROUTES, command, &Route::command);
    if (found == std::end(ROUTES))
        throw Refusal("unknown command");
    // A broken test code must be refused before any stake is taken.
    forcedBy(call.data);
    Json reply = found->handle(call);
    if (!reply.is_null())
        reply.update({{"cmd", command}, {"result", Result::Success}});
    return reply;
}

/// While games are off, the client ends a game at the switch's push and reads none of its replies, so what a game
/// request that crossed the push did to the balance (a free round, a gamble's move) must come as a push too.
void tellBalanceWhileGamesAreOff(Call& call, const std::string& command) {
    const bool gameRequest = command.starts_with("/slotgame/") || command.starts_with("/bingogame/");
    const bool told = std::ranges::any_of(
        call.pushes, [](const Json& push) { return push.value("cmd", std::string()) == "/credit/changed"; });
    if (gameRequest && !call.house.switches().canPlayGame && call.account && !told)
        call.pushes.push_back(balancePush(*call.account));
}

Json refuse(House& house, const std::string& command, const Refusal& refusal) {
    house.options.log("refused " + Json(command).dump() + ": " + refusal.what());
    return errorReply(command, refusal);
}

} // namespace

Answer answer(House& house, ConnectionId connection, std::string_view line) {
    Json request;
    try {
        request = parseRequest(line);
    } catch (const Refusal& refusal) {
        return {.messages = std::vector<Json>(1, refuse(house, "", refusal))};
    }

    const std::string command = textOrEmpty(request, "cmd");
    const auto now = std::chrono::floor<std::chrono::seconds>(house.options.now()).time_since_epoch().count();
    Call call{house, connection, request, member(request, "data"), now};
    Json reply;
    try {
        reply = route(call, command);
    } catch (const Refusal& refusal) {
        reply = refuse(house, command, refusal);
    } catch (const std::exception& error) {
        reply = refuse(house, command, Refusal(error.what(), Result::Failure));
    }
    tellBalanceWhileGamesAreOff(call, command);
    if (!reply.is_null())
        call.pushes.insert(call.pushes.begin(), std::move(reply));
    return {std::move(call.pushes), call.account};
}

Json errorReply(const std::string& command, const Refusal& refusal) {
    Json reply = {{"cmd", command.empty() ? "/error" : command},
                  {"result", refusal.result},
                  {"result_description", refusal.what()}};
    if (command.starts_with("/login"))
        reply["success"] = false;
    return reply;
}

} // namespace korvane::sandbox
