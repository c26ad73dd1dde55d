/*
 * Plays a store by keeping a list of holdings, in memory and on disk, and sending outcomes as
 * signals through `answers`. An operation starts with `begin`, directly or through `fails`, which
 * settles the fate that `report` then applies to its answers. Holdings are read back at
 * construction and saved after changes, so a purchase left unfinished in one run is reported by
 * `setUp` in the next. A holding leaves the list once it is both finished and no longer owned,
 * whichever comes first.
 */
#include "platform/standIn/StandInBilling.hpp"

#include "core/JsonMapping.hpp"
#include "core/WallClock.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace korvane::platform {

// Boost.Describe shows generic code just the fields named here, so a field added to `Holding` must
// be added to this list to be seen.
BOOST_DESCRIBE_STRUCT(StandInBilling::Holding, (), (purchase, finished, owned))

namespace {

// The first text ends the product id, so "10k" gives an id ending in "coins_10k"; the second is
// the price in euros.
constexpr std::array<std::pair<const char*, const char*>, 6> PRICES{
    {{"10k", "0.99"}, {"20k", "1.79"}, {"50k", "3.99"}, {"150k", "9.99"}, {"450k", "24.99"}, {"1000k", "49.99"}}};

std::vector<Product> packages() {
    std::vector<Product> products;
    for (const auto& [size, price] : PRICES) {
        const std::string id = fmt::format("com.pellam.brannock.billing.coins_{}", size);
        products.push_back({.id = id,
                            .type = std::string(Product::ONE_TIME),
                            .source = core::jsonText({{"productId", id}}),
                            .price = price,
                            .currencyCode = "EUR"});
    }
    return products;
}

} // namespace

StandInBilling::StandInBilling(Inbox& inbox, IFiles& files, core::Logger& logger, const core::IWallClock& clock)
    : products(packages()), answers(inbox), _clock(clock),
      _stored(files, logger, files.storageRoot() / "standInBilling.json") {
    core::fill(_holdings, core::at(_stored.data(), "holdings"));
    core::fill(_transactionCount, core::at(_stored.data(), "transactionCount"));
}

Purchase StandInBilling::record(const std::string& productId, std::string_view state) {
    const std::int64_t now = _clock.now().time_since_epoch().count();
    // The time keeps ids apart across data folders, and the count within a millisecond.
    const std::string id = fmt::format("{}-{}", now, ++_transactionCount);
    Purchase purchase{.productId = productId,
                      .transactionId = id,
                      .transactionReceipt = "stand-in-receipt-" + id,
                      .transactionTimestamp = now,
                      .originalMessage = "stand-in-message-" + id,
                      .signature = "stand-in-signature-" + id,
                      .transactionState = std::string(state)};
    // Any state but `PURCHASED` leaves the product unowned, so it can be bought again, yet the
    // holding stays until it is finished.
    _holdings.push_back({.purchase = purchase, .owned = state == TransactionState::PURCHASED});
    save();
    return purchase;
}

void StandInBilling::setUp(const std::string&) {
    if (fails(Operation::SetUp, setUpFailed))
        return;
    report(setUpSucceeded);
    if (const auto unfinished = unfinishedPurchases(); !unfinished.empty())
        report(purchasesUpdated, {.purchases = unfinished});
}

void StandInBilling::queryProducts(const std::vector<std::string>& productIds, const std::vector<std::string>&) {
    if (fails(Operation::Query, productsFailed))
        return;
    std::vector<Product> found;
    for (const std::string& id : productIds) {
        // Unknown ids are reported one by one before the final list, which keeps the order of the
        // request and goes out even when empty.
        if (const auto product = std::ranges::find(products, id, &Product::id); product != products.end())
            found.push_back(*product);
        else
            report(productInvalid, {.code = id, .message = "not on sale"});
    }
    report(productsLoaded, found);
}

bool StandInBilling::purchase(const PurchaseRequest& request) {
    begin(Operation::Buy);
    // A scripted failure comes before the check of ownership, and nothing is recorded in either
    // case.
    if (const auto failure = failures.find(Operation::Buy); failure != failures.end())
        report(purchaseFailed, {.error = failure->second});
    else if (owned(request.productId))
        report(purchaseFailed, {.error = {std::string(BillingError::ALREADY_OWNED), "already owned"}});
    else
        report(purchasesUpdated, {.purchases = {record(request.productId, purchaseOutcome)}});
    // True means that the call was taken, not that the sale succeeded. A sale is recorded and
    // saved before its answer is sent, so a lost answer still leaves a holding.
    return true;
}

void StandInBilling::finish(const Purchase& purchase) {
    begin(Operation::Finish);
    for (Holding& holding : _holdings)
        holding.finished |= holding.purchase.transactionId == purchase.transactionId;
    save();
}

std::vector<Purchase> StandInBilling::unfinishedPurchases() const {
    std::vector<Purchase> purchases;
    for (const Holding& holding : _holdings) {
        if (!holding.finished)
            purchases.push_back(holding.purchase);
    }
    return purchases;
}

bool StandInBilling::listPurchases() {
    if (fails(Operation::List, listFailed))
        return true;
    std::vector<Purchase> purchases;
    for (const Holding& holding : _holdings) {
        if (holding.owned)
            purchases.push_back(holding.purchase);
    }
    report(purchasesListed, purchases);
    return true;
}

void StandInBilling::consume(const PurchaseRequest& request) {
    if (fails(Operation::Consume, consumeFailed))
        return;
    if (_fate == Fate::RunLate) {
        _late.push_back([this, productId = request.productId] {
            // A fate still set here, `RunLate` itself or that of a later call, could hold back or
            // drop the answer of this consumption.
            _fate.reset();
            consumeNow(productId);
        });
        return;
    }
    consumeNow(request.productId);
}

void StandInBilling::consumeNow(const std::string& productId) {
    Holding* holding = owned(productId);
    if (!holding) {
        report(consumeFailed, {.message = "not owned"});
        return;
    }
    // `holding` points into `_holdings`, and `save` may erase entries there, so the pointer must
    // not be used after that call.
    holding->owned = false;
    save();
    report(consumed);
}

void StandInBilling::showProductView(const std::string& productId) {
    begin(Operation::ProductView);
    report(noted, "The store's page of " + productId + " was closed");
}

void StandInBilling::restorePurchases() {
    begin(Operation::Restore);
    report(noted, "Nothing to restore: every package is consumed");
}

void StandInBilling::refreshApplicationReceipt() {
    begin(Operation::Refresh);
    report(noted, "The application's receipt is up to date");
}

void StandInBilling::sendLateAnswers() {
    // The list is emptied before the first post, so an answer kept late is posted once.
    for (auto& answer : std::exchange(_late, {}))
        answers.post(std::move(answer));
}

void StandInBilling::begin(Operation operation) {
    // The fate is taken before `asked` goes out: a listener that sets `nextAnswers` there scripts
    // a following call, while its change to `failures` still counts for this one.
    _fate.reset();
    if (const auto fate = nextAnswers.find(operation); fate != nextAnswers.end()) {
        _fate = fate->second;
        nextAnswers.erase(fate);
    }
    asked.dispatch(operation);
}

bool StandInBilling::fails(Operation operation, core::Signal<BillingError>& failed) {
    begin(operation);
    const auto failure = failures.find(operation);
    if (failure != failures.end())
        report(failed, failure->second);
    return failure != failures.end();
}

StandInBilling::Holding* StandInBilling::owned(const std::string& productId) {
    const auto found = std::ranges::find_if(
        _holdings, [&](const Holding& holding) { return holding.owned && holding.purchase.productId == productId; });
    return found != _holdings.end() ? &*found : nullptr;
}

void StandInBilling::save() {
    // A consumed but unfinished purchase stays, because `unfinishedPurchases` must still return
    // it.
    std::erase_if(_holdings, [](const Holding& holding) { return holding.finished && !holding.owned; });
    _stored.update({{"holdings", core::toJson(_holdings)}, {"transactionCount", _transactionCount}});
}

} // namespace korvane::platform
