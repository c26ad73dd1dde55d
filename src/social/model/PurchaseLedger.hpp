#pragma once

#include "core/Signal.hpp"
#include "platform/store/Purchase.hpp"

#include <map>
#include <optional>
#include <vector>

namespace korvane::core {
class Logger;
}

namespace korvane::net {
class UserModel;
}

namespace korvane::platform {
class SharedObject;
class SharedObjects;
} // namespace korvane::platform

namespace korvane::social {

class FacebookModel;

/// Follows each paid purchase until the server has credited it, so that it is credited once.
///
/// Until then the store keeps the purchase, and the ledger keeps it with its buyer on the device, so that after a
/// restart it is sent again for the same player. From then on its id is saved on the device, and it is never deposited
/// again.
class PurchaseLedger {
public:
    PurchaseLedger(const net::UserModel& user, const FacebookModel& facebook, platform::SharedObjects& objects,
                   core::Logger& logger);

    /// The server has credited it, and its id is saved: the store may let it go.
    core::Signal<platform::Purchase> confirmed;

    /// Whoever is logged in now is the buyer of that product's next purchase.
    void noteOrder(const std::string& productId);
    /// Whoever is logged in now is the buyer of all that nobody ordered in this run.
    void noteSetUp();

    bool isConfirmed(const std::string& transactionId) const;
    bool isOpen(const std::string& transactionId) const;
    /// Whether a purchase of the product is open.
    bool holdsOpen(const std::string& productId) const;
    /// Does nothing for a purchase that is open or confirmed.
    void open(const platform::Purchase& purchase);

    /// The ids of the open purchases, oldest first.
    std::vector<std::string> openIds() const;
    /// The purchase, if it waits to be sent and its buyer is logged in. It then counts as sent.
    std::optional<platform::Purchase> takeForDeposit(const std::string& transactionId);

    void confirm(const std::string& transactionId);
    /// The reply was lost with the connection: the purchase waits to be sent again. One that the server has answered
    /// without crediting it stays open and counts as sent, for the rest of the run.
    void sendAgain(const std::string& transactionId);

private:
    struct Entry {
        platform::Purchase purchase;
        std::optional<std::string> buyer;
        bool sent = false;
    };

    /// What tells the player who is logged in from any other.
    std::optional<std::string> player() const;
    std::vector<Entry>::iterator find(const std::string& transactionId);
    /// Takes up what an earlier run left open, passing over an entry that cannot be read.
    void load(core::Logger& logger);
    void save();

    const net::UserModel& _user;
    const FacebookModel& _facebook;
    platform::SharedObject& _confirmedIds;
    platform::SharedObject& _openStored;
    std::vector<Entry> _open;
    std::map<std::string, std::optional<std::string>> _orderedBy;
    std::optional<std::string> _setUpBy;
};

} // namespace korvane::social
