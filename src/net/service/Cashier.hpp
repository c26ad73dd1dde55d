#pragma once

#include "lobby/signal/SessionEvents.hpp"
#include "net/service/Request.hpp"

namespace korvane::core {
class Injector;
class Logger;
} // namespace korvane::core

namespace korvane::net {

/// Asks the server for the code that the player gives a cashier.
class ICashierService {
public:
    virtual ~ICashierService() = default;

    /// The answer is raised as `PinReceived`.
    virtual void requestPin() = 0;
};

class RequestCashierPinService final : public ICashierService {
public:
    RequestCashierPinService(ISocketService& socket, const UserModel& user, const DeviceModel& device,
                             core::Logger& logger, lobby::PinReceived& pinReceived)
        : _socket(socket), _user(user), _device(device), _logger(logger), _pinReceived(pinReceived), _reply(socket) {}

    void requestPin() override;

private:
    void onReply(const core::Json& reply);

    ISocketService& _socket;
    const UserModel& _user;
    const DeviceModel& _device;
    core::Logger& _logger;
    lobby::PinReceived& _pinReceived;
    ReplyListener _reply;
};

/// The cashier of a deployment that issues no PINs.
class ICashierServiceObsolete {
public:
    virtual ~ICashierServiceObsolete() = default;
    virtual void requestPin() = 0;
};

class CashierServiceObsolete final : public ICashierServiceObsolete {
public:
    void requestPin() override {}
};

/// Maps that cashier. The client is not configured with it.
struct CashierConfig {
    core::Injector& injector;

    void configure() const;
};

} // namespace korvane::net
