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
    // Written, it was awaited as a reward's until now.
    awaitDeposit();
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
        // Nothing waits for the scores, so a server slow to send them ends no connection.
        _scoresReply.await(
            SCORES_COMMAND, [this](const Json& reply) { onScoresReply(reply); }, net::Awaited::No);
    }
}

/// Only a purchase's reply is awaited: nothing waits for a share's or an invitation's, so a server slow to answer
/// one ends no connection. Once every purchase has its reply, a reply that comes all the same is still heard, so that
/// one after it is compared with it.
void SocialService::awaitDeposit() {
    const bool purchaseOwed =
        std::ranges::any_of(_deposits, [](const Deposit& deposit) { return deposit.purchase.has_value(); });
    _depositReply.await(
        DEPOSIT_COMMAND, [this](const Json& reply) { onDepositReply(reply); },
        purchaseOwed ? net::Awaited::Yes : net::Awaited::No);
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
    // The balance is read as every balance is; one that breaks the rule moves nothing, but the credit stands.
    const Json& balance = core::at(creditChanged, "creditAmount");
    if (const std::string_view fault = core::moneyFault(balance); fault.empty()) {
        auto credit = core::fromJson<SocialCreditVO>(creditChanged);
        credit.closesBoxes = deposit.closesBoxes;
        _credited.dispatch(credit);
    } else if (!balance.is_null()) {
        _logger.warn("The balance of a deposit's reply is passed over, since {}: {}", fault, core::jsonText(balance));
    }
}

std::optional<std::size_t> SocialService::answered(const Json& reply) {
    std::string text = core::jsonText(reply);
    const bool heardJustNow = text == _lastReply;
    _lastReply = std::move(text);

    // A reply that names a purchase of this client's answers that purchase, or none: one that came twice finds it
    // answered or confirmed. A name that is none of them is the server's own, and tells nothing.
    if (const auto named = core::asText(core::at(reply, "data.transactionId"))) {
        const auto found = std::ranges::find_if(_deposits, [&](const Deposit& deposit) {
            return deposit.purchase && deposit.purchase->transactionId == *named;
        });
        if (found != _deposits.end()) {
            _namesTransactions = true;
            return found - _deposits.begin();
        }
        if (_ledger.isOpen(*named) || _ledger.isConfirmed(*named)) {
            _namesTransactions = true;
            return std::nullopt;
        }
    }
    // Otherwise the reply is matched in order. A share and an invitation refused alike get the same reply, so only
    // ahead of a purchase is a reply that says just what the last one said taken for that one again, whatever it
    // credits: were it taken for the purchase's, the purchase might be let go before the server has read it; passed
    // over, a reply that was in fact its own leaves the purchase to be sent again on the next connection. On a
    // connection whose server names the transactions it credits, a credit with no name is a reward's.
    const bool credits = core::at(reply, "data.creditChanged").is_object();
    // One that adds credit and says just what the last one said is the last one again, whoever is next in line: two
    // credits in a row leave two balances.
    if (heardJustNow && core::asMoney(core::at(reply, "data.creditChanged.amountAdded")).value_or(0) > 0)
        return std::nullopt;
    for (std::size_t index = 0; index < _deposits.size(); ++index) {
        if (!_deposits[index].purchase)
            return index;
        if (credits && _namesTransactions)
            continue;
        return heardJustNow ? std::nullopt : std::optional(index);
    }
    return std::nullopt;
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
    // The next connection may reach a server that names no transaction.
    _namesTransactions = false;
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
