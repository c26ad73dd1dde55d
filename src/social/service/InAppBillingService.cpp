/*
 * Runs the store side of in-app purchases, from set-up and product loading to finishing and
 * consuming what was bought. A paid purchase goes out through `_purchaseFinished` and is finished
 * with the store only when the ledger counts it as confirmed, which `SocialService` brings about
 * once the server has credited it. Each listing of purchases then drives a pass that hands on the
 * unconfirmed ones and consumes at most one confirmed one, and a successful consumption asks for
 * the next listing. `_listingsAwaited`, `_consuming` and the timer `_bound` keep these passes from
 * overlapping. The store has to be set up first, since the requests return early until `onSetUp`
 * has run.
 */
#include "social/service/InAppBillingService.hpp"

#include "core/Clock.hpp"
#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "lobby/Config.hpp"
#include "lobby/signal/SocialEvents.hpp"
#include "platform/storage/SharedObjects.hpp"
#include "social/model/InAppPurchaseProductsModel.hpp"
#include "social/model/PurchaseLedger.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace korvane::social {
namespace {

using lobby::Config;
using platform::BillingError;
using platform::Product;
using platform::Purchase;
using State = platform::TransactionState;

// The order matters: `showProductView` without an id opens the first entry, here the 10K package.
constexpr std::array APP_STORE_IDS{Config::CREDIT_PACKAGE_10K_IOS,  Config::CREDIT_PACKAGE_20K_IOS,
                                   Config::CREDIT_PACKAGE_50K_IOS,  Config::CREDIT_PACKAGE_150K_IOS,
                                   Config::CREDIT_PACKAGE_450K_IOS, Config::CREDIT_PACKAGE_1000K_IOS};
// Besides the six packages this holds the four `PURCHASED_` ids, so `getProducts` asks Google Play
// for ten ids but the App Store for six.
constexpr std::array GOOGLE_PLAY_IDS{Config::CREDIT_PACKAGE_10K_ANDROID,  Config::CREDIT_PACKAGE_20K_ANDROID,
                                     Config::CREDIT_PACKAGE_50K_ANDROID,  Config::CREDIT_PACKAGE_150K_ANDROID,
                                     Config::CREDIT_PACKAGE_450K_ANDROID, Config::CREDIT_PACKAGE_1000K_ANDROID,
                                     Config::PURCHASED_ANDROID,           Config::PURCHASED_CANCELED,
                                     Config::PURCHASED_REFUNDED,          Config::PURCHASED_ITEM_UNAVAILABLE};

// `follow` finishes a purchase in one of these states at once, without handing it on. A state that
// is neither here nor `PURCHASED` is left with the store untouched.
constexpr std::array ENDED_WITHOUT_CREDIT{State::CANCELLED, State::FAILED,  State::REFUNDED,
                                          State::RESTORED,  State::REMOVED, State::NOT_ALLOWED};

// Prefers the `productId` inside the product's source JSON. The product's own id stands in when
// that field is missing or is no text, or when reading it throws a `runtime_error`; other
// exceptions pass through to the caller.
std::string idToConsume(const Product& product) {
    try {
        return core::asText(core::at(core::parseJson(product.source), "productId")).value_or(product.id);
    } catch (const std::runtime_error&) {
        return product.id;
    }
}

} // namespace

InAppBillingService::InAppBillingService(platform::Billing& store, const Config& config,
                                         InAppPurchaseProductsModel& model, PurchaseLedger& ledger,
                                         platform::SharedObjects& objects, core::TimerClock& timers,
                                         core::Logger& logger, lobby::InAppBillingSetupSuccess& setupSuccess,
                                         lobby::InAppBillingPurchaseFinished& purchaseFinished)
    : _store(store), _config(config), _model(model), _ledger(ledger), _objects(objects), _timers(timers),
      _logger(logger), _setupSuccess(setupSuccess), _purchaseFinished(purchaseFinished) {}

void InAppBillingService::init() {
    // Set before `setUp`, because `onSetUp` reads it to decide whether to dispatch
    // `_setupSuccess`. `deliverUnfinished` leaves it alone, which is what makes its set-up a quiet
    // one.
    _showsProducts = true;
    setUp();
}

void InAppBillingService::deliverUnfinished() {
    if (isSetup)
        finishPendingPurchases();
    else if (isSupported())
        setUp();
}

void InAppBillingService::setUp() {
    if (!isSupported() || isSetup) {
        _logger.debug("Billing is {}", isSetup ? "set up already" : "not supported");
        return;
    }
    // An exception from here on is only logged. `isSetup` stays false, so a later call can try
    // again.
    try {
        if (_store.isGooglePlay())
            _productIds.assign(GOOGLE_PLAY_IDS.begin(), GOOGLE_PLAY_IDS.end());
        else
            _productIds.assign(APP_STORE_IDS.begin(), APP_STORE_IDS.end());
        _logger.debug("Billing is supported: version {}, can make payments {}", _store.version(),
                      _store.canMakePayments());
        // The listeners have to be in place before the store is asked, or an answer raised during
        // the call would be missed.
        listen();
        _ledger.noteSetUp();
        _store.setUp(_config.GOOGLE_PLAY_INAPP_BILLING_KEY);
    } catch (const std::exception& failure) {
        _logger.debug("{}", failure.what());
    }
}

void InAppBillingService::dispose() {
    // Cleared first, so that nothing the store raises while it is being disposed of reaches this
    // object.
    _listeners.clear();
    _store.dispose();
    isSetup = false;
}

void InAppBillingService::listen() {
    // `setUp` may run again after a failure or a `dispose`. Without this clearing each signal
    // would be heard twice, and one answer would lower the count of listings by two. The count and
    // the consumption start afresh for the same reason: they belong to the earlier set-up.
    _listeners.clear();
    _listingsAwaited = 0;
    _consuming.reset();
    _store.setUpSucceeded.add(_listeners, this, &InAppBillingService::onSetUp);
    _store.productsLoaded.add(_listeners, this, &InAppBillingService::onProductsLoaded);
    _store.purchasesUpdated.add(_listeners, this, &InAppBillingService::onPurchasesUpdated);
    _store.purchaseFailed.add(_listeners, this, &InAppBillingService::onPurchaseFailed);
    _store.purchasesListed.add(_listeners, this, &InAppBillingService::onPurchasesListed);
    _store.consumed.add(_listeners, [this] {
        _logger.debug("consume success");
        onConsumeEnded(true);
    });
    _store.consumeFailed.add(_listeners, [this](const BillingError&) { onConsumeEnded(false); });
    _store.listFailed.add(_listeners, [this](const BillingError&) {
        // Kept at zero or above: when the bound has already given a listing up and set the count
        // to 0, its late failure would otherwise make it -1, and the next listing asked would
        // bring it only to 0 and look answered.
        _listingsAwaited = std::max(_listingsAwaited - 1, 0);
        boundAnswers();
    });
    // A set-up that failed shows nothing when a later one, asked for quietly, succeeds.
    _store.setUpFailed.add(_listeners, [this](const BillingError&) { _showsProducts = false; });
    _store.noted.add(_listeners, [this](const std::string& note) { _logger.debug("{}", note); });
    _ledger.confirmed.add(_listeners, this, &InAppBillingService::release);

    logFailure(_store.setUpFailed, "setup FAILURE! ");
    logFailure(_store.productsFailed, "products FAILED:: ");
    logFailure(_store.productInvalid, "invalid product:");
    logFailure(_store.listFailed, "getPurchases failed ");
    logFailure(_store.consumeFailed, "consume failed ");
}

// The listener keeps `heading` as a view and not as a copy, so the text must outlive the
// subscription. String literals do.
void InAppBillingService::logFailure(core::Signal<BillingError>& failure, std::string_view heading) {
    failure.add(_listeners, [this, heading](const BillingError& error) {
        _logger.debug("{}{}:{}", heading, error.code, error.message);
    });
}

void InAppBillingService::onSetUp() {
    _logger.debug("setup success");
    _logger.debug("can make payments: {}", _store.canMakePayments());
    // Set before the dispatch, so that a listener of `_setupSuccess` can ask for products straight
    // away. The exchange clears the flag, so one `init` leads to one dispatch at most.
    isSetup = true;
    if (std::exchange(_showsProducts, false))
        _setupSuccess.dispatch();
}

void InAppBillingService::getProducts() {
    query(_productIds);
}

void InAppBillingService::getProduct(const std::string& productId) {
    query({productId});
}

void InAppBillingService::query(const std::vector<std::string>& productIds) {
    if (!isSetup)
        return;
    _logger.debug("getProducts: {}", fmt::join(productIds, ","));
    _store.queryProducts(productIds, _subscriptionIds);
}

void InAppBillingService::onProductsLoaded(const std::vector<Product>& products) {
    _logger.debug("products loaded");
    // The new list replaces the old one and is not merged with it. `onPurchasesListed` looks
    // products up here, so it can consume only those of the latest load.
    _products = products;
    std::vector<ProductDataVO> onSale;
    for (const Product& product : products) {
        _logger.debug("{}: {} {}", product.id, product.currencyCode, product.price);
        onSale.push_back({.id = product.id, .price = product.price, .currencyCode = product.currencyCode});
    }
    _model.setProducts(std::move(onSale));
    // Takes up the pass that a listing had to leave because no product was known. The flag is
    // cleared before the new listing is asked for, and that listing sets it again if need be.
    if (std::exchange(_passOnLoad, false))
        getPurchases();
}

void InAppBillingService::makePurchaseByProductId(const std::string& productId) {
    if (!isSetup)
        return;
    // Noted before the store is asked, so the ledger knows of the order by the time any report of
    // the purchase arrives.
    _ledger.noteOrder(productId);
    // The purchase is started by the argument of this log call, so removing or disabling the line
    // as mere logging would stop purchases altogether.
    _logger.debug("makePurchase( {} ) = {}", productId, _store.purchase({.productId = productId}));
}

void InAppBillingService::onPurchasesUpdated(const platform::PurchaseUpdate& update) {
    // The error is only logged; the purchases that come with it are followed whatever its code.
    _logger.debug("purchases updated [{}]:{}", update.error.code, update.error.message);
    for (const Purchase& purchase : update.purchases)
        follow(purchase);
}

void InAppBillingService::follow(const Purchase& purchase) {
    log(purchase);
    if (purchase.transactionState == State::PURCHASED) {
        _logger.debug("purchase success");
        // The store may report a purchase again after the server has credited it. Then only
        // finishing it is left, and handing it on would ask for the credit a second time.
        if (_ledger.isConfirmed(purchase.transactionId))
            release(purchase);
        else
            handOn(purchase);
    } else if (std::ranges::count(ENDED_WITHOUT_CREDIT, purchase.transactionState) > 0) {
        _store.finish(purchase);
    }
}

void InAppBillingService::handOn(const Purchase& purchase) {
    // The same unconfirmed purchase can show up in several listings and updates. Once
    // `SocialService` has opened it in the ledger, its deposit is repeated from there, so it is
    // not dispatched again.
    if (!_ledger.isOpen(purchase.transactionId))
        _purchaseFinished.dispatch(purchase);
}

void InAppBillingService::release(const Purchase& purchase) {
    // Runs for a purchase found confirmed in `follow`, and whenever the ledger raises `confirmed`.
    // The listing asked for next starts the pass that can consume the product, so that it can be
    // bought again.
    _store.finish(purchase);
    getPurchases();
}

void InAppBillingService::onPurchaseFailed(const platform::PurchaseUpdate& update) {
    // The player still holds an unconsumed purchase of this product. A new pass hands it on if it
    // is unconfirmed, or may consume it if it is confirmed.
    if (update.error.code == BillingError::ALREADY_OWNED) {
        getPurchases();
        return;
    }
    if (update.error.code == BillingError::CANCELLED)
        return;
    _logger.debug("purchase failed [{}] :: {}", update.error.code, update.error.message);
    if (update.purchases.empty())
        return;
    // A purchase that is marked as paid goes the ordinary way even though it came with a failure,
    // so it stays with the store until it is confirmed.
    if (const Purchase& first = update.purchases.front(); first.transactionState == State::PURCHASED)
        follow(first);
    else
        _store.finish(first);
}

void InAppBillingService::getPurchases() {
    if (!isSetup)
        return;
    if (_store.canListPurchases()) {
        // The store answers on a later turn, and never a listing that did not start.
        const bool started = _store.listPurchases();
        _logger.debug("getPurchases() = {}", started);
        // Only a listing that has started is counted. One that never gets an answer would hold the
        // count above zero and keep every pass from consuming until the bound ran out.
        if (started) {
            ++_listingsAwaited;
            boundAnswers();
        }
    } else
        _logger.debug("getPurchases not supported");
}

void InAppBillingService::onPurchasesListed(const std::vector<Purchase>& purchases) {
    // An answer that comes after its bound, or that nothing asked for, is heard as well: whatever it shows is no newer
    // than what the store holds, and a consumption is checked against that.
    _listingsAwaited = std::max(_listingsAwaited - 1, 0);
    // Checked before the rest, so that the listing which ends one consumption can choose the next
    // in the same call. With confirmed purchases A and B, A is consumed first; the next listing
    // shows only B, which ends A's consumption and starts B's.
    if (_consuming && showsConsumed(purchases))
        _consuming.reset();
    boundAnswers();
    for (const Purchase& purchase : purchases) {
        log(purchase);
        if (!_ledger.isConfirmed(purchase.transactionId))
            handOn(purchase);
    }
    // With two listings asked for, the first answer lowers the count to 1 and only hands purchases
    // on; the second lowers it to 0 and may consume.
    if (_listingsAwaited > 0 || _consuming)
        return;
    // A store set up quietly at a login knows no product yet: the pass is taken up again once they are loaded.
    _passOnLoad = _products.empty() && !purchases.empty();
    for (const Purchase& purchase : purchases) {
        const auto product = std::ranges::find(_products, purchase.productId, &Product::id);
        if (product != _products.end() && product->type == Product::ONE_TIME &&
            !holdsUncredited(product->id, purchases)) {
            // One for each pass: `consume` ignores a second request while `_consuming` is set, and
            // the following listing picks up the rest.
            consume(*product, purchase.transactionId);
            return;
        }
    }
}

/// A listing that came late, asked before the consumption but after the purchase, shows the purchase too, and so ends
/// nothing.
bool InAppBillingService::showsConsumed(const std::vector<Purchase>& listed) const {
    // Needs `_consuming` to be set. A consumption asked for through `consumePurchase` has no
    // transaction id and is matched by product instead. An empty listing counts as consumed.
    return std::ranges::none_of(listed, [&](const Purchase& purchase) {
        return _consuming->transactionId.empty() ? purchase.productId == _consuming->productId
                                                 : purchase.transactionId == _consuming->transactionId;
    });
}

/// A listing that came late may show a purchase that has since been consumed, while the store holds a new one of that
/// product; so what is still to be credited is also looked up in the ledger and among what the store has not finished,
/// which it tells at once.
bool InAppBillingService::holdsUncredited(const std::string& productId, const std::vector<Purchase>& listed) const {
    // If a listing shows transactions 1 and 2 of one product and only 1 is confirmed, the product
    // is left alone, since consuming it could use up 2 before it is credited.
    const auto uncredited = [&](const Purchase& purchase) {
        return purchase.productId == productId && !_ledger.isConfirmed(purchase.transactionId);
    };
    const auto paidAndUncredited = [&](const Purchase& purchase) {
        return purchase.transactionState == State::PURCHASED && uncredited(purchase);
    };
    return std::ranges::any_of(listed, uncredited) || _ledger.holdsOpen(productId) ||
           std::ranges::any_of(_store.unfinishedPurchases(), paidAndUncredited);
}

void InAppBillingService::consumePurchase(const Product& product) {
    consume(product, {});
}

void InAppBillingService::consume(const Product& product, std::string transactionId) {
    if (!isSetup || _consuming)
        return;
    // Recorded before `boundAnswers`, which starts no timer when nothing is awaited, and before
    // the store is asked, so that an answer finds it.
    _consuming = Consumption{.productId = product.id, .transactionId = std::move(transactionId)};
    boundAnswers();
    _store.consume({.productId = idToConsume(product)});
}

/// The store's answers name no purchase, and one may come after its bound, when a later consumption is under way:
/// so a success ends the consumption only once the listing that starts the next pass shows its purchase gone. The
/// passes go on until one finds nothing to consume.
void InAppBillingService::onConsumeEnded(bool consumed) {
    if (consumed) {
        getPurchases();
        return;
    }
    // After a failure nothing is asked for again here; the product waits for the next pass.
    _consuming.reset();
    boundAnswers();
}

void InAppBillingService::boundAnswers() {
    // One timer covers the listings and the consumption together, and each call starts the full
    // time anew.
    _bound.cancel();
    if (_listingsAwaited == 0 && !_consuming)
        return;
    constexpr double MILLISECONDS = 1000;
    // The setting is in seconds and the timer takes milliseconds, so 5 becomes 5000. When time
    // runs out the count returns to 0 but `_consuming` stays, so the new listing can end that
    // consumption, though not start another beside it while it lasts.
    _bound = _timers.after(_listeners, _config.storeAnswerTimeout * MILLISECONDS, [this] {
        _logger.debug("The store did not answer within {} s: it is asked again", _config.storeAnswerTimeout);
        _listingsAwaited = 0;
        getPurchases();
    });
}

void InAppBillingService::showProductView(const std::string& productId) {
    if (isSetup && !_productIds.empty())
        _store.showProductView(productId.empty() ? _productIds.front() : productId);
}

void InAppBillingService::restorePurchases() {
    if (isSetup)
        _store.restorePurchases();
}

void InAppBillingService::refreshApplicationReceipt() {
    if (isSetup)
        _store.refreshApplicationReceipt();
}

std::string InAppBillingService::applicationReceipt() const {
    return isSetup ? _store.applicationReceipt() : "";
}

std::vector<Purchase> InAppBillingService::pendingPurchases() const {
    return isSetup ? _store.unfinishedPurchases() : std::vector<Purchase>();
}

void InAppBillingService::finishPendingPurchases() {
    // The loop walks a vector returned by value, so finishing purchases along the way does not
    // disturb it.
    for (const Purchase& purchase : pendingPurchases())
        follow(purchase);
}

void InAppBillingService::log(const Purchase& purchase) {
    _logger.debug("{}, transaction {}: {}", purchase.productId, purchase.transactionId, purchase.transactionState);
}

core::SharedJson InAppBillingService::storedInventory() const {
    return core::share(core::at(_objects.open("iab_inventory").data(), "inventory"));
}

} // namespace korvane::social
