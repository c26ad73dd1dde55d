#include "social/service/SocialService.hpp"

#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "net/service/SocketService.hpp"
#include "social/model/PurchaseLedger.hpp"

#include <algorithm>

namespace korvane::social {
namespace {

using core::Json;

constexpr std::string_view DEPOSIT_COMMAND = "/deposit-social";
constexpr std::string_view SCORES_COMMAND = "/scores-social";

constexpr std::string_view IN_APP_PURCHASE = "inAppPurchase";
constexpr std::string_view POST_TO_WALL = "postToWall";
constexpr std::string_view INVITE_FRIENDS = "inviteFriends";

} // namespace

SocialService::SocialService(net::ISocketService& socket, const net::UserModel& user, const net::DeviceModel& device,
                             PurchaseLedger& ledger, core::Logger& logger,
                             lobby::UpdateFacebookModelWithSocialData& socialData,
                             lobby::UpdateFacebookModelWithScoresData& scoresData,
                             lobby::SocialCreditObjectReceived& credited)
    : _socket(socket), _user(user), _device(device), _ledger(ledger), _logger(logger), _socialData(socialData),
      _scoresData(scoresData), _credited(credited), _depositReply(socket), _scoresReply(socket) {
    socket.written.add(_scope, this, &SocialService::onWritten);
    socket.connectionEnded.add(_scope, this, &SocialService::stopWaiting);
}

void SocialService::requestCreditUpdateAfterInAppPurchase(const platform::Purchase& purchase) {
    if (purchase.transactionId.empty()) {
        _logger.error("Not valid Purchase object");
        return;
    }
    _ledger.open(purchase);
    depositPurchase(purchase.transactionId, true);
}

void SocialService::depositWaitingPurchases() {
    for (const std::string& transactionId : _ledger.openIds())
        depositPurchase(transactionId, false);
}

void SocialService::postOnWallCreditUpdate(core::Instant date) {
    depositReward(POST_TO_WALL, date);
}

void SocialService::inviteFriendsCreditUpdate(core::Instant date) {
    depositReward(INVITE_FRIENDS, date);
}

void SocialService::getScores(const SharedFriends& friends) {
    _socket.sendToServer(net::makeRequest(SCORES_COMMAND, _user, _device, {{"ids", idsOf(friends)}}));
}

void SocialService::depositPurchase(const std::string& transactionId, bool closesBoxes) {
    // Without a connection the socket would hold the request, and send it beside the repeat.
    if (!_socket.connected())
        return;
    const auto purchase = _ledger.takeForDeposit(transactionId);
    if (!purchase)
        return;
    _socket.sendToServer(net::makeRequest(DEPOSIT_COMMAND, _user, _device,
                                          {{"socialDepositType", IN_APP_PURCHASE},
                                           {"productId", purchase->productId},
                                           {"transactionId", purchase->transactionId},
                                           {"transactionReceipt", purchase->transactionReceipt},
                                           {"transactionTimestamp", purchase->transactionTimestamp},
                                           {"originalMessage", purchase->originalMessage},
                                           {"signature", purchase->signature}}));
    _deposits.back() = {.purchase = purchase, .closesBoxes = closesBoxes};
}

void SocialService::depositReward(std::string_view kind, core::Instant date) {
    _socket.sendToServer(net::makeRequest(DEPOSIT_COMMAND, _user, _device,
                                          {{"socialDepositType", kind}, {"utcString", core::utcText(date)}}));
}

/// Only what reaches the wire is awaited: a request that the socket holds may go out much later, or never.
void SocialService::onWritten(const std::string& cmd) {
    if (cmd == DEPOSIT_COMMAND) {
        _deposits.emplace_back();
        awaitDeposit();
    } else if (cmd == SCORES_COMMAND) {
        _scoresReply.await(SCORES_COMMAND, [this](const Json& reply) { onScoresReply(reply); });
    }
}

/// Once every deposit has its reply, a reply that comes all the same is still heard, so that one after it is compared
/// with it.
void SocialService::awaitDeposit() {
    _depositReply.await(
        DEPOSIT_COMMAND, [this](const Json& reply) { onDepositReply(reply); },
        _deposits.empty() ? net::Awaited::No : net::Awaited::Yes);
}

void SocialService::onDepositReply(const Json& reply) {
    const auto answer = answered(reply);
    if (!answer) {
        _logger.warn("A deposit reply came twice, or answers nothing awaited: {}",
                     core::jsonText(core::at(reply, "data")));
        awaitDeposit();
        return;
    }
    const Deposit deposit = std::move(_deposits[*answer]);
    _deposits.erase(_deposits.begin() + static_cast<std::ptrdiff_t>(*answer));
    awaitDeposit();

    const Json& creditChanged = core::at(reply, "data.creditChanged");
    if (deposit.purchase)
        settle(*deposit.purchase, creditChanged.is_object());
    if (core::has(reply, "data.social"))
        _socialData.dispatch(core::fromJson<SocialDataVO>(core::at(reply, "data.social")));
    if (core::asInteger(core::at(creditChanged, "creditAmount"))) {
        auto credit = core::fromJson<SocialCreditVO>(creditChanged);
        credit.closesBoxes = deposit.closesBoxes;
        _credited.dispatch(credit);
    }
}

std::optional<std::size_t> SocialService::answered(const Json& reply) {
    std::string text = core::jsonText(reply);
    const bool heardJustNow = text == _lastReply;
    _lastReply = std::move(text);

    // A reply that names its transaction answers that purchase, or none: one that came twice finds it answered.
    if (const auto named = core::asText(core::at(reply, "data.transactionId"))) {
        const auto found = std::ranges::find_if(_deposits, [&](const Deposit& deposit) {
            return deposit.purchase && deposit.purchase->transactionId == *named;
        });
        return found != _deposits.end() ? std::optional(found - _deposits.begin()) : std::nullopt;
    }
    // Otherwise a reply that says just what the last one said is taken for that one again, whatever it credits. Were
    // it taken for the next deposit's, that purchase might be let go before the server has read it; passed over, a
    // reply that was in fact its own leaves the purchase to be sent again on the next connection.
    if (heardJustNow || _deposits.empty())
        return std::nullopt;
    return 0;
}

void SocialService::settle(const platform::Purchase& purchase, bool credited) {
    if (credited) {
        _ledger.confirm(purchase.transactionId);
        return;
    }
    _logger.error("The server did not credit the purchase of {}, transaction {}", purchase.productId,
                  purchase.transactionId);
}

void SocialService::onScoresReply(const Json& reply) {
    if (const Json& scores = core::at(reply, "data.social.scores"); !scores.is_null())
        _scoresData.dispatch({.data = core::share(scores)});
}

void SocialService::stopWaiting() {
    _lastReply.clear();
    for (const Deposit& deposit : std::exchange(_deposits, {})) {
        if (deposit.purchase)
            _ledger.sendAgain(deposit.purchase->transactionId);
    }
}

void SendToServerDebugService::sendDataToSever() {
    constexpr std::size_t RECEIPT_LENGTH = 6836;
    _socket.sendToServer(net::makeRequest(DEPOSIT_COMMAND, _user, _device,
                                          {{"productId", "com.pellam.brannock.billing.creditsX500"},
                                           {"transactionId", "1000000000000001"},
                                           {"transactionReceipt", std::string(RECEIPT_LENGTH, 'A')},
                                           {"transactionTimestamp", "1700000000000"}}));
}

} // namespace korvane::social
