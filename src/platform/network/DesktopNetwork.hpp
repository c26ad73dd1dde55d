#pragma once

#include "platform/network/Network.hpp"

namespace korvane::platform {

class Inbox;

/// Real sockets, served by one thread of their own. No socket may outlive it.
class DesktopNetwork final : public INetwork {
public:
    /// `trustedCertificates` names a PEM file to trust beside the system's certificates.
    explicit DesktopNetwork(Inbox& inbox, std::string trustedCertificates = {});
    /// Gives closing sockets a moment to send their last bytes.
    ~DesktopNetwork() override;

    std::unique_ptr<ISocket> createSocket(Transport transport) override;
    /// While the server last asked for is on this very device, no other network is needed.
    bool online() const override;
    std::vector<NetworkInterface> interfaces() const override;

private:
    class Service;
    class Socket;

    void compareInterfaces();

    Inbox& _inbox;
    std::vector<NetworkInterface> _knownInterfaces;
    bool _serverIsLocal = false;
    std::unique_ptr<Service> _service;
};

} // namespace korvane::platform
