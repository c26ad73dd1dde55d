#include "core/CommandMap.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/command/Guards.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/signal/Events.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/LoginService.hpp"
#include "platform/media/SoundManager.hpp"
#include "platform/standIn/StandIns.hpp"
#include "platform/storage/DefaultsStore.hpp"
#include "support/ClientTest.hpp"

namespace korvane::test {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Login : ClientTest {
    net::UserModel& user() { return get<net::UserModel>(); }
    const std::string& deviceToken() { return get<net::DeviceModel>().deviceToken(); }
    bool loggedIn() { return get<lobby::LobbyStateModel>().playerLoggedIn; }
    bool preloaderShows() { return engine().nativeOverlay().childByName("preloader") != nullptr; }

    void request(const std::string& username, const std::string& password) {
        get<lobby::LoginRequested>().dispatch({.username = username, .password = password});
        settle();
    }

    void logOut() {
        get<lobby::LogoutRequested>().dispatch();
        settle();
    }

    void offerBrokenGame() {
        server.alterNextReply("/hello", [](Json& reply) {
            reply["data"]["resumable"] = {{"gameId", "quillora"}, {"brokenTime", 1234}};
        });
    }
};

TEST_F(Login, TheDeviceRecordIsMadeOnceAndSentAtEveryStart) {
    start();
    const Json first = server.lastRequest("/device");
    EXPECT_THAT(first["deviceID"].get<std::string>(), testing::MatchesRegex(R"(UID-[1-9](\.[0-9]+)?e\+[0-9]+)"));
    EXPECT_EQ(first["screenResolution"], "1920x1080");
    EXPECT_EQ(first["locale"], "eng");
    EXPECT_TRUE(first["dpi"].is_number() && first["deviceType"].is_string());
    EXPECT_FALSE(first.contains("data") || first.contains("deviceToken"));
    EXPECT_EQ(screen(), "lobby");
    EXPECT_FALSE(preloaderShows());

    restart();
    EXPECT_THAT(server.requestsOf("/device"), ElementsAre(first, first));

    Harness sameSeed;
    sameSeed.start();
    EXPECT_NE(sameSeed.server.lastRequest("/device")["deviceID"], first["deviceID"]);
}

TEST_F(Login, LoginsWaitForTheDeviceTokenWhateverArrivesBeforeIt) {
    server.holdReplies();
    launch();
    runUntil(sends("/device"));
    server.sendRaw("{\"cmd\":\"/other\"}\r\n{\"cmd\":\"/device\",\"deviceToken\":\"\"}\r\n");
    get<lobby::GuestLoginRequested>().dispatch();
    request("demo", "demo");
    EXPECT_THAT(server.commands(), ElementsAre("/device"));
    EXPECT_TRUE(preloaderShows());

    server.releaseReplies();
    logIn();
}

TEST_F(Login, APasswordLoginLeadsThroughTheHelloToTheMenu) {
    start();
    const auto& enabled = record<lobby::LoginEnabled>();
    server.alterNextReply("/login", [](Json& reply) {
        reply["user"].update({{"username", "Demo"}, {"isActive", true}});
        reply.erase("cmd");
    });
    logIn();

    EXPECT_EQ(server.lastRequest("/login"),
              Json({{"cmd", "/login"},
                    {"data", {{"username", "demo"}, {"password", "demo"}, {"deviceToken", deviceToken()}}}}));
    EXPECT_EQ(server.lastRequest("/hello"), Json({{"cmd", "/hello"},
                                                  {"userToken", user().userToken},
                                                  {"deviceToken", deviceToken()},
                                                  {"data", Json::object()}}));
    EXPECT_EQ(user().username, "Demo");
    EXPECT_EQ(user().loginType, "normalLogin");
    EXPECT_EQ(shownBalance(), 500000);
    EXPECT_TRUE(get<lobby::CurrencyChanger>().balanceCurrencyEnabled);
    EXPECT_TRUE(enabled.size() == 1 && !enabled[0].enabled);
    EXPECT_FALSE(get<core::CommandMap>().approves<lobby::UserIsNotNormalLoginGuard>());
}

// Let in, the player would see a balance that they do not have, or be sent out again at the hello.
TEST_F(Login, ALoginWhoseBalanceOrTokenBreaksTheRuleFailsWithItsNotice) {
    logIn();
    const core::Money known = shownBalance();
    const auto balance = [](Json value) { return [=](Json& reply) { reply["balance"] = value; }; };
    const Alteration faults[] = {
        balance(1.5),
        balance(123456.7),
        balance(500000.7),
        balance(-0.5),
        balance(-100),
        balance("777777"),
        balance("abc"),
        balance(nullptr),
        balance(Json::object()),
        balance(9007199254740993),
        [](Json& reply) { reply.erase("userToken"); },
        [](Json& reply) { reply["userToken"] = ""; },
        [](Json& reply) { reply["userToken"] = nullptr; },
    };
    expectWarning("The login reply's balance is no amount of money");
    expectWarning("The login reply has no user token");
    for (const auto& fault : faults) {
        logOut();
        server.requests.clear();
        get<lobby::ShowNotification>().dispatch({});
        Json sent;
        server.alterNextReply("/login", [&](Json& reply) {
            fault(reply);
            sent = reply;
        });
        request("demo", "demo");
        EXPECT_EQ(notice(), lobbyText("loginFailed")) << sent;
        EXPECT_FALSE(loggedIn()) << sent;
        EXPECT_EQ(user().userToken, "") << sent;
        EXPECT_EQ(screen(), "lobby") << sent;
        EXPECT_THAT(server.requestsOf("/hello"), IsEmpty()) << sent;
        EXPECT_EQ(shownBalance(), known) << sent;
    }
    for (const Json& whole : {Json(0), Json(100.0), Json(9007199254740991)}) {
        get<lobby::ShowNotification>().dispatch({});
        server.alterNextReply("/login", balance(whole));
        // The count of a balance pushed to the last login may still run.
        run(2);
        const auto& shown = record<lobby::LobbyBalanceUpdated>();
        const std::size_t before = shown.size();
        logIn();
        EXPECT_EQ(screen(), "menu");
        ASSERT_GT(shown.size(), before);
        EXPECT_EQ(shown[before].balance, whole.get<core::Money>());
        logOut();
    }
}

// The reply comes the same on every connection, so it would be waited for, in silence, for ever.
TEST_F(Login, ALoginWhoseReplyCannotBeReadFailsAfterTheSecondConnectionLostToIt) {
    configureLobby([](Json& config) { config["lobby"]["autoLogin"] = {{"username", "demo"}, {"password", "demo"}}; });
    server.alterReplies("/login", [](Json& reply) {
        reply = R"({"success":true,"user":{"roles":{"player":true}},"balance":1e400,"userToken":"u"})";
    });
    allowWarning("ocket");
    expectWarning("Skipping a line while the reply to /login is awaited");
    expectWarning("No reply to /login came within 20 s");
    expectWarning("The login's reply could not be read on 2 connections in a row");
    start();
    runUntil(noticeIs(lobbyText("loginFailed")), 60);
    EXPECT_THAT(server.requestsOf("/login"), testing::SizeIs(2));
    run(60);
    EXPECT_THAT(server.requestsOf("/login"), testing::SizeIs(2));
    EXPECT_EQ(screen(), "lobby");
    EXPECT_FALSE(loggedIn());

    get<lobby::ShowNotification>().dispatch({});
    server.alterReplies("/login", nullptr);
    logIn();
    EXPECT_EQ(screen(), "menu");
}

// A server need not echo the login's command, so what comes under any other is its reply: a refusal is told at once.
TEST_F(Login, ARefusalUnderAnyCommandIsAFailedLoginAndNoLostConnection) {
    start();
    const auto& losses = record<lobby::SocketDisconnected>();
    server.alterNextReply("/login", [](Json& reply) { reply = {{"cmd", "/error"}, {"result", 401}}; });
    request("demo", "demo");
    EXPECT_EQ(notice(), lobbyText("loginFailed"));
    run(30);
    EXPECT_THAT(losses, IsEmpty());
    EXPECT_THAT(server.requestsOf("/login"), testing::SizeIs(1));
    get<lobby::ShowNotification>().dispatch({});
    logIn();
    EXPECT_EQ(screen(), "menu");
}

// The start screen stays until the greeting is answered, and its buttons with it.
TEST_F(Login, NoOtherLoginGoesOutWhileTheGreetingOfOneIsAwaited) {
    start();
    server.alterNextReply("/login", [this](Json&) { server.holdRequests(); });
    request("demo", "demo");
    ASSERT_TRUE(loggedIn());
    EXPECT_EQ(screen(), "lobby");
    get<lobby::GuestLoginRequested>().dispatch();
    get<lobby::LoginRequested>().dispatch({.username = "guest", .password = "guest"});
    get<lobby::FacebookLoginRequested>().dispatch();
    server.releaseRequests();
    settle();
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(server.commands(), (std::vector<std::string>{"/device", "/login", "/hello"}));
    EXPECT_EQ(user().loginType, "normalLogin");
}

// The social login goes out only once the social network has sent the profile.
TEST_F(Login, AGuestLoginWhileTheSocialNetworkIsAskedIsTheOnlyOne) {
    useStandIns = true;
    for (const bool guestReplyWaits : {false, true}) {
        SCOPED_TRACE(guestReplyWaits);
        restart();
        settle();
        server.requests.clear();
        standIns().socialNetwork.answers.hold();
        tap("facebookLogin");
        tap("buttonGuestLogin");
        if (guestReplyWaits)
            server.holdReplies();
        settle();
        standIns().socialNetwork.answers.release();
        settle();
        server.releaseReplies();
        runUntil(screenIs("menu"));
        run(1);
        EXPECT_EQ(server.requestsOf("/login-guest").size(), 1u);
        EXPECT_THAT(server.requestsOf("/login-facebook"), testing::IsEmpty());
        EXPECT_EQ(user().loginType, "guestLogin");
        EXPECT_EQ(server.lastRequest("/hello")["userToken"], user().userToken);
        logOut();
    }
}

TEST_F(Login, AGuestIsKnownByTheDeviceFromOneRunToTheNext) {
    logInAsGuest();
    EXPECT_EQ(server.lastRequest("/login-guest")["data"],
              Json({{"deviceId", server.lastRequest("/device")["deviceID"]}, {"deviceToken", deviceToken()}}));
    EXPECT_EQ(user().username, "guest");
    EXPECT_FALSE(get<lobby::CurrencyChanger>().balanceCurrencyEnabled);
    EXPECT_TRUE(get<core::CommandMap>().approves<lobby::UserIsNotNormalLoginGuard>());
    EXPECT_FALSE(get<core::CommandMap>().approves<lobby::UserIsFacebookGuard>());

    server.setBalance(1234);
    restart();
    logInAsGuest();
    EXPECT_EQ(shownBalance(), 1234);
}

TEST_F(Login, ASocialLoginSendsTheProfileWithoutItsTokenAndIsRemembered) {
    start();
    get<net::ILoginService>().loginWithFacebook(
        {"Ann", "Lee", "female", std::nullopt, "77", "Ann L", "p.png", "de_DE", "1", "then", "secret"});
    runUntil(screenIs("menu"));

    Json expected = Json::parse(R"({"name":{"first":"Ann","last":"Lee"},"gender":"female","email":null,
        "facebook_id":"77","facebok_name":"Ann L","facebook_picture":"p.png","facebook_locale":"de_DE",
        "facebook_timezone":"1","facebook_updated_time":"then"})");
    expected["deviceToken"] = deviceToken();
    EXPECT_EQ(server.lastRequest("/login-facebook")["data"], expected);
    EXPECT_EQ(get<platform::DefaultsStore>().getString("facebook"), "facebookAutoLoginTrue");
    EXPECT_TRUE(get<core::CommandMap>().approves<lobby::UserIsFacebookGuard>());
}

TEST_F(Login, OnlyAPlayerGetsIn) {
    start();
    const std::string failed = lobbyText("loginFailed");
    const struct {
        std::string username, password;
        Alteration alteration;
        std::string notice;
    } cases[] = {
        {"demo", "wrong", nullptr, failed},
        {"demo", "demo", [](Json& reply) { reply["success"] = false; }, failed},
        {"demo", "demo", [](Json& reply) { reply["user"]["roles"] = Json::object(); }, failed},
        {"demo", "demo", [](Json& reply) { reply = Json::object(); }, failed},
        {"operator", "operator", nullptr, get<net::DeviceModel>().deviceID},
        {"depositor", "depositor", nullptr, ""},
    };
    for (const auto& login : cases) {
        get<lobby::ShowNotification>().dispatch({});
        server.alterReplies("/login", login.alteration);
        request(login.username, login.password);
        EXPECT_EQ(notice(), login.notice) << login.username;
        EXPECT_FALSE(loggedIn());
        EXPECT_EQ(user().userToken, "");
    }
    EXPECT_THAT(server.requestsOf("/hello"), IsEmpty());
}

TEST_F(Login, APushIsNotTakenForTheReplyButAReplyWithoutCommandIs) {
    start();
    server.alterNextReply("/login", [](Json& reply) { reply = {{"balance", 1}}; });
    request("demo", "demo");
    runUntil(noticeIs(lobbyText("loginFailed")));
    get<lobby::ShowNotification>().dispatch({});

    server.holdRequests();
    request("demo", "demo");
    server.push("/credit/changed", {{"currentBalance", 1}});
    settle();
    server.releaseRequests();
    runUntil(screenIs("menu"));
    run(2);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(Login, ARefusedAutomaticLoginShowsItsNoticeOnTheStartScreenThoughASocialLoginIsStored) {
    storeDefault("facebook", "facebookAutoLoginTrue");
    configureLobby([](Json& config) { config["lobby"]["autoLogin"] = {{"username", "demo"}, {"password", "wrong"}}; });
    server.alterReplies("/login-facebook", [](Json& reply) { reply["success"] = false; });
    for (const bool socialNetwork : {false, true}) {
        quit();
        useStandIns = socialNetwork;
        start();
        runUntil(noticeIs(lobbyText("loginFailed")));
        EXPECT_EQ(screen(), "lobby");
        EXPECT_FALSE(preloaderShows());
    }
}

TEST_F(Login, SwitchesThatTheHelloLeavesOutAreOn) {
    const auto hello = [&](const Json& data) {
        server.alterNextReply("/hello", [&](Json& reply) { reply["data"] = data; });
        logIn();
        const auto switches = user().switchers.value();
        logOut();
        return std::vector{switches.canLogin, switches.canPlayGame, switches.canPlayGamble};
    };
    EXPECT_THAT(hello(nullptr), ElementsAre(true, true, true));
    EXPECT_THAT(hello({{"systemCfg", 5}}), ElementsAre(true, true, true));
    EXPECT_THAT(hello(Json::parse(R"({"systemCfg":{"switchers":{"canPlayGame":0,"canLogin":"yes"}}})")),
                ElementsAre(true, false, true));
}

TEST_F(Login, TheConfiguredGameIsNotEnteredByAnAccountThatMayNotStayLoggedIn) {
    configureLobby([](Json& config) { config["lobby"]["autoStart"] = "quillora"; });
    start();
    const auto& downloads = record<lobby::GameDownloadRequested>();
    const auto& chosen = record<lobby::GameChosen>();
    server.alterNextReply("/hello", [](Json& reply) { reply["data"]["systemCfg"]["switchers"]["canLogin"] = false; });
    logIn();
    run(2);
    EXPECT_THAT(downloads, IsEmpty());
    EXPECT_THAT(chosen, IsEmpty());
    EXPECT_THAT(server.requestsOf("/slotgame/init"), IsEmpty());
}

TEST_F(Login, TheConfiguredLoginAndGameStartByThemselvesUntilTheLogout) {
    configureLobby([](Json& config) {
        config["lobby"].update(
            {{"autoLogin", {{"username", "demo"}, {"password", "demo"}}}, {"autoStart", "quillora"}});
    });
    launch();
    const auto& downloads = record<lobby::GameDownloadRequested>();
    runUntil(screenIs("menu"));
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(get<lobby::GameListModel>().autoStartInProgress, "quillora");

    logOut();
    EXPECT_EQ(get<lobby::GameListModel>().autoStartInProgress, "");
    logInAsGuest();
    EXPECT_EQ(downloads.size(), 1u);
}

TEST_F(Login, ABrokenGameIsOfferedInPlaceOfTheAutomaticStartAndOnlyForThatSession) {
    configureLobby([](Json& config) { config["lobby"]["autoStart"] = "brisqen"; });
    start();
    const auto& downloads = record<lobby::GameDownloadRequested>();
    offerBrokenGame();
    logIn();
    EXPECT_THAT(notice(), HasSubstr("1234"));

    server.push("/user/action", {{"forceLogout", true}});
    runUntil(screenIs("lobby"));
    get<lobby::NotificationButtonClicked>().dispatch();
    EXPECT_THAT(downloads, IsEmpty());

    offerBrokenGame();
    logIn();
    server.dropConnection();
    runUntil(noticeIs(""));
    get<lobby::NotificationButtonClicked>().dispatch();
    EXPECT_THAT(downloads, IsEmpty());
}

TEST_F(Login, LogoutTellsTheServerAndConnectsAfreshWithoutAWord) {
    logIn();
    const Json tokens{{"userToken", user().userToken}, {"deviceToken", deviceToken()}};
    const auto& connections = record<lobby::SocketServiceConnected>();
    server.requests.clear();
    logOut();

    EXPECT_THAT(server.requests, ElementsAre(Json({{"cmd", "/logout"}, {"data", tokens}})));
    EXPECT_EQ(connections.size(), 1u);
    EXPECT_EQ(screen(), "lobby");
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(loggedIn() || user().switchers || user().userVO);
    EXPECT_EQ(user().userToken + user().username + user().password, "");
    EXPECT_EQ(user().loginType, "normalLogin");
}

TEST_F(Login, AHelloReplyRightBehindAForcedLogoutDoesNotOpenTheMenu) {
    start();
    server.holdRequests();
    request("demo", "demo");
    server.sendRaw(R"({"success":true,"user":{"roles":{"player":true}},"balance":0,"userToken":"u"})"
                   "\r\n"
                   R"({"cmd":"/hello"})"
                   "\r\n"
                   R"({"cmd":"/emergency/action","data":{"canPlayGame":true}})"
                   "\r\n"
                   R"({"cmd":"/user/action","data":{"forceLogout":true}})"
                   "\r\n"
                   R"({"cmd":"/hello"})"
                   "\r\n");
    settle();
    EXPECT_EQ(screen(), "lobby");
    EXPECT_EQ(notice(), lobbyText("forceLogout"));
}

TEST_F(Login, ADownloadRefusesThePlayersLogoutButNotTheServers) {
    for (const auto& [cmd, data] :
         {std::pair{"/user/action", Json{{"forceLogout", true}}}, {"/casino/disable", Json()}}) {
        logIn();
        get<lobby::GameListModel>().downloadStarted("quillora");
        logOut();
        EXPECT_EQ(notice(), "Game Download in progress");
        EXPECT_TRUE(loggedIn());

        server.push(cmd, data);
        settle();
        EXPECT_FALSE(loggedIn()) << cmd;
        EXPECT_EQ(screen(), "lobby");
    }
}

TEST_F(Login, AGameIsRefusedAloudWhenGamesAreOffAndSilentlyBeforeTheHelloOrDuringADownload) {
    const auto choose = [&] {
        get<lobby::GameChosen>().dispatch({.game = "quillora"});
        EXPECT_FALSE(get<lobby::GameManagerModel>().currentGame());
        return notice();
    };
    start();
    EXPECT_EQ(choose(), "");
    logIn();
    get<lobby::GameListModel>().downloadStarted("brisqen");
    EXPECT_EQ(choose(), "");
    user().switchers->canPlayGame = false;
    auto& effects = get<platform::SoundManager>().group("lobbyfx");
    effects.stopAll();
    EXPECT_EQ(choose(), "Games disabled for this account. Please contact your administrator");
    EXPECT_TRUE(effects.isPlaying("press_game"));
}

} // namespace

} // namespace korvane::test
