#pragma once

#include "platform/standIn/Answers.hpp"
#include "platform/storage/SharedObjects.hpp"
#include "platform/store/Billing.hpp"

#include <functional>
#include <map>
#include <optional>

namespace korvane::core {
class IWallClock;
}

namespace korvane::platform {

/// A store that sells the six credit packages for nothing. As a real one does, it keeps a purchase on the device until
/// it is finished and consumed, and will not sell a product that is still owned.
class StandInBilling final : public Billing {
public:
    enum class Operation { SetUp, Query, Buy, Finish, List, Consume, ProductView, Restore, Refresh };

    /// What becomes of the answers to one call: they are lost, or they wait for `sendLateAnswers`, so that the
    /// answers after them overtake them. The call itself does what it does, except a consumption whose fate is
    /// `RunLate`: the store carries it out, whatever it then finds, only when the late answers are sent.
    enum class Fate { Lost, Late, RunLate };

    struct Holding {
        Purchase purchase;
        bool finished = false;
        bool owned = false;
    };

    StandInBilling(Inbox& inbox, IFiles& files, core::Logger& logger, const core::IWallClock& clock);

    /// The script: what is on sale, which operations fail, and the state in which a purchase ends.
    std::vector<Product> products;
    std::map<Operation, BillingError> failures;
    std::string purchaseOutcome{TransactionState::PURCHASED};
    bool googlePlay = true;
    bool listsPurchases = true;
    Answers answers;
    /// The fate of the answers to the next call of each operation; each is used once.
    std::map<Operation, Fate> nextAnswers;
    core::Signal<Operation> asked;

    /// Sends the answers kept late, in the order of their calls.
    void sendLateAnswers();

    const std::vector<Holding>& holdings() const { return _holdings; }
    /// Adds a transaction to the holdings without reporting it.
    Purchase record(const std::string& productId, std::string_view state);

    bool supported() const override { return true; }
    bool isGooglePlay() const override { return googlePlay; }
    std::string version() const override { return "stand-in"; }
    bool canMakePayments() const override { return true; }

    void setUp(const std::string&) override;
    void queryProducts(const std::vector<std::string>& productIds, const std::vector<std::string>&) override;
    bool purchase(const PurchaseRequest& request) override;
    void finish(const Purchase& purchase) override;
    std::vector<Purchase> unfinishedPurchases() const override;
    bool canListPurchases() const override { return listsPurchases; }
    bool listPurchases() override;
    void consume(const PurchaseRequest& request) override;

    /// The store's own pages: each closes at once and leaves a note.
    void showProductView(const std::string& productId) override;
    void restorePurchases() override;
    void refreshApplicationReceipt() override;
    std::string applicationReceipt() const override { return "stand-in-application-receipt"; }

private:
    /// Notes the operation, takes the fate of its answers, and reports its scripted failure if it has one.
    bool fails(Operation operation, core::Signal<BillingError>& failed);
    void begin(Operation operation);
    Holding* owned(const std::string& productId);
    void consumeNow(const std::string& productId);
    void save();

    template <class... Values>
    void report(core::Signal<Values...>& signal, std::type_identity_t<Values>... values) {
        std::function<void()> answer = [&signal, values...] { signal.dispatch(values...); };
        if (!_fate)
            answers.post(std::move(answer));
        else if (*_fate != Fate::Lost)
            _late.push_back(std::move(answer));
    }

    const core::IWallClock& _clock;
    SharedObject _stored;
    std::vector<Holding> _holdings;
    std::int64_t _transactionCount = 0;
    std::optional<Fate> _fate;
    std::vector<std::function<void()>> _late;
};

} // namespace korvane::platform
