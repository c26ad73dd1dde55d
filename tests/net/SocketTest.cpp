/*
 * Feeds raw bytes, broken connections and log lines to the client's socket and checks what arrives
 * at either end. The fixture's listen() collects messages into heard until the connection goes, so
 * a test that reconnects must listen again, and reportedLines() reads back the log lines that the
 * server received. A message is raised on a later frame than its read, so tests call step() or
 * settle() before they look.
 */
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/LoggerReportService.hpp"
#include "net/service/SocketService.hpp"
#include "support/ClientTest.hpp"

#include <algorithm>
#include <iterator>

namespace korvane::test {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Socket : ClientTest {
    net::ISocketService& socket() { return get<net::ISocketService>(); }

    /// Notes the `n` of each message from now until the connection is lost.
    void listen() {
        socket().dataReceived.add(scope, [this](const net::SocketDataReceivedVO& received) {
            heard.push_back(received.objectFromServer->value("n", "?"));
        });
    }

    void reconnect() {
        server.start();
        runUntil([this] { return socket().connected(); });
        settle();
    }

    std::vector<std::string> reportedLines() const {
        std::vector<std::string> lines;
        for (const Json& request : server.requestsOf("/log"))
            lines.push_back(request["data"]["logLevel"].get<std::string>() + " " +
                            request["data"]["message"].get<std::string>());
        return lines;
    }

    std::vector<std::string> heard;
    // Declared after heard, so it is destroyed before the list that its handlers fill.
    core::Scope scope;
};

TEST_F(Socket, WholeLinesArriveInOrderOnTheNextFrameWhereverTheReadsAreCut) {
    start();
    listen();
    // A NUL ends the text for the parser, which would take the object before it for the whole line.
    using namespace std::string_literals;
    // The suffix s keeps the full length, where a plain literal would end at the NUL. The empty
    // line, the bare text, the array and the line with the NUL are skipped. The last bytes stop
    // halfway through ü, which is C3 BC.
    server.sendRaw(
        "{\"n\":\"a\"}\r\n\r\nnot json\r\n[1]\r\n{\"n\":\"x\"}\0{\"n\":\"y\"}\r\n{\"n\":\"b\"}\r\n{\"n\":\"gr\xC3"s);
    step();
    EXPECT_THAT(heard, IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("a", "b"));

    // A CR alone does not end the line; the LF sent next does.
    server.sendRaw("\xBCn\"}\r");
    settle();
    EXPECT_EQ(heard.size(), 2u);
    server.sendRaw("\n");
    settle();
    EXPECT_THAT(heard, ElementsAre("a", "b", "grün"));
}

TEST(LineBuffer, EveryCutOfTheStreamIntoThreeReadsGivesTheSameLines) {
    // An empty line, a lone CR inside a line, a CR just before the terminator, and an unfinished rest.
    const std::string_view stream = "one\r\n\r\ntw\ro\r\n\r\r\nthree";
    // The stream has 21 characters, so its 22 cut positions make 253 pairs, with empty reads among
    // them. The CR LF sent as a fourth read ends the unfinished "three".
    for (std::size_t first = 0; first <= stream.size(); ++first) {
        for (std::size_t second = first; second <= stream.size(); ++second) {
            net::LineBuffer buffer;
            std::vector<std::string> lines;
            const auto keep = [&](std::string_view line) { lines.emplace_back(line); };
            for (const auto read : {stream.substr(0, first), stream.substr(first, second - first),
                                    stream.substr(second), std::string_view("\r\n")})
                buffer.append(read, keep);
            EXPECT_THAT(lines, ElementsAre("one", "", "tw\ro", "\r", "three")) << "cut at " << first << ", " << second;
        }
    }
}

TEST_F(Socket, AHalfLineDoesNotOutliveItsConnection) {
    start();
    // The connection ends once from the server's side and once from the client's. A half line kept
    // in the buffer would join the next one into {"cmd":"/mess{"n":"first"}, which does not parse,
    // and nothing would be heard.
    const std::function<void()> endings[] = {[&] { server.dropConnection(); }, [&] { socket().reconnectSocket(); }};
    for (const auto& end : endings) {
        server.sendRaw(R"({"cmd":"/mess)");
        step();
        end();
        settle();
        reconnect();
        // Drops any handler left from the round before, which would note the message twice.
        scope.clear();
        listen();
        server.sendRaw("{\"n\":\"first\"}\r\n");
        settle();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("first"));
    }
}

TEST_F(Socket, AnEndlessLineEndsTheConnectionAndTheClientRecovers) {
    logInAsGuest();
    expectWarning("The server sent a line of more than");
    // One byte over the limit, with no terminator. The server keeps running, so the client can
    // reconnect by itself and clear the notice.
    server.sendRaw(std::string(net::LineBuffer::MAX_LINE_BYTES + 1, 'x'));
    runUntil(noticeIs(lobbyText("noConnection")));
    runUntil(noticeIs(""));
}

TEST_F(Socket, TheLastRequestMadeWithoutAConnectionFollowsTheHello) {
    logInAsGuest();
    server.stop();
    settle();
    server.requests.clear();
    const auto& losses = record<lobby::SocketDisconnected>();
    // Each send without a connection raises a loss and replaces the request kept before, so
    // /second follows the first /hello. The second /hello comes alone, since a kept request is
    // sent once.
    socket().sendToServer({{"cmd", "/first"}});
    socket().sendToServer({{"cmd", "/second"}});
    EXPECT_EQ(losses.size(), 2u);

    run(3);
    reconnect();
    server.dropConnection();
    settle();
    reconnect();
    EXPECT_THAT(server.commands(), ElementsAre("/hello", "/second", "/hello"));
}

TEST_F(Socket, NoLogLineShowsASecretEvenWhenEachReadBringsOneByte) {
    std::string log;
    logger.logged.add(scope, [&](const core::LogLine& line) { log += line.message; });
    logger.traced.add(scope, [&](const std::string& text) { log += text; });
    server.readSize = 1;
    start();
    get<lobby::LoginRequested>().dispatch({.username = "demo", .password = "wrong-secret"});
    runUntil(noticeIs(lobbyText("loginFailed")));
    logInAsGuest();
    const std::string secrets[] = {"wrong-secret", get<net::UserModel>().userToken,
                                   get<net::DeviceModel>().deviceToken(), get<net::DeviceModel>().deviceID};
    get<lobby::LogoutRequested>().dispatch();
    settle();
    // The handlers refer to the local log, while scope outlives this function, so they are
    // detached here.
    scope.clear();

    EXPECT_THAT(log, HasSubstr("\"userToken\""));
    for (const std::string& secret : secrets)
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(Socket, WarningsLoggedWithoutAConnectionGoOutFirstAndNewestFirstWithTheirOwnTokens) {
    allowWarning("line");
    launch();
    logger.warn("line 1");
    logger.info("line of no interest");
    logger.error("line 2");
    logInAsGuest();
    logger.fatal("line 3");

    EXPECT_THAT(reportedLines(), ElementsAre("ERROR line 2", "WARN line 1", "FATAL line 3"));
    EXPECT_EQ(server.requests[1], Json::parse(R"({"cmd":"/log","userToken":null,"deviceToken":null,
                                                  "data":{"message":"line 1","logLevel":"WARN"}})"));
    EXPECT_EQ(server.lastRequest("/log")["userToken"], get<net::UserModel>().userToken);
}

TEST_F(Socket, ALongOutageKeepsOnlyTheNewestWarnings) {
    allowWarning("line");
    launch();
    constexpr auto KEPT = net::LoggerReportService::MAX_QUEUED;
    for (std::size_t line = 0; line <= KEPT; ++line)
        logger.warn("line {}", line);
    start();
    const auto lines = reportedLines();
    ASSERT_EQ(lines.size(), KEPT);
    EXPECT_EQ(lines.back(), "WARN line 1");
}

TEST_F(Socket, ASendThatFailsLeavesTheLaterWarningsToGoOut) {
    allowWarning("line");
    start();
    bool failed = false;
    socket().written.add(scope, [&failed](const std::string& cmd) {
        // The command is compared first, so other commands do not use up the one failure.
        // exchange() returns false for the first /log and true from then on.
        if (cmd == "/log" && !std::exchange(failed, true))
            throw std::runtime_error("the write failed");
    });
    EXPECT_THROW(logger.warn("line 1"), std::runtime_error);
    logger.warn("line 2");
    settle();
    EXPECT_THAT(reportedLines(), ElementsAre("WARN line 1", "WARN line 2"));
}

} // namespace

} // namespace korvane::test
