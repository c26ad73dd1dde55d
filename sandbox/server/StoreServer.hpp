#pragma once

#include "sandbox/AssetStore.hpp"
#include "sandbox/server/Port.hpp"

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace korvane::sandbox {

/// Serves an asset store over HTTP on the loopback, from threads of its own, until it is destroyed.
class StoreServer {
public:
    /// Listens on the store's `httpPort`; 0 takes a free one. Throws, saying why, if the port is taken, unless
    /// `whenTaken` says to take another.
    explicit StoreServer(AssetStore store, WhenTaken whenTaken = WhenTaken::Fail);
    ~StoreServer();

    /// With the port that was really taken.
    const Addresses& addresses() const { return _store.addresses; }

private:
    AssetStore _store;
    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;
};

} // namespace korvane::sandbox
