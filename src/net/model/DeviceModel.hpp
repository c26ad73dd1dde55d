#pragma once

#include "lobby/signal/SessionEvents.hpp"

#include <string>
#include <utility>

namespace korvane::net {

/// This device, as the server knows it.
class DeviceModel {
public:
    explicit DeviceModel(lobby::DeviceTokenAvailable& tokenAvailable) : _tokenAvailable(tokenAvailable) {}

    /// Lasts as long as the installation, and is a guest's only credential.
    std::string deviceID;
    std::string appVersion;

    /// Empty until the device is registered, which it is anew in every run.
    const std::string& deviceToken() const { return _deviceToken; }
    /// Raises `DeviceTokenAvailable` every time.
    void setDeviceToken(std::string token) {
        _deviceToken = std::move(token);
        _tokenAvailable.dispatch();
    }

private:
    lobby::DeviceTokenAvailable& _tokenAvailable;
    std::string _deviceToken;
};

} // namespace korvane::net
