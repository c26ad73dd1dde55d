#pragma once

#include "social/command/Forward.hpp"

namespace korvane::social {

/// The first tap sets up the store. Each ends in a query of the products, whose answer opens the box.
struct BuyCreditClickedCommand {
    InAppBillingService& billing;
    core::Logger& logger;

    void execute() const;
};

struct InAppGetCreditProductsCommand {
    InAppBillingService& billing;
    core::Logger& logger;

    void execute() const;
};

struct InAppProductsLoadedCommand {
    lobby::NotificationModel& notifications;
    core::Logger& logger;

    void execute() const;
};

struct InAppPurchaseRequestedCommand {
    const ProductDataVO& product;
    InAppBillingService& billing;
    core::Logger& logger;

    void execute() const;
};

struct InAppPurchaseFinishedCommand {
    const platform::Purchase& purchase;
    SocialService& social;
    core::Logger& logger;

    void execute() const;
};

/// At a hello reply, ahead of any game, so that the game starts with the credit. What the store holds unfinished is
/// handed on too, whether or not the player opens the store in this run; only players who can buy have the store set
/// up for it.
struct DepositWaitingPurchasesCommand {
    SocialService& social;
    InAppBillingService& billing;
    const net::UserModel& user;

    void execute() const;
};

/// Credits are consumed when they are bought, so there is nothing to restore.
struct RestoreInAppPurchaseCommand {
    core::Logger& logger;

    void execute() const;
};

} // namespace korvane::social
