/*
 * Runs the card gamble as pairs of a request and the handler that applies its reply to the credit
 * and bonus models. Handlers signal an unusable reply by throwing `BadReply`, which the channel
 * turns into the end of the game. The timeout is the exception: its reply is not awaited, and a
 * bad one is only logged.
 */
#include "game/service/BonusService.hpp"

#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "game/model/BonusModel.hpp"
#include "game/model/TargetCodeModel.hpp"
#include "game/model/vo/Bonus.hpp"
#include "game/model/vo/Reply.hpp"
#include "game/signal/BonusEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "net/model/vo/Vocabulary.hpp"

namespace korvane::game {
namespace {

/// As the only action left, this says that the gamble is lost.
constexpr std::string_view BONUS_EXIT = "BONUS_EXIT";
/// A collected win has been counted into the balance this many seconds before the gamble ends.
constexpr double COUNT_LEAD = 0.5;

// A missing or unreadable `result` fails here too, since an empty optional equals no value.
const core::Json& successfulResponse(const core::Json& reply, std::string_view failure) {
    if (core::asInteger(core::at(reply, "result")) != net::SocketResult::SUCCESS)
        throw BadReply(std::string(failure));
    return requireObject(reply, "data.response");
}

} // namespace

void BonusService::startGamble() {
    request("/slotgame/bonus/init", core::Json::object(), &BonusService::applyInit);
}

void BonusService::sendItem(int item) {
    core::Json data{{"selected", item}};
    // This has to come before the request, which moves `data` away.
    _testCodes.spendOn(data);
    request("/slotgame/bonus/select", std::move(data), &BonusService::applyChoice);
}

void BonusService::half() {
    request("/slotgame/bonus/half", core::Json::object(), &BonusService::applyChoice);
}

void BonusService::collect() {
    request("/slotgame/bonus/collect", core::Json::object(), &BonusService::applyCollect);
}

void BonusService::timeout() {
    // The game has moved on by then: nothing waits for this reply.
    request("/slotgame/bonus/timeout", core::Json::object(), &BonusService::applyTimeout, net::Awaited::No);
}

void BonusService::request(std::string_view cmd, core::Json data, Apply apply, net::Awaited awaited) {
    _channel.request(
        cmd, std::move(data), [this, apply](const core::Json& reply) { (this->*apply)(reply); }, awaited);
}

void BonusService::applyInit(const core::Json& reply) {
    const core::Json& response = successfulResponse(reply, "BONUS_STARTED INIT SOCKET ERROR");
    const core::Money balance = requireAmount(response, "creditsObject.credits");
    const core::Money baseWin = requireAmount(response, "bonus.baseWin");

    // Any balance pushed before this reply, held or already on show, counts the win that is at stake now.
    _credits.pendingDeposit.reset();
    _credits.setBalance(balance);
    _credits.dropReplyBalance();
    _bonus.initBonus(baseWin, core::fromJson<std::vector<int>>(core::at(response, "bonus.history")));
}

void BonusService::applyChoice(const core::Json& reply) {
    const core::Json& response = core::at(reply, "data.response");
    if (!response.is_object())
        throw BadReply("ITEM BONUS_STARTED SOCKET ERROR");
    const core::Json& actions = requireList(response, "availableActions");
    const auto drawn = core::fromJson<UpdateBonusVO>(requireObject(response, "bonus"));
    // One action left means that the gamble is over: lost if it is `BONUS_EXIT`, otherwise won.
    // With two actions left, it goes on.
    const bool over = actions.size() == 1;

    if (over && core::asText(actions.front()) == BONUS_EXIT) {
        // A lost gamble is settled before the amounts below are read, so its reply needs no
        // `creditsObject`.
        _bonus.applyUpdateBonus(drawn.win, drawn.random, drawn.history, true);
        _credits.clearPendingBalance();
        _bonus.endBonus();
        return;
    }

    const core::Money balance = requireAmount(response, "creditsObject.credits");
    const core::Money totalWin = requireAmount(response, "creditsObject.totalWin");
    // The last draw shows its own win, while an earlier one shows the running `totalWin`. Either
    // way, the amounts have been read by now, so a bad one throws before the models change.
    _bonus.applyUpdateBonus(over ? core::Money{drawn.win} : totalWin, drawn.random, drawn.history, over);
    if (over) {
        // The win and its balance are recorded first, for `applyPendingWin` to work on, and the
        // gamble ends last.
        _credits.creditsWon(totalWin, balance);
        _credits.applyPendingWin();
        _bonus.endBonus();
    } else {
        _credits.setBalance(balance);
    }
}

void BonusService::applyCollect(const core::Json& reply) {
    const core::Json& response = successfulResponse(reply, "COLLECT SOCKET ERROR");
    const core::Money collected = requireAmount(response, "bonus.collect");
    const core::Money balance = requireAmount(response, "creditsObject.credits");

    _credits.creditsWon(collected, balance);
    _credits.applyPendingWin();
    _collectReceived.dispatch();
    // If `endBonusDelay()` gives 3, the balance is applied with 3 - 0.5 = 2.5 seconds.
    _credits.applyPendingBalance(true, _bonus.endBonusDelay() - COUNT_LEAD);
    _bonus.endBonus();
}

void BonusService::applyTimeout(const core::Json& reply) {
    // The round has gone on without this reply, so a bad one ends nothing.
    const auto balance = core::asMoney(core::at(reply, "data.response.creditsObject.credits"));
    // The new balance only replaces a deposit that is still pending. With none pending, it is
    // dropped.
    if (!balance)
        _logger.warn("TIMEOUT SOCKET ERROR");
    else if (_credits.pendingDeposit)
        _credits.pendingDeposit = balance;
}

} // namespace korvane::game
