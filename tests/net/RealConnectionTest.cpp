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

namespace korvane::test {

namespace {

using platform::Transport;

/// The client on real sockets and HTTP, against the sandbox's real servers on the loopback.
struct RealConnection : ClientTest, testing::WithParamInterface<Transport> {
    void SetUp() override {
        if (GetParam() == Transport::Tls) {
            const Certificate made = makeCertificate(serverFolder.path(), "IP:127.0.0.1");
            tls = {made.certificate, made.key};
        }
        startServer();
        assets.emplace(
            sandbox::AssetStore{.addresses = {.socketPort = port, .httpPort = 0, .secure = tls.has_value()}});
        settings.config.folderIndexUrl = assets->addresses().folderIndexUrl();
        realNetwork = std::make_unique<platform::DesktopNetwork>(inbox, tls ? tls->certificate.string() : "");
        realHttp = std::make_unique<platform::CurlHttp>(inbox);
        logger.logged.add(scope, [this](const core::LogLine& line) { log += line.message + '\n'; });
        logger.traced.add(scope, [this](const std::string& text) { log += text + '\n'; });
    }

    /// Notes the secrets of the login that has just ended.
    void noteSecrets() {
        secrets.push_back(get<net::UserModel>().userToken);
        secrets.push_back(get<net::DeviceModel>().deviceToken());
    }

    /// A new sandbox, which knows of the last one only what that left in the state file.
    void startServer() {
        house.emplace(sandbox::SandboxOptions{.stateFile = serverFolder.path() / "state.json"});
        sockets.emplace(*house, port, tls);
        port = sockets->port();
    }

    void killServer() {
        sockets.reset();
        house.reset();
    }

    void push(std::string_view cmd, const Json& data) {
        sockets->call([&](sandbox::Sandbox& served) { served.push(cmd, data); });
    }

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
    runUntil(noticeIs(""));
    sockets->call([](sandbox::Sandbox& served) { served.credit("demo", 25); });
    runUntil([&] { return shownBalance() == 500025; });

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

    EXPECT_THAT(log, testing::HasSubstr("\"userToken\""));
    for (const std::string& secret : secrets) {
        ASSERT_FALSE(secret.empty());
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
    }
}

struct SecureConnection : RealConnection {};

TEST_P(SecureConnection, AServerThatIsNotTrustedCountsAsOutOfReach) {
    realNetwork = std::make_unique<platform::DesktopNetwork>(inbox, "");
    launch();
    const auto& connections = record<lobby::SocketServiceConnected>();
    const auto& losses = record<lobby::SocketDisconnected>();
    runUntil([&] { return losses.size() >= 2; });
    EXPECT_THAT(connections, testing::IsEmpty());
    EXPECT_EQ(notice(), lobbyText("noConnection"));
}

INSTANTIATE_TEST_SUITE_P(OverTls, SecureConnection, testing::Values(Transport::Tls));
INSTANTIATE_TEST_SUITE_P(Over, RealConnection, testing::Values(Transport::Plain, Transport::Tls),
                         [](const auto& test) { return test.param == Transport::Tls ? "Tls" : "Tcp"; });

} // namespace

} // namespace korvane::test
