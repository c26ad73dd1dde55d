#pragma once

#include "net/service/Connectivity.hpp"

namespace korvane::platform {
class IConnectivityExtension;
}

namespace korvane::net {

/// Takes the place of `NetworkInfoService` on a device whose system tells whether it is connected.
class ExtensionNetworkInfoService final : public INetworkInfoService {
public:
    ExtensionNetworkInfoService(platform::IConnectivityExtension& extension, core::Logger& logger,
                                lobby::NetworkStatusChanged& networkStatus)
        : _extension(extension), _logger(logger), _networkStatus(networkStatus) {}

    void init() override;
    bool networkIsOnline() const override;

private:
    void report();

    platform::IConnectivityExtension& _extension;
    core::Logger& _logger;
    lobby::NetworkStatusChanged& _networkStatus;
    core::Scope _scope;
};

} // namespace korvane::net
