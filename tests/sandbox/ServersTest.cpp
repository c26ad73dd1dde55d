/*
 * Runs the socket and store servers on real loopback ports and talks to them as clients would,
 * over plain TCP, TLS and HTTP. Port 0 leaves the choice to the system, so a test asks the server
 * for its port before connecting. The servers are locals of each test and so are destroyed before
 * the sandbox and the folder, which belong to the fixture. Reads block, so a message that never
 * comes would hang the test.
 */
#include "Visitor.hpp"
#include "sandbox/server/SocketServer.hpp"
#include "sandbox/server/StoreServer.hpp"
#include "support/Certificate.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <httplib.h>

namespace korvane::sandbox {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

struct Servers : testing::Test {
    TemporaryFolder folder;
    Sandbox sandbox;
    asio::io_context io;

    tcp::socket connectTo(const SocketServer& server) {
        tcp::socket socket(io);
        socket.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(server.port())});
        return socket;
    }

    // read_until may take in more than the first line, and parse throws on anything but whitespace
    // after the value, so this suits only a stream with a single message waiting.
    static Json readMessage(auto& stream) {
        std::string line;
        asio::read_until(stream, asio::dynamic_buffer(line), "\r\n");
        return Json::parse(line);
    }

    static bool registers(auto& stream) {
        asio::write(stream, asio::buffer(std::string("{\"cmd\":\"/device\",\"deviceID\":\"UID-1\"}\r\n")));
        return readMessage(stream).contains("deviceToken");
    }

    TlsFiles makeCertificate() const {
        const auto made = test::makeCertificate(folder.path, "DNS:localhost");
        return {made.certificate, made.key};
    }
};

TEST_F(Servers, SeveralClientsGetRepliesAndPushesOverTcpUntilTheyAreDropped) {
    SocketServer server(sandbox, 0);
    // A client that leaves without a word must not keep the server from taking the next ones.
    connectTo(server).close();
    std::array clients{connectTo(server), connectTo(server)};
    for (auto& client : clients)
        EXPECT_TRUE(registers(client));

    // The device replies have been read by now, so the push is the only message waiting on each
    // client.
    server.call([](Sandbox& served) { served.push("/casino/disable", {}); });
    for (auto& client : clients)
        EXPECT_EQ(readMessage(client)["cmd"], "/casino/disable");
    // An exception thrown inside call comes out at the caller, with its text.
    EXPECT_THAT([&] { server.call([](Sandbox& served) { served.credit("nobody", 1); }); }, failsWith("nobody"));

    server.dropConnections();
    EXPECT_THAT([&] { readMessage(clients[0]); }, failsWith("End of file"));
    auto again = connectTo(server);
    EXPECT_TRUE(registers(again));
}

TEST_F(Servers, AConnectionThatSaysNothingHearsOfAClosedCasinoAtOnce) {
    sandbox.closeCasino();
    SocketServer server(sandbox, 0);
    auto silent = connectTo(server);
    auto talking = connectTo(server);
    asio::write(talking, asio::buffer(std::string("{\"cmd\":\"/device\",\"deviceID\":\"UID-1\"}\r\n")));
    std::string heard;
    // Both messages may arrive together, so they are read as raw text up to the reply's token; the
    // push has to come first.
    asio::read_until(talking, asio::dynamic_buffer(heard), "deviceToken");
    EXPECT_TRUE(heard.starts_with(R"({"cmd":"/casino/disable","data":{}})")) << heard;
    // The one thread serves the connections in turn, so the silent one has been written to by now.
    ASSERT_GT(silent.available(), 0U);
    EXPECT_EQ(readMessage(silent)["cmd"], "/casino/disable");
}

TEST_F(Servers, TlsServesItsCertificateAndSurvivesAPlainClient) {
    const TlsFiles files = makeCertificate();
    const SocketServer server(sandbox, 0, files);
    auto plain = connectTo(server);
    // Plain text is no TLS handshake, so this fails, but the server must still serve the TLS
    // client that follows.
    EXPECT_ANY_THROW(registers(plain));

    asio::ssl::context trust(asio::ssl::context::tls_client);
    trust.load_verify_file(files.certificate);
    trust.set_verify_mode(asio::ssl::verify_peer);
    asio::ssl::stream<tcp::socket> secure(connectTo(server), trust);
    secure.handshake(asio::ssl::stream_base::client);
    EXPECT_TRUE(registers(secure));

    EXPECT_THAT([&] { SocketServer(sandbox, 0, TlsFiles{files.certificate, "no.pem"}); }, failsWith("no.pem"));
}

TEST_F(Servers, ATakenPortIsNamedUnlessTheServerMayTakeAFreeOne) {
    const SocketServer server(sandbox, 0);
    const StoreServer store({.addresses = {.httpPort = 0}});
    EXPECT_THAT([&] { SocketServer(sandbox, server.port()); },
                failsWith(std::to_string(server.port()) + ": it is taken"));
    EXPECT_THAT([&] { StoreServer({.addresses = store.addresses()}); },
                failsWith(std::to_string(store.addresses().httpPort) + ": it is taken"));

    // The store below is given the port that this server really got, so this one has to be started
    // first.
    const SocketServer moved(sandbox, server.port(), {}, WhenTaken::TakeAFreeOne);
    // A placeholder that fills a whole text turns into a bare number, quotes included, as the
    // comparison with two numbers below requires.
    replaceFile(folder.path / "store/lobby.json", R"(["@SOCKET_PORT@","@HTTP_PORT@"])");
    const StoreServer movedStore(
        {.addresses = {moved.port(), store.addresses().httpPort}, .folder = folder.path / "store"},
        WhenTaken::TakeAFreeOne);
    const int movedHttpPort = movedStore.addresses().httpPort;
    EXPECT_NE(moved.port(), server.port());
    EXPECT_NE(movedHttpPort, store.addresses().httpPort);
    auto client = connectTo(moved);
    EXPECT_TRUE(registers(client));
    httplib::Client http(movedStore.addresses().storeUrl());
    EXPECT_EQ(Json::parse(http.Get("/lobby.json")->body), Json({moved.port(), movedHttpPort}));
}

TEST_F(Servers, TheStoreFillsInItsAddressesAndServesNothingOutsideItsFolder) {
    // The explicit length of 14 keeps the zero byte, which would otherwise end the text after PK.
    // The placeholder behind it must come back unfilled from a zip.
    const std::string packBytes("PK\0@STORE_URL@", 14);
    replaceFile(folder.path / "store/a/lobby.json", R"(["@STORE_URL@/x","@SOCKET_PORT@","@HTTP_PORT@","@SECURE@"])");
    replaceFile(folder.path / "store/pack.zip", packBytes);
    replaceFile(folder.path / "private.json", "{}");
    const StoreServer store({.addresses = {1234, 0, true}, .folder = folder.path / "store"});
    const std::string url = store.addresses().storeUrl();

    httplib::Client client(url);
    EXPECT_EQ(Json::parse(client.Get("/a/lobby.json")->body),
              Json({url + "/x", 1234, store.addresses().httpPort, true}));
    EXPECT_EQ(client.Get("/pack.zip")->body, packBytes);
    // The paths are a missing file, a folder, and three ways of naming the file beside the store's
    // folder: dots, encoded dots and an absolute path.
    for (const std::string& path :
         std::vector<std::string>{"/missing.json", "/a", "/../private.json", "/a/%2e%2e/%2e%2e/private.json",
                                  "/" + (folder.path / "private.json").string()})
        EXPECT_EQ(client.Get(path)->status, 404) << path;
}

} // namespace
} // namespace korvane::sandbox
