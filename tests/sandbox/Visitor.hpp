#pragma once

#include "sandbox/JsonFile.hpp"
#include "sandbox/Sandbox.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace korvane::sandbox {

inline constexpr Money STARTING_BALANCE = 500'000;

/// Speaks the protocol to a sandbox, and keeps the tokens that it is given as a client would.
struct Visitor {
    explicit Visitor(Sandbox& visited) : sandbox(&visited), connection(visited.connect()) {}

    Sandbox* sandbox;
    ConnectionId connection;
    Json deviceToken;
    Json userToken;
    Json gameToken;
    /// What followed the latest reply.
    std::vector<Json> pushes;

    std::vector<Json> read() const;
    /// Returns the reply, or null if there is none.
    Json send(const std::string& command, Json data = Json::object());
    /// Returns `data.response` of a reply that must be a success.
    Json play(const std::string& command, Json data = Json::object());
    int resultOf(const std::string& command, Json data = Json::object()) { return send(command, data).at("result"); }

    Json logIn(const std::string& command = "/login", Json data = {{"username", "demo"}, {"password", "demo"}});
    /// Drops the connection, connects to that sandbox and returns the `data` of its hello.
    Json reconnect(Sandbox& to);
    Json enter(const std::string& command, const std::string& gameId);
};

struct Visit : testing::Test {
    Visit() { visitor.logIn(); }

    Money balance() const { return sandbox.balance("demo"); }

    Time now = std::chrono::sys_days(std::chrono::year(2031) / 5 / 17);
    Sandbox sandbox{{.now = [this] { return now; }}};
    Visitor visitor{sandbox};
};

struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

/// Matches a call that throws an error whose text has this part.
inline auto failsWith(const std::string& part) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(part));
}

} // namespace korvane::sandbox
