#pragma once

#include "core/Record.hpp"
#include "platform/store/Billing.hpp"

namespace korvane::core {
class Logger;
class TimerClock;
} // namespace korvane::core

namespace korvane::platform {
class SharedObjects;
}

namespace korvane::lobby {
struct Config;
struct InAppBillingPurchaseFinished;
struct InAppBillingSetupSuccess;
} // namespace korvane::lobby

namespace korvane::social {

class InAppPurchaseProductsModel;
class PurchaseLedger;

/// The client's side of the store. A paid purchase is handed on with `InAppBillingPurchaseFinished`, and stays with
/// the store until the ledger has the server's confirmation. Failures of the store reach only the debug log.
class InAppBillingService {
public:
    InAppBillingService(platform::Billing& store, const lobby::Config& config, InAppPurchaseProductsModel& model,
                        PurchaseLedger& ledger, platform::SharedObjects& objects, core::TimerClock& timers,
                        core::Logger& logger, lobby::InAppBillingSetupSuccess& setupSuccess,
                        lobby::InAppBillingPurchaseFinished& purchaseFinished);

    bool isSetup = false;

    bool isSupported() const { return _store.supported(); }
    /// Sets up the store, whose products are then loaded and shown.
    void init();
    /// Hands on what the store holds unfinished, setting it up first without showing anything if it is not yet.
    void deliverUnfinished();
    void dispose();

    // All that follows does nothing until the store is set up.

    void getProducts();
    void getProduct(const std::string& productId);
    void makePurchaseByProductId(const std::string& productId);
    /// Starts a consumption pass: it hands on what the server has yet to confirm, and consumes one of the others.
    void getPurchases();
    void consumePurchase(const platform::Product& product);

    /// The store's own page of a product; without an id, of the first.
    void showProductView(const std::string& productId = {});
    void restorePurchases();
    void refreshApplicationReceipt();
    std::string applicationReceipt() const;
    std::vector<platform::Purchase> pendingPurchases() const;
    /// Treats each as if the store had just reported it, so a paid one is finished only once it is confirmed.
    void finishPendingPurchases();
    /// Credits come from the server alone, so there is nothing to deliver.
    void deliverPurchase() {}

    /// From a listing until its answer or its bound, and from a consumption until it is known to have ended.
    bool awaitsStore() const { return _listingsAwaited > 0 || _consuming.has_value(); }

private:
    /// A consumption under way: the purchase that it is for, when it was chosen from a listing.
    struct Consumption {
        std::string productId;
        std::string transactionId;
    };

    void setUp();
    void listen();
    void logFailure(core::Signal<platform::BillingError>& failure, std::string_view heading);
    void query(const std::vector<std::string>& productIds);
    void onSetUp();
    void onProductsLoaded(const std::vector<platform::Product>& products);
    void onPurchasesUpdated(const platform::PurchaseUpdate& update);
    void onPurchaseFailed(const platform::PurchaseUpdate& update);
    void onPurchasesListed(const std::vector<platform::Purchase>& purchases);
    void consume(const platform::Product& product, std::string transactionId);
    void onConsumeEnded(bool consumed);
    /// Whether the listing shows that the store has carried out the consumption under way.
    bool showsConsumed(const std::vector<platform::Purchase>& listed) const;
    /// Bounds the answers awaited from now on, or ends the bound once none is awaited.
    void boundAnswers();
    /// Whether the store holds a purchase of the product, paid for and not yet credited.
    bool holdsUncredited(const std::string& productId, const std::vector<platform::Purchase>& listed) const;
    void follow(const platform::Purchase& purchase);
    void handOn(const platform::Purchase& purchase);
    void release(const platform::Purchase& purchase);
    void log(const platform::Purchase& purchase);
    core::SharedJson storedInventory() const;

    platform::Billing& _store;
    const lobby::Config& _config;
    InAppPurchaseProductsModel& _model;
    PurchaseLedger& _ledger;
    platform::SharedObjects& _objects;
    core::TimerClock& _timers;
    core::Logger& _logger;
    lobby::InAppBillingSetupSuccess& _setupSuccess;
    lobby::InAppBillingPurchaseFinished& _purchaseFinished;
    std::vector<std::string> _productIds;
    std::vector<std::string> _subscriptionIds;
    std::vector<platform::Product> _products;
    /// The store consumes by product, so a consumption is chosen only once every listing asked has been answered and
    /// no consumption is under way: a listing asked before a consumption may show a purchase that has since been
    /// consumed, while the store holds a new one of that product. A listing that has not come within the bound is
    /// given up, and the store is asked again. A consumption is never given up, since the store may carry it out
    /// after its bound and consume a purchase bought in the meantime: it ends with its answer, or with a listing that
    /// no longer shows its purchase.
    int _listingsAwaited = 0;
    std::optional<Consumption> _consuming;
    /// The set-up was asked for by the player, who is then shown the products.
    bool _showsProducts = false;
    /// A listing came before any product was loaded, and consumed nothing.
    bool _passOnLoad = false;
    core::Subscription _bound;
    core::Scope _listeners;
};

} // namespace korvane::social
