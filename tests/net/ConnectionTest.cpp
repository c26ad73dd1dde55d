#include "net/command/Connection.hpp"

#include "baseGame/model/vo/GameState.hpp"
#include "core/CommandMap.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/command/Guards.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/signal/Events.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/Connectivity.hpp"
#include "net/service/ExtensionNetworkInfoService.hpp"
#include "net/service/SocketService.hpp"
#include "platform/network/ConnectivityExtension.hpp"
#include "support/ClientTest.hpp"

#include <fmt/format.h>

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

TEST_F(Connection, AGameChosenOfflineIsAnsweredLaterWithoutTakingTheNextGamesReply) {
    installPack("kestamor");
    installPack("ombrisk");
    logInAsGuest();
    server.stop();
    runUntil(overlayShows());
    get<lobby::GameChosen>().dispatch({.game = "kestamor"});
    EXPECT_EQ(screen(), "menu");

    server.start();
    runUntil(sends("/slotgame/init"));
    get<lobby::GameChosen>().dispatch({.game = "ombrisk"});
    runUntil(stateIs(std::string(baseGame::BaseGameState::GAME_IDLE)));
    EXPECT_EQ(get<lobby::GameManagerModel>().currentGame()->name, "ombrisk");
}

TEST_F(Connection, AGreetingAnsweredInAGameLiftsTheOverlay) {
    installPack("quillora");
    logInAsGuest();
    server.stop();
    runUntil(overlayShows());
    EXPECT_TRUE(find("notificationMessage"));
    server.start();
    runUntil(sends("/hello"));
    get<lobby::GameChosen>().dispatch({.game = "quillora"});
    runUntil(stateIs(std::string(baseGame::BaseGameState::GAME_IDLE)));
    settle();
    EXPECT_FALSE(find("notificationMessage"));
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

TEST_F(Connection, ACheckStillUnderWayWhenTheNetworksReportReconnectsLeavesTheNewConnectionAndItsGameAlone) {
    constexpr double CHECK_BOUND = 10;
    enterGame("arvelmo");
    // Connects are dropped as the watch begins, so that its first check is left hanging until its bound.
    server.unanswered = TestServer::Unanswered::Connects;
    server.dropConnection();
    runUntil(overlayShows());
    run(2);
    server.unanswered = TestServer::Unanswered::None;
    server.setOnline(false);
    settle();
    server.setOnline(true);
    runUntil(sends("/hello"));
    runUntil(noticeIs(""));
    EXPECT_FALSE(monitor().monitorStarted());

    get<lobby::GameChosen>().dispatch({.game = "arvelmo"});
    runUntil(stateIs(std::string(baseGame::BaseGameState::GAME_IDLE)));
    server.requests.clear();
    run(CHECK_BOUND);
    EXPECT_TRUE(get<net::ISocketService>().connected());
    EXPECT_EQ(screen(), "game");
    EXPECT_THAT(server.requestsOf("/hello"), testing::IsEmpty());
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

TEST_F(Connection, ConnectionsThatEndBeforeTheServerSpeaksBackOffAndAGoodOneOrANewNetworkStartsAgainAtOnce) {
    logIn();
    const auto& attempts = record<lobby::SocketServiceConnected>();
    const auto attemptsWithin = [&](double seconds) {
        const std::size_t before = attempts.size();
        run(seconds);
        return attempts.size() - before;
    };
    // The server takes each connection and closes it before a line has passed.
    server.cutsHere = [] { return true; };
    server.dropConnection();
    // Pauses of 1, 2, 4, 8, 16 and then 30 s: attempts at about 1, 2, 4, 8, 16, 32, 62 and 92 s, and then one each half
    // minute.
    EXPECT_EQ(attemptsWithin(120), 8u);
    EXPECT_EQ(attemptsWithin(300), 10u);

    // A change of the network is tried at once, and the pauses start again from the first.
    server.setOnline(false);
    settle();
    server.setOnline(true);
    EXPECT_EQ(attemptsWithin(0.5), 1u);
    EXPECT_EQ(attemptsWithin(1.5), 1u);

    // Once the server speaks, the loss of that connection is followed by the first check, as ever.
    server.cutsHere = [] { return false; };
    runUntil(noticeIs(""), 60);
    for (int loss = 0; loss < 3; ++loss) {
        server.requests.clear();
        server.dropConnection();
        runUntil(sends("/hello"), 1.5);
        runUntil(noticeIs(""));
    }
}

/// The two automatic logins: the one that the lobby's configuration names, and the social login of a player who did
/// not log out.
struct AutomaticLogin : Connection, testing::WithParamInterface<std::string> {};

TEST_P(AutomaticLogin, WhoseAnswerWasLostIsSentAgainOnTheNextConnection) {
    const std::string& cmd = GetParam();
    if (cmd == "/login") {
        configureLobby([](Json& config) {
            config["lobby"]["autoLogin"] = {{"username", "demo"}, {"password", "demo"}};
        });
    } else {
        useStandIns = true;
        storeDefault("facebook", "facebookAutoLoginTrue");
    }
    server.alterNextReply(cmd, [](Json& reply) { reply = nullptr; });
    expectWarning(fmt::format("No reply to {} came within 20 s", cmd));
    allowWarning("ocket");
    start();
    runUntil(screenIs("menu"), 40);
    EXPECT_THAT(server.requestsOf(cmd), testing::SizeIs(2));
    EXPECT_EQ(get<net::UserModel>().loginType, cmd == "/login" ? "normalLogin" : "facebookLogin");
    EXPECT_THAT(server.requestsOf("/login-guest"), testing::IsEmpty());
    EXPECT_EQ(notice(), "");
}

INSTANTIATE_TEST_SUITE_P(, AutomaticLogin, testing::Values("/login", "/login-facebook"),
                         [](const auto& kind) { return kind.param == "/login" ? "Configured" : "Social"; });

TEST_F(Connection, AnAutomaticLoginThatWasRefusedIsNotSentAgain) {
    configureLobby([](Json& config) { config["lobby"]["autoLogin"] = {{"username", "demo"}, {"password", "wrong"}}; });
    start();
    runUntil(noticeIs(lobbyText("loginFailed")));
    get<lobby::ShowNotification>().dispatch({});
    const auto& connections = record<lobby::SocketServiceConnected>();
    server.dropConnection();
    runUntil([&] { return !connections.empty(); });
    settle();
    EXPECT_THAT(server.requestsOf("/login"), testing::SizeIs(1));
    EXPECT_EQ(screen(), "lobby");
}

/// Attempts that get no answer, as from a server that takes the connection and then says nothing, or from a port
/// whose queue is full.
struct UnansweredAttempt : Connection, testing::WithParamInterface<TestServer::Unanswered> {
    static constexpr double BOUND = 10;

    void SetUp() override {
        configureLobby([](Json& config) { config["secure"] = true; });
        allowWarning("did not open within 10 s: the attempt counts as failed");
    }

    /// Runs while nothing is answered, and counts the attempts that the client gave up meanwhile.
    std::size_t givenUpWithin(double seconds) {
        const auto givenUp = [this] {
            return std::ranges::count_if(warnings, [](const auto& line) { return core::contains(line, "did not"); });
        };
        const auto before = givenUp();
        run(seconds);
        return static_cast<std::size_t>(givenUp() - before);
    }
};

TEST_P(UnansweredAttempt, IsGivenUpAtItsBoundAndTriedAgainUntilTheServerAnswersAtStartAndMidSession) {
    server.unanswered = GetParam();
    launch();
    runUntil(screenIs("lobby"));
    const auto& losses = record<lobby::SocketDisconnected>();
    run(BOUND - 2);
    EXPECT_THAT(losses, testing::IsEmpty());
    EXPECT_TRUE(engine().nativeOverlay().childByName("preloader"));
    EXPECT_EQ(givenUpWithin(3), 1u);
    EXPECT_FALSE(engine().nativeOverlay().childByName("preloader"));
    EXPECT_EQ(notice(), lobbyText("noConnection"));
    // A held handshake is met again at each try; a dropped connect already by the check that comes before it.
    const std::size_t tries = givenUpWithin(5 * BOUND);
    if (GetParam() == TestServer::Unanswered::Handshakes)
        EXPECT_GE(tries, 3u);
    else
        EXPECT_EQ(tries, 0u);
    server.unanswered = TestServer::Unanswered::None;
    runUntil(noticeIs(""), 3 * BOUND);
    logInAsGuest();

    server.unanswered = GetParam();
    server.dropConnection();
    runUntil(overlayShows());
    run(5 * BOUND);
    EXPECT_EQ(notice(), lobbyText("noConnection"));
    server.unanswered = TestServer::Unanswered::None;
    runUntil(sends("/hello"), 3 * BOUND);
    runUntil(noticeIs(""));
    EXPECT_EQ(screen(), "menu");
}

INSTANTIATE_TEST_SUITE_P(, UnansweredAttempt,
                         testing::Values(TestServer::Unanswered::Handshakes, TestServer::Unanswered::Connects),
                         [](const auto& test) {
                             return test.param == TestServer::Unanswered::Handshakes ? "Handshake" : "Connect";
                         });

TEST_F(Connection, AReportUnderALiveSocketRepeatsAResumeOfferOrElseLiftsTheOverlay) {
    const auto afterReport = [this] {
        get<lobby::NotificationModel>().showLoading("wait");
        get<lobby::NetworkStatusChanged>().dispatch({.active = true});
        return notice();
    };
    start();
    EXPECT_EQ(afterReport(), "");

    server.alterNextReply("/hello", [](Json& reply) { reply["data"]["resumable"] = {{"gameId", "quillora"}}; });
    logIn();
    EXPECT_THAT(afterReport(), testing::HasSubstr("Quillora"));
}

TEST_F(Connection, WithReconnectingOffTheNewHelloLogsThePlayerOut) {
    logIn();
    get<lobby::LobbyModel>().reconnect = false;
    server.dropConnection();
    runUntil(sends("/logout"));
    EXPECT_EQ(screen(), "lobby");
}

TEST_F(Connection, ASocketClosedByHandIsGuardedToldOfAndConnectedAgain) {
    start();
    auto& commands = get<core::CommandMap>();
    get<net::ISocketService>().disconnect();
    EXPECT_FALSE(commands.approves<lobby::SOCKETConnectionGuard>());
    commands.execute<net::DisplayNoConnectionCommand>();
    commands.execute<net::ReconnectSocketCommand>();
    settle();
    EXPECT_TRUE(commands.approves<lobby::SOCKETConnectionGuard>());

    EXPECT_EQ(notice(), lobbyText("noConnection"));
    tap("notificationMessage/buttonClosePopUp");
    EXPECT_EQ(notice(), "");
}

TEST_F(Connection, TheSystemsOwnVerdictIsReportedWhileListeningAndAnUnknownOneCountsAsOnline) {
    struct : platform::IConnectivityExtension {
        bool present = true;
        bool up = false;

        bool supported() const override { return present; }
        bool connected() const override { return up; }
    } extension;
    lobby::NetworkStatusChanged status;
    const auto& reports = record(status);
    net::ExtensionNetworkInfoService network(extension, logger, status);
    network.init();
    extension.statusChanged.dispatch();
    network.listen = true;
    extension.networkChanged.dispatch();
    extension.up = true;
    extension.statusChanged.dispatch();
    EXPECT_THAT(reports, ElementsAre(testing::FieldsAre(false), testing::FieldsAre(true)));

    extension.up = false;
    EXPECT_FALSE(network.networkIsOnline());
    extension.present = false;
    expectWarning("cannot tell");
    EXPECT_TRUE(network.networkIsOnline());
}

} // namespace

} // namespace korvane::test
