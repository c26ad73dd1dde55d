#pragma once

#include "core/Signal.hpp"
#include "platform/store/Purchase.hpp"

#include <string_view>
#include <vector>

namespace korvane::platform {

/// The values of `Purchase::transactionState`.
struct TransactionState {
    static constexpr std::string_view PURCHASING = "purchasing";
    static constexpr std::string_view DEFERRED = "deferred";
    static constexpr std::string_view PURCHASED = "purchased";
    static constexpr std::string_view CANCELLED = "cancelled";
    static constexpr std::string_view FAILED = "failed";
    static constexpr std::string_view REFUNDED = "refunded";
    static constexpr std::string_view RESTORED = "restored";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view NOT_ALLOWED = "notAllowed";
};

struct Product {
    /// The `type` of a product that is bought once and then consumed.
    static constexpr std::string_view ONE_TIME = "inapp";

    std::string id;
    std::string type;
    std::string source; // the store's own description: JSON text that holds `productId`
    std::string price;  // in the store's own form
    std::string currencyCode;
};

struct PurchaseRequest {
    std::string productId;
    int quantity = 1;
};

struct BillingError {
    static constexpr std::string_view ALREADY_OWNED = "7";
    static constexpr std::string_view CANCELLED = "-1005";

    std::string code;
    std::string message;
};

struct PurchaseUpdate {
    std::vector<Purchase> purchases;
    BillingError error;
};

/// The device's store. This base is the device without one; a binding overrides all of it.
///
/// A binding must raise every signal on the loop's thread, on a later turn than the call that it answers. After each
/// set-up it must report the purchases that are not finished through `purchasesUpdated`: nothing else brings back one
/// that a crash cut short. `unfinishedPurchases` must tell at once all that is not finished, since nothing is consumed
/// while a purchase of its product is paid for and not yet credited.
///
/// A binding need not answer every call, nor answer in the order of the calls. The client bounds each listing and
/// consumption that it awaits (`Config::storeAnswerTimeout`) and then asks again, and it hears an answer that comes
/// late; it consumes nothing on a listing while another is awaited or a consumption is under way.
class Billing {
public:
    virtual ~Billing() = default;

    core::Signal<> setUpSucceeded;
    core::Signal<BillingError> setUpFailed;
    core::Signal<std::vector<Product>> productsLoaded;
    core::Signal<BillingError> productsFailed;
    core::Signal<BillingError> productInvalid;
    core::Signal<PurchaseUpdate> purchasesUpdated;
    core::Signal<PurchaseUpdate> purchaseFailed;
    /// The purchases that the player owns: paid for, and not consumed.
    core::Signal<std::vector<Purchase>> purchasesListed;
    core::Signal<BillingError> listFailed;
    core::Signal<> consumed;
    core::Signal<BillingError> consumeFailed;
    /// Words for the log on the product view, a restore or a refresh of the receipt.
    core::Signal<std::string> noted;

    virtual bool supported() const { return false; }
    virtual bool isGooglePlay() const { return false; }
    virtual std::string version() const { return {}; }
    virtual bool canMakePayments() const { return false; }

    /// May throw.
    virtual void setUp(const std::string& /*publicKey*/) {}
    virtual void dispose() {}
    virtual void queryProducts(const std::vector<std::string>& /*productIds*/,
                               const std::vector<std::string>& /*subscriptionIds*/) {}

    /// Those that return a flag tell whether they started.
    virtual bool purchase(const PurchaseRequest&) { return false; }
    virtual void finish(const Purchase&) {}
    virtual std::vector<Purchase> unfinishedPurchases() const { return {}; }
    virtual bool canListPurchases() const { return false; }
    virtual bool listPurchases() { return false; }
    virtual void consume(const PurchaseRequest&) {}

    virtual void showProductView(const std::string& /*productId*/) {}
    virtual void restorePurchases() {}
    virtual void refreshApplicationReceipt() {}
    virtual std::string applicationReceipt() const { return {}; }
};

} // namespace korvane::platform
