#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/signal/Events.hpp"
#include "net/service/Connectivity.hpp"
#include "net/service/SocketService.hpp"
#include "support/ClientTest.hpp"

namespace korvane::test {

namespace {

using testing::ElementsAre;

struct Connection : ClientTest {
    Condition overlayShows() { return noticeIs(lobbyText("noConnection")); }
    net::SocketConnectionService& monitor() {
        return dynamic_cast<net::SocketConnectionService&>(get<net::ISocketConnectionService>());
    }

    void expectEachPushIsHeardOnce() {
        const auto& balances = record<lobby::NewBalanceReceived>();
        const auto& switches = record<lobby::CanPlayGameModified>();
        const auto& boxes = record<lobby::ShowNotification>();
        server.push("/message", {{"message", "M"}});
        settle();
        EXPECT_EQ(boxes.size(), 1u);
        server.push("/credit/changed", {{"currentBalance", 1}});
        server.push("/emergency/action", {{"canPlayGame", false}});
        settle();
        EXPECT_EQ(balances.size(), 1u);
        EXPECT_EQ(switches.size(), 1u);
    }
};

TEST_F(Connection, APlayerWaitsBehindTheOverlayAndIsGreetedAgainWithTheSameToken) {
    logIn();
    const Json hello = server.lastRequest("/hello");
    server.requests.clear();
    server.stop();
    runUntil(overlayShows());
    run(5);
    server.setBalance(777);
    server.start();
    runUntil(noticeIs(""));
    run(2);

    EXPECT_THAT(server.requests, ElementsAre(hello));
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(shownBalance(), 777);
    EXPECT_FALSE(monitor().monitorStarted());
    expectEachPushIsHeardOnce();
}

TEST_F(Connection, AServerThatIsDownAtTheStartIsWaitedFor) {
    server.stop();
    launch();
    runUntil(screenIs("lobby"));
    runUntil(overlayShows());
    EXPECT_FALSE(engine().nativeOverlay().childByName("preloader"));
    server.start();
    start();
    EXPECT_EQ(notice(), "");
    logInAsGuest();
}

TEST_F(Connection, TheOverlayAlsoGoesWithNobodyLoggedIn) {
    start();
    server.dropConnection();
    runUntil(overlayShows());
    runUntil(noticeIs(""));
    EXPECT_THAT(server.commands(), ElementsAre("/device"));
}

TEST_F(Connection, TheOverlayAlsoGoesWhenTheFirstHelloWasLost) {
    start();
    server.alterNextReply("/hello", [](Json& reply) { reply = nullptr; });
    get<lobby::GuestLoginRequested>().dispatch();
    settle();
    server.dropConnection();
    runUntil(overlayShows());
    runUntil(screenIs("menu"));
    EXPECT_EQ(notice(), "");
}

TEST_F(Connection, ALogoutWithoutAConnectionReachesTheServerLaterWithItsTokens) {
    logIn();
    const Json token = server.lastRequest("/hello")["userToken"];
    server.stop();
    runUntil(overlayShows());
    get<lobby::LogoutRequested>().dispatch();
    run(3);
    server.start();
    runUntil(sends("/logout"));
    EXPECT_EQ(server.lastRequest("/logout")["data"]["userToken"], token);
    EXPECT_EQ(screen(), "lobby");
    EXPECT_EQ(notice(), "");
}

TEST_F(Connection, ANetworkLostUnderAnOpenSocketEndsInANewConnection) {
    logIn();
    server.setOnline(false);
    runUntil(overlayShows());
    EXPECT_FALSE(get<net::ISocketService>().connected());
    EXPECT_FALSE(monitor().monitorStarted());

    server.setOnline(true);
    runUntil(sends("/hello"));
    settle();
    EXPECT_EQ(notice(), "");
    expectEachPushIsHeardOnce();
}

TEST_F(Connection, AServerThatVanishesRightAfterTheCheckIsWatchedAgain) {
    logIn();
    core::Scope once;
    get<lobby::NetworkStatusChanged>().addOnce(once, [this] { server.stop(); });
    server.dropConnection();
    run(5);
    server.start();
    runUntil(sends("/hello"));
}

TEST_F(Connection, OnlyOperatorMessagesSurviveTheCloseThatFollowsThem) {
    logIn();
    server.push("/user/action", {{"forceLogout", true}});
    server.push("/message", {{"title", "Closing"}, {"message", "now"}});
    server.stop();
    settle();
    EXPECT_EQ(notice(), "Closing\n\nnow");
    EXPECT_EQ(screen(), "menu");
}

TEST_F(Connection, ThePollIntervalCreepsUpToItsBoundAndStaysThere) {
    start();
    server.stop();
    const auto& reports = record<lobby::NetworkStatusChanged>();
    runUntil([&] { return !reports.empty(); });
    EXPECT_EQ(monitor().pollInterval(), 1002);
    while (reports.size() < 260)
        step(1);
    server.start();
    runUntil(noticeIs(""));
    EXPECT_EQ(monitor().pollInterval(), 1500);
}

} // namespace

} // namespace korvane::test
