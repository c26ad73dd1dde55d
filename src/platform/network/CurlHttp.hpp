#pragma once

#include "platform/network/Http.hpp"

#include <memory>

namespace korvane::platform {

class Inbox;

/// Real HTTP and HTTPS, on a thread of its own. A transfer that stands still for its request's `stallSeconds` fails.
class CurlHttp final : public IHttp {
public:
    /// `trustedCertificates` names a PEM file to trust beside the system's certificates.
    explicit CurlHttp(Inbox& inbox, std::string trustedCertificates = {});
    ~CurlHttp() override;

    void send(core::Scope& owner, HttpRequest request, HttpHandlers handlers) override;

private:
    class Transfer;
    class Runner;

    Inbox& _inbox;
    std::string _trustedCertificates;
    std::unique_ptr<Runner> _runner;
};

} // namespace korvane::platform
