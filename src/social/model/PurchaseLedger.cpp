/*
 * Tracks purchases from opening to confirmation, in memory and on the device. open records a
 * purchase with its buyer, takeForDeposit hands it out once and only to that buyer, and confirm
 * removes it and keeps its id; sendAgain lets it be handed out once more. The open list and the
 * confirmed ids are stored apart, and the order of writing them matters. The sent mark lives in
 * memory only.
 */
#include "social/model/PurchaseLedger.hpp"

#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "platform/storage/SharedObjects.hpp"
#include "social/model/FacebookModel.hpp"

#include <algorithm>

namespace korvane::social {

namespace {

/// How an open purchase is kept on the device. Whether it was sent is not: after a restart, it is sent again.
struct StoredEntry {
    platform::Purchase purchase;
    std::optional<std::string> buyer;
};
BOOST_DESCRIBE_STRUCT(StoredEntry, (), (purchase, buyer))

constexpr std::string_view OPEN_KEY = "purchases";

} // namespace

PurchaseLedger::PurchaseLedger(const net::UserModel& user, const FacebookModel& facebook,
                               platform::SharedObjects& objects, core::Logger& logger)
    : _user(user), _facebook(facebook), _confirmedIds(objects.open("confirmedPurchases")),
      _openStored(objects.open("openPurchases")) {
    // Runs last because it needs both stores: entries come from one and are checked against the
    // ids in the other.
    load(logger);
}

void PurchaseLedger::load(core::Logger& logger) {
    const core::Json& stored = core::at(_openStored.data(), OPEN_KEY);
    if (!stored.is_array())
        return;
    for (const core::Json& item : stored) {
        StoredEntry entry;
        // Confirming goes by the id, so an entry without one is refused.
        if (!item.is_object() || !core::fill(entry, item) || entry.purchase.transactionId.empty()) {
            logger.warn("An open purchase kept on the device cannot be read and is passed over: {}",
                        core::jsonText(core::at(item, "purchase.transactionId")));
            continue;
        }
        // A run that ended between saving the confirmation and this ledger left the entry behind.
        if (!isOpen(entry.purchase.transactionId) && !isConfirmed(entry.purchase.transactionId))
            _open.push_back({.purchase = std::move(entry.purchase), .buyer = std::move(entry.buyer)});
    }
}

void PurchaseLedger::save() {
    core::Json stored = core::Json::array();
    for (const Entry& entry : _open)
        stored.push_back(core::toJson(StoredEntry{.purchase = entry.purchase, .buyer = entry.buyer}));
    _openStored.set(OPEN_KEY, std::move(stored));
}

void PurchaseLedger::noteOrder(const std::string& productId) {
    _orderedBy[productId] = player();
}

void PurchaseLedger::noteSetUp() {
    _setUpBy = player();
}

bool PurchaseLedger::isConfirmed(const std::string& transactionId) const {
    return _confirmedIds.data().contains(transactionId);
}

bool PurchaseLedger::isOpen(const std::string& transactionId) const {
    return std::ranges::any_of(_open,
                               [&](const Entry& entry) { return entry.purchase.transactionId == transactionId; });
}

bool PurchaseLedger::holdsOpen(const std::string& productId) const {
    return std::ranges::any_of(_open, [&](const Entry& entry) { return entry.purchase.productId == productId; });
}

void PurchaseLedger::open(const platform::Purchase& purchase) {
    if (isOpen(purchase.transactionId) || isConfirmed(purchase.transactionId))
        return;
    // The order names the buyer even if another player set up the store: A sets up and B orders p,
    // so p goes to B, while an unordered q goes to A. An order noted with nobody logged in leaves
    // the buyer empty.
    const auto order = _orderedBy.find(purchase.productId);
    _open.push_back({.purchase = purchase, .buyer = order != _orderedBy.end() ? order->second : _setUpBy});
    save();
}

std::vector<std::string> PurchaseLedger::openIds() const {
    std::vector<std::string> ids;
    for (const Entry& entry : _open)
        ids.push_back(entry.purchase.transactionId);
    return ids;
}

std::optional<platform::Purchase> PurchaseLedger::takeForDeposit(const std::string& transactionId) {
    const auto entry = find(transactionId);
    // The buyer is tested for presence first, since two empty optionals compare equal and a
    // purchase without a buyer would match when nobody is logged in.
    if (entry == _open.end() || entry->sent || !entry->buyer || entry->buyer != player())
        return std::nullopt;
    entry->sent = true;
    return entry->purchase;
}

void PurchaseLedger::confirm(const std::string& transactionId) {
    const auto entry = find(transactionId);
    if (entry == _open.end())
        return;
    // Copied because the erase destroys the entry, while its id and the signal still need the
    // purchase.
    const platform::Purchase purchase = entry->purchase;
    _open.erase(entry);
    // Should the disk refuse, finishing the purchase is still what best prevents a repeat.
    _confirmedIds.set(purchase.transactionId, true);
    // Comes after the id is stored. The other way round, a run ending in between would leave no
    // trace of the purchase, and if the store reported it again, open would accept it as new and
    // let it be deposited twice.
    save();
    confirmed.dispatch(purchase);
}

void PurchaseLedger::sendAgain(const std::string& transactionId) {
    if (const auto entry = find(transactionId); entry != _open.end())
        entry->sent = false;
}

std::optional<std::string> PurchaseLedger::player() const {
    if (!_user.userVO)
        return std::nullopt;
    // The server's id is preferred; the fallback puts the login type in front, so that a username
    // and an equal social id stay apart.
    if (!_user.userVO->_id.empty())
        return _user.userVO->_id;
    // Two people on the social network may have one name.
    const bool social = _user.loginType == net::LoginType::FACEBOOK_LOGIN && _facebook.loginResponse;
    return _user.loginType + '/' + (social ? _facebook.loginResponse->facebookId.value_or("") : _user.userVO->username);
}

std::vector<PurchaseLedger::Entry>::iterator PurchaseLedger::find(const std::string& transactionId) {
    return std::ranges::find_if(_open,
                                [&](const Entry& entry) { return entry.purchase.transactionId == transactionId; });
}

} // namespace korvane::social
