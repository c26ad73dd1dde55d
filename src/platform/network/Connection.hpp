#pragma once

#include "platform/network/Network.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace korvane::platform {

/// One connection of a socket, from the look-up of its host to its end. It lives on the network's thread, where its
/// operations and callbacks run. Only the platform's sources include this.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    struct Callbacks {
        std::function<void()> onOpened;
        /// Nothing more is read until `read` is called again, so a flood cannot pile up.
        std::function<void(std::string)> onReceived;
        /// Without an error, the peer closed the connection.
        std::function<void(std::optional<NetworkError>)> onEnded;
    };

    Connection(boost::asio::io_context& io, Callbacks callbacks);

    /// Plain when `tls` is null.
    void open(const std::string& host, int port, boost::asio::ssl::context* tls);
    void read();
    void write(std::string_view bytes);
    /// Sends what was written, then waits a moment for the peer's own close: closing over unread bytes would reset
    /// the connection, and could cost the peer our last ones.
    void close();
    void end(std::optional<NetworkError> error);

private:
    using Tcp = boost::asio::ip::tcp;
    using Error = boost::system::error_code;

    enum class State { Opening, Open, Closing, Ended };

    void resolve(const std::string& host, const std::string& port);
    void connect(const Tcp::resolver::results_type& addresses);
    void secure(const std::string& host, boost::asio::ssl::context& tls);
    void shakeHands();
    void opened();
    void flush();
    bool goesOnAfter(const Error& error);

    Callbacks _callbacks;
    Tcp::resolver _resolver;
    Tcp::socket _socket;
    std::optional<boost::asio::ssl::stream<Tcp::socket&>> _tls;
    boost::asio::steady_timer _linger;
    State _state = State::Opening;
    bool _reading = false;
    std::string _sending;
    std::string _unsent;
    std::array<char, 64 * 1024> _buffer{};
};

} // namespace korvane::platform
