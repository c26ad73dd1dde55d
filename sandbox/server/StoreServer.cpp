#include "sandbox/server/StoreServer.hpp"

#include <fmt/format.h>
#include <httplib.h>

namespace korvane::sandbox {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int NOT_FOUND = 404;

/// The library's default would share the port with another listener instead of reporting it as taken.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int bindTo(httplib::Server& http, int port, WhenTaken whenTaken) {
    const int bound = port == 0 ? http.bind_to_any_port(LOOPBACK) : http.bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0 && port != 0 && whenTaken == WhenTaken::TakeAFreeOne)
        return bindTo(http, 0, WhenTaken::Fail);
    if (bound < 0)
        throw std::runtime_error(
            fmt::format("the asset store cannot listen on port {}: it is taken or not allowed", port));
    return bound;
}

} // namespace

StoreServer::StoreServer(AssetStore store, WhenTaken whenTaken)
    : _store(std::move(store)), _http(std::make_unique<httplib::Server>()) {
    _http->set_socket_options(reuseAddressOnly);
    _http->set_tcp_nodelay(true);
    // An idle connection would keep the destructor waiting.
    _http->set_keep_alive_max_count(1);
    _http->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        if (auto asset = _store.get(request.path)) {
            response.body = std::move(asset->bytes);
            response.set_header("Content-Type", asset->contentType);
        } else {
            response.status = NOT_FOUND;
        }
    });
    _store.addresses.httpPort = bindTo(*_http, _store.addresses.httpPort, whenTaken);
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!_http->is_running())
        std::this_thread::yield();
}

StoreServer::~StoreServer() {
    _http->stop();
    _thread.join();
}

} // namespace korvane::sandbox
