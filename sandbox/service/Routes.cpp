#include "sandbox/service/Routes.hpp"

#include "sandbox/service/Gamble.hpp"
#include "sandbox/service/NumberGames.hpp"
#include "sandbox/service/Session.hpp"
#include "sandbox/service/Slots.hpp"
#include "sandbox/service/Social.hpp"

#include <algorithm>

namespace korvane::sandbox {

namespace {

enum class Kind {
    Replied,
    /// The client reads no reply, so a refusal is told by the pushes alone.
    Unreplied,
    /// A paid spin or draw: the client takes its stake off the balance that it shows as it asks.
    PaidRound,
};

struct Route {
    std::string_view command;
    Json (*handle)(Call&);
    Kind kind = Kind::Replied;
};

constexpr Route ROUTES[] = {
    {"/device", registerDevice},
    {"/login", logInByPassword},
    {"/login-guest", logInAsGuest},
    {"/login-facebook", logInByFacebook},
    {"/logout", logOut, Kind::Unreplied},
    {"/hello", hello},
    {"/reconnect", reconnect},
    {"/pin", issuePin},
    {"/log", takeLogLine, Kind::Unreplied},
    {"/deposit-social", deposit},
    {"/scores-social", friendsScores},
    {"/slotgame/init", initSlot},
    {"/slotgame/resume", resumeSlot},
    {"/slotgame/spin", paidSpin, Kind::PaidRound},
    {"/slotgame/freespin", freeSpin},
    {"/slotgame/exit", exitSlot, Kind::Unreplied},
    {"/slotgame/bonus/init", startGamble},
    {"/slotgame/bonus/select", chooseColour},
    {"/slotgame/bonus/half", takeHalf},
    {"/slotgame/bonus/collect", collectGamble},
    {"/slotgame/bonus/timeout", declineGamble},
    {"/bingogame/init", initNumberGame},
    {"/bingogame/resume", resumeNumberGame},
    {"/bingogame/start", paidDraw, Kind::PaidRound},
    {"/bingogame/freestart", freeDraw},
    {"/bingogame/collect", collectDraw, Kind::Unreplied},
    {"/bingogame/exit", exitNumberGame, Kind::Unreplied},
};

Json route(Call& call, const Route* found) {
    if (!found)
        throw Refusal("unknown command");
    // A broken test code must be refused before any stake is taken.
    forcedBy(call.data);
    Json reply = found->handle(call);
    if (!reply.is_null())
        reply.update({{"cmd", found->command}, {"result", Result::Success}});
    return reply;
}

bool toldBalance(const Call& call) {
    return std::ranges::any_of(call.pushes,
                               [](const Json& push) { return push.value("cmd", std::string()) == "/credit/changed"; });
}

/// The client has taken the stake off the balance that it shows, also of a round refused before its player was known.
void tellBalanceAfterARefusedRound(Call& call) {
    if (const Account* account = call.account ? call.account : call.knownPlayer(); account && !toldBalance(call))
        call.pushes.insert(call.pushes.begin(), balancePush(*account));
}

/// While games are off, the client ends a game at the switch's push and reads none of its replies, so what a game
/// request that crossed the push did to the balance (a free round, a gamble's move) must come as a push too.
void tellBalanceWhileGamesAreOff(Call& call, const std::string& command) {
    const bool gameRequest = command.starts_with("/slotgame/") || command.starts_with("/bingogame/");
    if (gameRequest && !call.house.switches().canPlayGame && call.account && !toldBalance(call))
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
    const auto* found = std::ranges::find(ROUTES, command, &Route::command);
    const Route* known = found == std::end(ROUTES) ? nullptr : found;
    const Kind kind = known ? known->kind : Kind::Replied;
    const auto now = std::chrono::floor<std::chrono::seconds>(house.options.now()).time_since_epoch().count();
    Call call{house, connection, request, member(request, "data"), now};
    Json reply;
    try {
        reply = route(call, known);
    } catch (const Refusal& refusal) {
        reply = refuse(house, command, refusal);
    } catch (const std::exception& error) {
        reply = refuse(house, command, Refusal(error.what(), Result::Failure));
    }
    const bool refused = !reply.is_null() && reply.at("result") != Result::Success;
    if (refused && kind == Kind::PaidRound)
        tellBalanceAfterARefusedRound(call);
    if (refused && kind == Kind::Unreplied)
        reply = nullptr;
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
