#include "social/service/SocialService.hpp"

#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "net/service/SocketService.hpp"
#include "social/model/PurchaseLedger.hpp"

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
    _deposits.back() = {.purchase = purchase,
                        .closesBoxes = closesBoxes,
                        .firstSending = _sentBefore.insert(purchase->transactionId).second};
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

/// Once every deposit has its reply, a reply that comes all the same is still heard, for the balance it brings.
void SocialService::awaitDeposit() {
    _depositReply.await(
        DEPOSIT_COMMAND, [this](const Json& reply) { onDepositReply(reply); },
        _deposits.empty() ? net::Awaited::No : net::Awaited::Yes);
}

void SocialService::onDepositReply(const Json& reply) {
    // Each credit raises the total deposit, so a reply that credits what the last one credited, to the same total, is
    // that one again. Were it taken for the next deposit's, that purchase might be let go before the server has read
    // it. One that credits nothing can be a reply in its own right, to a purchase that the server has credited
    // already, and passed over it would leave its deposit awaited until the connection is given up for lost; but a
    // purchase sent for the first time is one that the server credits, so it cannot be the answer to that.
    const Json& creditChanged = core::at(reply, "data.creditChanged");
    if (creditChanged.is_object()) {
        std::string text = core::jsonText(creditChanged);
        const bool credits = core::asInteger(core::at(creditChanged, "amountAdded")).value_or(0) > 0;
        const bool firstSending = !_deposits.empty() && _deposits.front().firstSending;
        if (text == _lastCredit && (credits || firstSending)) {
            _logger.warn("A deposit reply came twice: {}", text);
            awaitDeposit();
            return;
        }
        _lastCredit = std::move(text);
    }
    // A reply with no deposit left follows one that was taken for its own though it was a repeat: it confirms nothing,
    // but the stream's order makes its balance the latest.
    const Deposit deposit = _deposits.empty() ? Deposit{.closesBoxes = false} : std::move(_deposits.front());
    if (!_deposits.empty())
        _deposits.pop_front();
    awaitDeposit();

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
    _lastCredit.clear();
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
