/*
 * Answers whether the device is online from the system's connectivity extension, and passes its
 * two signals on as one kind of report while `listen` is set.
 */
#include "net/service/ExtensionNetworkInfoService.hpp"

#include "core/Logger.hpp"
#include "platform/network/ConnectivityExtension.hpp"

namespace korvane::net {

void ExtensionNetworkInfoService::init() {
    // Without support nothing is subscribed, so `report` never runs and `networkIsOnline` falls
    // back to its default.
    if (!_extension.supported())
        return;
    _extension.statusChanged.add(_scope, this, &ExtensionNetworkInfoService::report);
    _extension.networkChanged.add(_scope, this, &ExtensionNetworkInfoService::report);
}

bool ExtensionNetworkInfoService::networkIsOnline() const {
    if (_extension.supported())
        return _extension.connected();
    _logger.warn("The device cannot tell whether it is connected");
    return true;
}

void ExtensionNetworkInfoService::report() {
    if (listen)
        _networkStatus.dispatch({.active = _extension.connected()});
}

} // namespace korvane::net
