#pragma once

#include "lobby/signal/SocialEvents.hpp"
#include "net/service/Request.hpp"

#include <deque>
#include <optional>

namespace korvane::core {
class Logger;
}

namespace korvane::social {

class PurchaseLedger;

/// Asks the server to credit a purchase, a share or an invitation, and for the friends' scores. The server decides
/// every amount.
class SocialService {
public:
    SocialService(net::ISocketService& socket, const net::UserModel& user, const net::DeviceModel& device,
                  PurchaseLedger& ledger, core::Logger& logger, lobby::UpdateFacebookModelWithSocialData& socialData,
                  lobby::UpdateFacebookModelWithScoresData& scoresData, lobby::SocialCreditObjectReceived& credited);

    /// Sends the purchase if there is a connection and its buyer is logged in. Otherwise it waits.
    void requestCreditUpdateAfterInAppPurchase(const platform::Purchase& purchase);
    /// Sends the player's purchases that are unsent, or whose reply was lost. Their replies close no box.
    void depositWaitingPurchases();

    /// Neither is ever repeated, and nothing waits for their replies.
    void postOnWallCreditUpdate(core::Instant date);
    void inviteFriendsCreditUpdate(core::Instant date);

    /// Nothing waits for the reply.
    void getScores(const SharedFriends& friends);

    /// From the first deposit on a connection to its end.
    bool hearsDepositReplies() const { return _depositReply.waiting(); }
    /// From a request for the scores to its reply, or to the connection's end if none comes.
    bool hearsScores() const { return _scoresReply.waiting(); }

private:
    /// A deposit that is on the wire. A reply that names a transaction answers that purchase; others are matched in
    /// the order in which the requests went out.
    struct Deposit {
        std::optional<platform::Purchase> purchase;
        bool closesBoxes = true;
    };

    void depositPurchase(const std::string& transactionId, bool closesBoxes);
    void depositReward(std::string_view kind, core::Instant date);
    void onWritten(const std::string& cmd);
    void awaitDeposit();
    void onDepositReply(const core::Json& reply);
    /// The deposit that the reply answers, or none: a repeat, or a reply that nothing awaits.
    std::optional<std::size_t> answered(const core::Json& reply);
    void settle(const platform::Purchase& purchase, bool credited);
    void onScoresReply(const core::Json& reply);
    void stopWaiting();

    net::ISocketService& _socket;
    const net::UserModel& _user;
    const net::DeviceModel& _device;
    PurchaseLedger& _ledger;
    core::Logger& _logger;
    lobby::UpdateFacebookModelWithSocialData& _socialData;
    lobby::UpdateFacebookModelWithScoresData& _scoresData;
    lobby::SocialCreditObjectReceived& _credited;
    std::deque<Deposit> _deposits;
    /// The last deposit reply heard on this connection, as text.
    std::string _lastReply;
    /// A deposit reply on this connection has named a purchase of this client's.
    bool _namesTransactions = false;
    net::ReplyListener _depositReply;
    net::ReplyListener _scoresReply;
    core::Scope _scope;
};

/// Sends a sample purchase, to try a server's check of receipts. It does not wait for the reply.
class SendToServerDebugService {
public:
    SendToServerDebugService(net::ISocketService& socket, const net::UserModel& user, const net::DeviceModel& device)
        : _socket(socket), _user(user), _device(device) {}

    void sendDataToSever();

private:
    net::ISocketService& _socket;
    const net::UserModel& _user;
    const net::DeviceModel& _device;
};

} // namespace korvane::social
