/*
 * Sends one HTTP request at a time to the base address and raises a readable JSON reply as
 * `dataReceived`. `sendToServer` builds the request and marks the service active; `onDone` looks
 * for a token if one is awaited, marks the service idle and then delivers the body. The token
 * watch is a flag that outlives a request, so a later reply can still satisfy it.
 */
#include "net/service/HTTPWebService.hpp"

#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "platform/network/Http.hpp"

namespace korvane::net {

namespace {

using core::Json;

constexpr std::string_view XSRF_TOKEN = "XSRF-TOKEN=";

// An array becomes one field per element under the same name: {"a": 1, "b": [2, 3]} gives a=1, b=2
// and b=3. An empty array leaves no field.
std::string formOf(const Json& data) {
    std::vector<std::pair<std::string, std::string>> fields;
    const auto add = [&](const std::string& name, const Json& value) {
        fields.emplace_back(name, core::asText(value).value_or(core::jsonText(value)));
    };
    for (const auto& entry : data.items()) {
        if (!entry.value().is_array()) {
            add(entry.key(), entry.value());
            continue;
        }
        for (const Json& element : entry.value())
            add(entry.key(), element);
    }
    return platform::encodeForm(fields);
}

// Form data goes into the address for a GET and into the body otherwise. An address that already
// has a query is extended, so `list?a=1` with b=2 becomes `list?a=1&b=2`. A data type that is
// neither constant attaches nothing.
void attach(platform::HttpRequest& request, const Json& data, std::string_view dataType) {
    if (dataType == IHTTPWebService::DATA_TYPE_JSON) {
        request.headers.push_back({"Content-type", "application/json"});
        request.body = core::jsonText(data);
    } else if (dataType == IHTTPWebService::DATA_TYPE_URL_VARIABLES && !data.empty()) {
        if (request.method == "GET") {
            request.url += (request.url.find('?') == std::string::npos ? "?" : "&") + formOf(data);
        } else {
            request.headers.push_back({"Content-type", "application/x-www-form-urlencoded"});
            request.body = formOf(data);
        }
    }
}

} // namespace

void HTTPWebService::sendToServer(const Json& data, std::string_view suffix, std::string_view method,
                                  std::string_view dataType) {
    platform::HttpRequest request{.url = _baseUrl + std::string(suffix), .method = std::string(method)};
    if (!data.is_null())
        attach(request, data, dataType);
    _logger.debug(">>>>>>>>> HTTP REQUEST <<<<<<<<<");
    _logger.debug("{}", core::maskedText(data));

    // Gives up the request in flight, so that its reply cannot be taken for the new one's.
    _request.clear();
    _http.send(_request, std::move(request),
               {.onDone = [this](const platform::HttpResponse& response) { onDone(response); }});
    _serviceActive.dispatch({.active = true, .suffix = std::string(suffix)});
}

void HTTPWebService::requestNewCRSFToken(std::string_view suffix) {
    sendToServer(Json::object(), suffix, "GET", DATA_TYPE_URL_VARIABLES);
    _watchingForToken = true;
}

void HTTPWebService::sendToServerWithCRSF(const Json& data, std::string_view suffix) {
    sendToServer(data, suffix, "POST", DATA_TYPE_URL_VARIABLES);
    _watchingForToken = true;
}

void HTTPWebService::onDone(const platform::HttpResponse& response) {
    if (response.status != 0)
        _logger.debug("HTTP STATUS: {}", response.status);
    // Done before the error is looked at, so a failed reply that carries headers can still supply
    // the token.
    if (_watchingForToken)
        captureToken(response);
    if (const auto& error = response.error) {
        const std::string_view kind = error->kind == platform::NetworkError::Kind::Security ? "SEC" : "IO";
        _logger.debug("HTTP {} ERROR ID: {}", kind, error->id);
        _logger.debug("HTTP {} ERROR TEXT: {}", kind, error->text);
    }
    // Sent on failure too, or listeners would go on seeing the service as busy.
    _serviceActive.dispatch({.active = false});
    if (!response.error)
        deliver(response.body);
}

void HTTPWebService::captureToken(const platform::HttpResponse& response) {
    for (const auto& header : response.headers) {
        const auto marker = header.value.find(XSRF_TOKEN);
        if (marker == std::string::npos)
            continue;
        // The token ends at the first semicolon, or with the header: `XSRF-TOKEN=abc; Path=/`
        // yields `abc`.
        const std::string rest = header.value.substr(marker + XSRF_TOKEN.size());
        // Cleared before the signal, so that a listener that starts a new watch does not have it
        // wiped out.
        _watchingForToken = false;
        newCRSFTokenAvailable.dispatch(rest.substr(0, rest.find(';')));
        return;
    }
}

void HTTPWebService::deliver(std::string_view body) {
    _logger.debug(">>>>>>>>> HTTP RESPONSE <<<<<<<<<");
    core::SharedJson reply;
    try {
        reply = core::share(core::parseJson(body));
    } catch (const std::runtime_error& failure) {
        // An unreadable body ends here with a warning, and `dataReceived` stays silent.
        _logger.warn("The HTTP reply is unreadable: {}", failure.what());
        return;
    }
    _logger.debug("{}", core::maskedText(*reply));
    dataReceived.dispatch({.data = std::move(reply)});
}

} // namespace korvane::net
