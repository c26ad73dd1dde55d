/*
 * Runs the client through real sockets, plain and over TLS, against the sandbox's servers and
 * against ports that never answer. SetUp starts the game server on a port the system picks, then a
 * store whose files name that port, and points the client's settings at the store, so the client
 * finds the game server the way it would outside a test. All of this, and any change to the
 * network or the server entry, has to be done before the client is launched. What the client logs
 * is gathered in one string, which the session test searches for secrets.
 */
#include "lobby/signal/Events.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/PanicModel.hpp"
#include "net/model/UserModel.hpp"
#include "platform/network/CurlHttp.hpp"
#include "platform/network/DesktopNetwork.hpp"
#include "sandbox/server/SocketServer.hpp"
#include "sandbox/server/StoreServer.hpp"
#include "support/Certificate.hpp"
#include "support/ClientTest.hpp"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace korvane::test {

namespace {

using platform::Transport;
using testing::Contains;

/// The client on real sockets and HTTP, against the sandbox's real servers on the loopback.
struct RealConnection : ClientTest, testing::WithParamInterface<Transport> {
    void SetUp() override {
        if (GetParam() == Transport::Tls) {
            // The certificate is made for the address and not for a host name, because the client
            // connects to 127.0.0.1. It must exist before the server starts, which takes its
            // files.
            const Certificate made = makeCertificate(serverFolder.path(), "IP:127.0.0.1");
            tls = {made.certificate, made.key};
        }
        startServer();
        // Comes after startServer(), since only then is the port known that the store hands out.
        assets.emplace(
            sandbox::AssetStore{.addresses = {.socketPort = port, .httpPort = 0, .secure = tls.has_value()}});
        settings.config.folderIndexUrl = assets->addresses().folderIndexUrl();
        // Over TLS the client is given the server's certificate to trust; without it the handshake
        // would fail, as the SecureConnection test shows.
        realNetwork = std::make_unique<platform::DesktopNetwork>(inbox, tls ? tls->certificate.string() : "");
        realHttp = std::make_unique<platform::CurlHttp>(inbox);
        logger.logged.add(scope, [this](const core::LogLine& line) { log += line.message + '\n'; });
        // Traces are gathered along with the log lines, so a secret in either one is found.
        logger.traced.add(scope, [this](const std::string& text) { log += text + '\n'; });
    }

    /// Notes the secrets of the login that has just ended.
    void noteSecrets() {
        // Copies are kept, because a later login may replace both tokens in the models while the
        // log still holds the old ones.
        secrets.push_back(get<net::UserModel>().userToken);
        secrets.push_back(get<net::DeviceModel>().deviceToken());
    }

    /// A new sandbox, which knows of the last one only what that left in the state file.
    void startServer() {
        house.emplace(sandbox::SandboxOptions{.stateFile = serverFolder.path() / "state.json"});
        // The first call passes port 0 and gets a free one from the system. Later calls pass that
        // same port again, so that the client finds the new server at the address it already has.
        sockets.emplace(*house, port, tls);
        port = sockets->port();
    }

    void killServer() {
        // The socket server works on the sandbox, so it has to go first.
        sockets.reset();
        house.reset();
    }

    void push(std::string_view cmd, const Json& data) {
        sockets->call([&](sandbox::Sandbox& served) { served.push(cmd, data); });
    }

    // Members are destroyed in reverse order, so the scope goes before the log its handlers write
    // to, the socket server before its sandbox, and the folder with the state file and certificate
    // last.
    TemporaryFolder serverFolder;
    std::optional<sandbox::TlsFiles> tls;
    int port = 0;
    std::optional<sandbox::Sandbox> house;
    std::optional<sandbox::SocketServer> sockets;
    std::optional<sandbox::StoreServer> assets;
    std::string log;
    std::vector<std::string> secrets;
    core::Scope scope;
};

TEST_P(RealConnection, AWholeSessionOutlastsTheServerAndLogsNoSecret) {
    start();
    get<lobby::LoginRequested>().dispatch({.username = "demo", .password = "not-the-password"});
    runUntil(noticeIs(lobbyText("loginFailed")));
    get<lobby::ShowNotification>().dispatch({});
    // A refused password must stay out of the log too.
    secrets.push_back("not-the-password");
    logIn();
    noteSecrets();
    push("/message", {{"title", "Grüße"}, {"message", "M"}});
    runUntil(noticeIs("Grüße\n\nM"));
    push("/emergency/action", {{"canPlayGame", false}});
    runUntil(noticeIs(lobbyText("gamesDisabled")));

    killServer();
    runUntil(noticeIs(lobbyText("noConnection")));
    startServer();
    // Nothing in the test reconnects the client: the notice goes away once it has found the new
    // server by itself.
    runUntil(noticeIs(""));
    sockets->call([](sandbox::Sandbox& served) { served.credit("demo", 25); });
    // The credit of 25 on top of 500000 reaches the client only if the new server still takes it
    // for demo, so the session has outlasted the restart.
    runUntil([&] { return shownBalance() == 500025; });

    // Recorded from here on, so the reconnection above is not counted: the player's logout brings
    // the first new connection and the forced one the second.
    const auto& connections = record<lobby::SocketServiceConnected>();
    get<lobby::LogoutRequested>().dispatch();
    runUntil([&] { return connections.size() == 1; });
    logInAsGuest();
    noteSecrets();
    push("/user/action", {{"forceLogout", true}});
    runUntil([&] { return connections.size() == 2; });
    EXPECT_EQ(notice(), lobbyText("forceLogout"));

    logIn();
    noteSecrets();
    push("/casino/disable", {});
    runUntil([&] { return get<net::PanicModel>().overlayUp(); });
    EXPECT_EQ(screen(), "lobby");

    // Proves that the traffic is logged at all; on an empty log the search for secrets would pass
    // without testing anything.
    EXPECT_THAT(log, testing::HasSubstr("\"userToken\""));
    for (const std::string& secret : secrets) {
        // An empty string is found in every text, so a token that was never filled in is reported
        // here as such.
        ASSERT_FALSE(secret.empty());
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
    }
}

// A suite of its own, so that it can be instantiated for TLS alone.
struct SecureConnection : RealConnection {};

TEST_P(SecureConnection, AServerThatIsNotTrustedCountsAsOutOfReach) {
    // Replaces the network from SetUp with one that is given no certificate, before the launch
    // opens the first connection.
    realNetwork = std::make_unique<platform::DesktopNetwork>(inbox, "");
    launch();
    const auto& connections = record<lobby::SocketServiceConnected>();
    const auto& losses = record<lobby::SocketDisconnected>();
    // A second loss shows that the client tried again after the first refusal.
    runUntil([&] { return losses.size() >= 2; });
    EXPECT_THAT(connections, testing::IsEmpty());
    EXPECT_EQ(notice(), lobbyText("noConnection"));
}

/// A port on the loopback that never answers. One kind takes each connection and reads what comes, as a server that
/// holds the TLS handshake; the other never takes any, so that its queue is full and further connects get nothing.
class SilentPort {
public:
    enum class Kind { HoldsHandshakes, DropsConnects };

    explicit SilentPort(Kind kind) : _listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        // Port 0 lets the system choose, and getsockname then writes the chosen port into the same
        // address, which the fillers below connect to.
        if (::bind(_listener, generic, size) != 0 || ::listen(_listener, 0) != 0 ||
            ::getsockname(_listener, generic, &size) != 0)
            throw std::runtime_error("No silent port could be opened");
        _port = ntohs(address.sin_port);
        if (kind == Kind::HoldsHandshakes) {
            _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
            return;
        }
        // A queue of one, filled by a connection that is never taken; the second only makes sure.
        for (int filler = 0; filler < 2; ++filler) {
            // Non-blocking, since a connect to a full queue would otherwise hold up the
            // constructor. The descriptors are kept open so that the queue stays full.
            const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(descriptor, generic, size);
            _held.push_back(descriptor);
        }
    }
    // The thread holds a pointer to this object and the descriptors are closed once, so there can
    // be no copy.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    ~SilentPort() {
        // Assigning an empty thread asks the running one to stop and waits for it. Only then may
        // the descriptors be closed, as serve() polls them and adds to the list.
        _thread = {};
        for (const int descriptor : _held)
            ::close(descriptor);
        ::close(_listener);
    }

    int port() const { return _port; }

private:
    void serve(const std::stop_token& stop) {
        // Bounds how long a stop request goes unnoticed while no traffic wakes the poll.
        constexpr int WAKE_MILLISECONDS = 20;
        std::array<char, 4096> bytes{};
        while (!stop.stop_requested()) {
            // Built anew each round: the listener at index 0, then the held connections. One
            // accepted in this round is therefore watched from the next.
            std::vector<pollfd> watched{{.fd = _listener, .events = POLLIN}};
            for (const int descriptor : _held)
                watched.push_back({.fd = descriptor, .events = POLLIN});
            ::poll(watched.data(), watched.size(), WAKE_MILLISECONDS);
            if ((watched[0].revents & POLLIN) != 0)
                _held.push_back(::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC));
            for (std::size_t index = 1; index < watched.size(); ++index) {
                // What arrives is read and dropped, and nothing is ever written, so the client's
                // handshake never gets its answer.
                if ((watched[index].revents & POLLIN) != 0)
                    ::read(watched[index].fd, bytes.data(), bytes.size());
            }
        }
    }

    int _listener;
    int _port = 0;
    std::vector<int> _held;
    std::jthread _thread;
};

/// The sandbox's store, which names a silent port for the game server.
struct SilentServer : RealConnection {
    // Call it before launch(), since the client reads the port and the bound from the store's
    // files.
    void serveOn(SilentPort::Kind kind) {
        silent.emplace(kind);
        // The lobby's files come from the test's store, which can set the server entry's bound.
        realHttp.reset();
        store.assets.addresses = {.socketPort = silent->port(), .httpPort = 0, .secure = true};
        // One second instead of the default keeps the repeated attempts short.
        configureLobby([](Json& config) { config["lobby"]["serverConfig"]["sandbox"]["connectTimeout"] = 1; });
        allowWarning("did not open within 1 s: the attempt counts as failed");
    }

    std::optional<SilentPort> silent;
};

TEST_P(SilentServer, AHeldHandshakeIsGivenUpAtItsBoundAndTriedAgain) {
    serveOn(SilentPort::Kind::HoldsHandshakes);
    launch();
    const auto& losses = record<lobby::SocketDisconnected>();
    const auto& reports = record<lobby::NetworkStatusChanged>();
    runUntil(screenIs("lobby"));
    runUntil(noticeIs(lobbyText("noConnection")));
    // Each time the check finds the port open, and the handshake is held again.
    runUntil([&] { return losses.size() >= 3; });
    // The check reports true because the port does accept connections; only the handshake on top
    // of them stalls.
    EXPECT_THAT(reports, Contains(testing::FieldsAre(true)));
    EXPECT_EQ(notice(), lobbyText("noConnection"));
}

TEST_P(SilentServer, AConnectWhosePacketsAreDroppedIsGivenUpAndSoIsEachCheck) {
    serveOn(SilentPort::Kind::DropsConnects);
    launch();
    const auto& reports = record<lobby::NetworkStatusChanged>();
    runUntil(screenIs("lobby"));
    runUntil(noticeIs(lobbyText("noConnection")));
    runUntil([&] { return reports.size() >= 2; });
    // Here even the check's own connect gets no answer, so no report may be true. The wait for two
    // reports keeps this from passing on an empty list.
    EXPECT_THAT(reports, testing::Each(testing::FieldsAre(false)));
}

// Only over TLS is there a handshake to hold, so the plain transport is left out.
INSTANTIATE_TEST_SUITE_P(OverTls, SilentServer, testing::Values(Transport::Tls), [](const auto&) { return "Tls"; });
INSTANTIATE_TEST_SUITE_P(OverTls, SecureConnection, testing::Values(Transport::Tls));
INSTANTIATE_TEST_SUITE_P(Over, RealConnection, testing::Values(Transport::Plain, Transport::Tls),
                         [](const auto& test) { return test.param == Transport::Tls ? "Tls" : "Tcp"; });

} // namespace

} // namespace korvane::test
