/*
 * Runs a client against the fixture's server and HTTP store and checks what the cashier,
 * re-authentication and HTTP services send and which signals they raise from the replies. A test
 * attaches record() before the step whose signals it counts, then lets time pass with settle(),
 * run() or runUntil(). The two aliases name one fixture, so their tests share its helpers but are
 * reported as separate suites.
 */
#include "game/model/vo/Credits.hpp"
#include "lobby/signal/Events.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/Cashier.hpp"
#include "net/service/HTTPWebService.hpp"
#include "net/service/SocketReAuthService.hpp"
#include "net/service/SocketService.hpp"
#include "support/ClientTest.hpp"

namespace korvane::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Cashier = ClientTest;
using ReAuthentication = ClientTest;

TEST_F(Cashier, APinIsAwaitedPastPushesAndAcrossTheLossThatItsRequestFound) {
    logIn();
    const auto& boxes = record<lobby::ShowNotification>();
    get<lobby::ShowCashierButtonClicked>().dispatch();
    EXPECT_EQ(boxes.at(0).name, "popUpCashier");
    EXPECT_EQ(boxes.at(0).message, lobbyText("popUpCashierPin"));

    const auto& pins = record<lobby::PinReceived>();
    // The PIN comes as a number and its expiry as text. The signal carries both as strings, so
    // 4711 must turn into "4711".
    server.alterNextReply("/pin", [](Json& reply) {
        reply["data"]["response"] = {{"pin", 4711}, {"pinExpire", "soon"}};
    });
    server.dropConnection();
    settle();
    get<lobby::CashierPinRequested>().dispatch();
    runUntil([&] { return !pins.empty(); });
    EXPECT_EQ(pins[0].pin, "4711");
    EXPECT_EQ(pins[0].expire, "soon");

    server.alterNextReply("/pin", [](Json& reply) { reply.erase("data"); });
    get<lobby::CashierPinRequested>().dispatch();
    settle();
    EXPECT_EQ(pins.size(), 1u);
}

TEST_F(Cashier, APinAskedForWithoutAConnectionIsBoundFromTheConnectionThatCarriesIt) {
    logIn();
    server.stop();
    runUntil(noticeIs(lobbyText("noConnection")));
    server.alterNextReply("/pin", [](Json& reply) { reply = nullptr; });
    get<lobby::CashierPinRequested>().dispatch();
    server.start();
    runUntil(sends("/pin"));
    // Recorded after /pin went out, so the loss caused by server.stop() is not counted.
    const auto& losses = record<lobby::SocketDisconnected>();
    // 19 s after the sending nothing is lost. The 2 s further down pass the limit of 20 s, which
    // ends both the connection and the wait for a reply.
    run(19);
    EXPECT_THAT(losses, IsEmpty());
    expectWarning("No reply to /pin came within 20 s");
    run(2);
    EXPECT_THAT(losses, testing::SizeIs(1));
    EXPECT_FALSE(get<net::ISocketService>().awaitsReply());
}

TEST_F(Cashier, TheObsoleteOneAsksTheServerForNothing) {
    // The configuration goes in before start(). /device is what the start itself sends, so
    // requestPin() adds no command.
    settings.configurations.emplace_back([](core::Injector& injector) { net::CashierConfig{injector}.configure(); });
    start();
    get<net::ICashierServiceObsolete>().requestPin();
    EXPECT_THAT(server.commands(), ElementsAre("/device"));
}

TEST_F(ReAuthentication, TwoRequestsRaiseOneAnswer) {
    logIn();
    const auto& answers = record<lobby::SocketReAuthed>();
    // Alters both replies, not just the next one, since either may be the one that raises the
    // answer.
    server.alterReplies("/reconnect",
                        [](Json& reply) { reply["data"]["response"]["resumeObject"]["bet"]["totalBet"] = 50; });
    const auto service = client().injector().make<net::SocketReAuthService>();
    // A copy, so the answer is compared with the token that was sent even if the model takes a new
    // one.
    const std::string userToken = get<net::UserModel>().userToken;
    for (int request = 0; request < 2; ++request)
        service->reAuth(userToken, get<net::DeviceModel>().deviceToken());
    settle();

    EXPECT_EQ(server.requestsOf("/reconnect").size(), 2u);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].tokenObject.value().userToken, userToken);
    EXPECT_EQ(answers[0].response.value().creditsObject.value().credits, 500000);
    EXPECT_EQ(answers[0].response->resumeObject.value().bet->totalBet, 50);
}

struct HttpService : ClientTest {
    net::IHTTPWebService& http() { return get<net::IHTTPWebService>(); }
};

TEST_F(HttpService, SendsAFormOrJsonAndRaisesTheParsedReply) {
    start();
    store.put("/api", R"({"ok":1})");
    const auto& activity = record<lobby::HTTPServiceActive>();
    const auto& replies = record(http().dataReceived);
    // The inner braces hold a string and a number, so b is an array, not an object. The form
    // repeats its key, b=x%26y&b=2, and escapes the & inside the value so that it does not split
    // the field.
    const Json data{{"a", 1.5}, {"b", {"x&y", 2}}};

    http().sendToServer(data, "/api");
    EXPECT_EQ(store.requests.back().url, "http://127.0.0.1/api");
    EXPECT_EQ(store.requests.back().method, "POST");
    EXPECT_EQ(store.requests.back().body, "a=1.5&b=x%26y&b=2");
    settle();
    ASSERT_EQ(activity.size(), 2u);
    EXPECT_TRUE(activity[0].active && activity[0].suffix == "/api" && !activity[1].active);
    EXPECT_EQ(*replies.at(0).data, Json({{"ok", 1}}));

    http().sendToServer(data, "/api", "PUT", "json");
    EXPECT_EQ(store.requests.back().body, data.dump());
    EXPECT_EQ(store.requests.back().headers.at(0).value, "application/json");
}

TEST_F(HttpService, AnErrorOrAnUnreadableReplyEndsTheRequestWithoutData) {
    start();
    expectWarning("The HTTP reply is unreadable");
    store.put("/page", "<html>");
    const auto& activity = record<lobby::HTTPServiceActive>();
    const auto& replies = record(http().dataReceived);
    // Nothing is stored under /missing, and /page holds HTML instead of JSON. Both requests must
    // still report that they are no longer active.
    for (const char* path : {"/missing", "/page"}) {
        http().sendToServer(nullptr, path);
        settle();
        EXPECT_FALSE(activity.back().active);
    }
    EXPECT_THAT(replies, IsEmpty());
}

TEST_F(HttpService, WatchesRepliesUntilOneSetsTheToken) {
    start();
    store.put("/plain", "{}");
    store.respond(
        "/one",
        {.status = 200, .headers = {{"Date", "now"}, {"Set-Cookie", "a; XSRF-TOKEN=t1; Path=/"}}, .body = "{}"});
    store.respond("/two", {.status = 200, .headers = {{"Set-Cookie", "XSRF-TOKEN=t2"}}, .body = "{}"});
    const auto& tokens = record(http().newCRSFTokenAvailable);

    http().requestNewCRSFToken("/plain");
    EXPECT_EQ(store.requests.back().method, "GET");
    // Settling before each send lets the previous reply arrive first. /plain sets no token, so the
    // watch goes on to /one. Its t1 ends the watch, and the t2 of /two is ignored until
    // sendToServerWithCRSF() starts a new one.
    for (const char* path : {"/one", "/two"}) {
        settle();
        http().sendToServer(nullptr, path);
    }
    settle();
    EXPECT_THAT(tokens, ElementsAre("t1"));
    http().sendToServerWithCRSF({{"a", 1}}, "/two");
    settle();
    EXPECT_THAT(tokens, ElementsAre("t1", "t2"));
}

TEST_F(HttpService, LogsNoSecretOfARequestOrAReply) {
    start();
    allowWarning("The HTTP reply is unreadable");
    store.put("/whole", R"({"user":{"userToken":"secret"}})");
    // Cut off inside the value, so the text does not parse and no closing quote marks the end of
    // the secret.
    store.put("/cut", R"({"userToken":"secret)");
    const auto& lines = record(logger.logged);
    for (const char* path : {"/whole", "/cut"}) {
        http().sendToServer({{"password", "secret"}}, path);
        settle();
    }
    std::string log;
    for (const core::LogLine& line : lines)
        log += line.message;
    // Finding userToken shows that the bodies were logged at all; without that check an empty log
    // would pass.
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("userToken"), testing::Not(testing::HasSubstr("secret"))));
}

} // namespace

} // namespace korvane::test
