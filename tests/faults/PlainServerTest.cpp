#include "lobby/model/CreditModel.hpp"
#include "lobby/signal/Events.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "social/SocialTest.hpp"

namespace korvane::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// A server that sends what the protocol asks and nothing of what the sandbox adds: no balance pushed after a refused
/// round, deposit replies that carry an id of its own, a refusal of a login under a command of its own, and replies
/// that may take longer than the client's default bound where its lobby configuration gives a longer one.
struct PlainServer : SocialTest {
    static constexpr double SLOW = 40;
    static constexpr double BOUND = 60;

    PlainServer() {
        configureLobby([](Json& config) { config["lobby"]["serverConfig"]["sandbox"]["replyTimeout"] = BOUND; });
        server.alterReplies("/deposit-social", [](Json& reply) { reply["data"]["transactionId"] = "server-77"; });
    }

    void spinSlowly() {
        enterGame("quillora");
        const core::Money before = shownBalance();
        spinWithItsReplyHeld(SLOW);
        runUntil(stateIs("gameIdle*"));
        EXPECT_EQ(shownBalance(), before - get<lobby::CreditModel>().totalBet());
    }

    void buyWithTheServersOwnId() {
        logInAsGuest();
        const core::Money before = server.balance();
        get<lobby::BuyCreditClicked>().dispatch();
        settle();
        get<lobby::InAppPurchaseRequested>().dispatch({.id = "com.pellam.brannock.billing.coins_10k"});
        run(BOUND + 5);
        EXPECT_EQ(server.balance(), before + 10'000);
        EXPECT_EQ(shownBalance(), server.balance());
        EXPECT_THAT(deposits(), SizeIs(1)) << "never sent again";
        EXPECT_THAT(billing().holdings(), IsEmpty());
    }

    void haveAPaidRoundRefusedWithoutAPush() {
        enterGame("quillora");
        const core::Money before = shownBalance();
        server.alterReplies("/credit/changed", [](Json& push) { push = nullptr; });
        // The sandbox plays no paid round while games are off, and says nothing of it here.
        server.sandbox().switches().canPlayGame = false;
        tap("buttonStart");
        runUntil(screenIs("menu"));
        run(COUNT_SECONDS);
        EXPECT_EQ(shownBalance(), before) << "the stake given back";
        EXPECT_EQ(shownBalance(), server.balance());
    }

    void haveALoginRefusedUnderAnotherCommand() {
        start();
        server.alterNextReply("/login", [](Json& reply) { reply = {{"cmd", "/error"}, {"result", 401}}; });
        get<lobby::LoginRequested>().dispatch({.username = "demo", .password = "demo"});
        runUntil(noticeIs(lobbyText("loginFailed")));
        EXPECT_THAT(server.requestsOf("/login"), SizeIs(1));
    }
};

TEST_F(PlainServer, EndsEveryRoundPurchaseAndLoginAsTheProtocolSaysWithoutALostConnection) {
    const std::pair<const char*, void (PlainServer::*)()> cases[] = {
        {"a slow reply under a configured bound", &PlainServer::spinSlowly},
        {"a deposit reply with an id of the server's own", &PlainServer::buyWithTheServersOwnId},
        {"a paid round refused without a push", &PlainServer::haveAPaidRoundRefusedWithoutAPush},
        {"a login refused under another command", &PlainServer::haveALoginRefusedUnderAnotherCommand},
    };
    for (const auto& [point, play] : cases) {
        SCOPED_TRACE(point);
        if (running())
            quit();
        server.sandbox().switches().canPlayGame = true;
        launch();
        const auto& losses = record<lobby::SocketDisconnected>();
        (this->*play)();
        run(BOUND);
        EXPECT_THAT(losses, IsEmpty());
    }
}

} // namespace
} // namespace korvane::test
