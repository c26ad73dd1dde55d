#pragma once

#include "core/Record.hpp"
#include "core/Scope.hpp"
#include "lobby/signal/SessionEvents.hpp"

#include <string_view>

namespace korvane::core {
class Logger;
}

namespace korvane::platform {
class IHttp;
struct HttpResponse;
} // namespace korvane::platform

namespace korvane::net {

/// A second channel to the game server, for one HTTP request at a time: a new one gives up the one in flight.
class IHTTPWebService {
public:
    static constexpr std::string_view DATA_TYPE_URL_VARIABLES = "urlVariables";
    static constexpr std::string_view DATA_TYPE_JSON = "json";

    virtual ~IHTTPWebService() = default;

    lobby::HTTPDataReceived dataReceived;
    core::Signal<std::string> newCRSFTokenAvailable;

    virtual void initializeService(std::string baseUrl) = 0;
    /// Sends `data`, unless it is null, to the base address followed by `suffix`.
    virtual void sendToServer(const core::Json& data, std::string_view suffix, std::string_view method = "POST",
                              std::string_view dataType = DATA_TYPE_URL_VARIABLES) = 0;
    /// These two watch the replies, from this one on, until one sets a cross-site request token.
    virtual void requestNewCRSFToken(std::string_view suffix) = 0;
    virtual void sendToServerWithCRSF(const core::Json& data, std::string_view suffix) = 0;
};

class HTTPWebService final : public IHTTPWebService {
public:
    HTTPWebService(platform::IHttp& http, core::Logger& logger, lobby::HTTPServiceActive& serviceActive)
        : _http(http), _logger(logger), _serviceActive(serviceActive) {}

    void initializeService(std::string baseUrl) override { _baseUrl = std::move(baseUrl); }
    void sendToServer(const core::Json& data, std::string_view suffix, std::string_view method,
                      std::string_view dataType) override;
    void requestNewCRSFToken(std::string_view suffix) override;
    void sendToServerWithCRSF(const core::Json& data, std::string_view suffix) override;

private:
    void onDone(const platform::HttpResponse& response);
    void captureToken(const platform::HttpResponse& response);
    void deliver(std::string_view body);

    platform::IHttp& _http;
    core::Logger& _logger;
    lobby::HTTPServiceActive& _serviceActive;
    std::string _baseUrl;
    bool _watchingForToken = false;
    core::Scope _request;
};

} // namespace korvane::net
