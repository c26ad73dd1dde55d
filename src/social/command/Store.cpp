/*
 * Links the buy-credit screen, the store and the server. A purchase goes from the requested
 * product to billing, and once finished to SocialService, which asks for the credit; no balance is
 * changed here.
 */
#include "social/command/Store.hpp"

#include "core/Logger.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "social/service/InAppBillingService.hpp"
#include "social/service/SocialService.hpp"

namespace korvane::social {

void BuyCreditClickedCommand::execute() const {
    logger.debug("Executing: BuyCredit command...");
    // Without store support the tap ends here, and no box opens.
    if (!billing.isSupported())
        return;
    if (billing.isSetup)
        billing.getProducts();
    else
        billing.init();
}

void InAppGetCreditProductsCommand::execute() const {
    logger.debug("Executing: InAppGetCreditProductsCommand...");
    billing.getProducts();
}

void InAppProductsLoadedCommand::execute() const {
    logger.debug("Executing: InAppProductsLoadedCommand...");
    notifications.showBuyCredit();
}

void InAppPurchaseRequestedCommand::execute() const {
    logger.debug("Executing: InAppPurchaseRequestedCommand...");
    billing.makePurchaseByProductId(product.id);
}

void InAppPurchaseFinishedCommand::execute() const {
    logger.debug("Executing: InAppPurchaseFinishedCommand...");
    social.requestCreditUpdateAfterInAppPurchase(purchase);
}

void DepositWaitingPurchasesCommand::execute() const {
    social.depositWaitingPurchases();
    // After a normal login only the purchases already waiting are deposited, and the store is not
    // asked for unfinished ones.
    if (user.loginType != net::LoginType::NORMAL_LOGIN)
        billing.deliverUnfinished();
}

void RestoreInAppPurchaseCommand::execute() const {
    logger.debug("Executing: RestoreInAppPurchaseCommand Button clicked...");
}

} // namespace korvane::social
