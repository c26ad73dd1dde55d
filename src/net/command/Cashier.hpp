/*
 * Declares two cashier commands that work through references they do not own and keep no state.
 */
#pragma once

#include "net/command/Forward.hpp"

namespace korvane::net {

struct CashierButtonClickedCommand {
    const lobby::LobbyLocaleModel& locale;
    lobby::NotificationModel& notifications;

    void execute() const;
};

struct RequestCashierPinCommand {
    ICashierService& cashier;

    void execute() const;
};

} // namespace korvane::net
