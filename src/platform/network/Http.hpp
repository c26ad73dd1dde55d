#pragma once

#include "platform/network/Network.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane::core {
class Scope;
}

namespace korvane::platform {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{32} << 20;
    static constexpr int DEFAULT_STALL_SECONDS = 60;

    /// Only http and https are followed, also in redirects.
    std::string url;
    std::string method = "GET";
    std::vector<HttpHeader> headers;
    std::string body;
    /// A longer reply is an error.
    std::size_t maxBytes = DEFAULT_MAX_BYTES;
    /// A transfer that brings no byte for this long, its connection included, fails as a time-out.
    int stallSeconds = DEFAULT_STALL_SECONDS;
};

struct HttpResponse {
    /// 0 when no reply came.
    int status = 0;
    std::vector<HttpHeader> headers;
    std::string body;
    /// Set unless the whole body came with a status of 2xx.
    std::optional<NetworkError> error;
    /// The body was longer than the request allows, which no second attempt mends.
    bool tooLong = false;
};

struct HttpHandlers {
    std::function<void(HttpResponse)> onDone;
    /// Optional. The ratio received, where the server tells the length.
    std::function<void(double)> onProgress;
};

/// Downloads and text requests.
class IHttp {
public:
    virtual ~IHttp() = default;

    /// The handlers run later, `onDone` once and last. Ending `owner` cancels the request.
    virtual void send(core::Scope& owner, HttpRequest request, HttpHandlers handlers) = 0;
};

/// Whether a request that failed may succeed when it is sent again: no reply came, as for a refused connection, a
/// time-out or a certificate that is not trusted (perhaps a network's sign-in page); a good reply's body was cut short
/// on the way; or the server said to come back later (408, 429 or 5xx).
bool mayPass(const HttpResponse& response);

/// Whether the address begins with "http://" or "https://", in either case.
bool isWebAddress(std::string_view address);

/// Names and values as "application/x-www-form-urlencoded", for a body or a query.
std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& fields);

} // namespace korvane::platform
