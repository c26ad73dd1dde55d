#include "game/signal/CreditEvents.hpp"
#include "game/signal/InputEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/service/SoundService.hpp"
#include "lobby/signal/Events.hpp"
#include "net/model/PanicModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/SocketService.hpp"
#include "support/ClientTest.hpp"

namespace korvane::test {

namespace {

using testing::ElementsAre;

/// The session's events while a game is on screen.
struct InGame : ClientTest {
    void SetUp() override {
        enterGame("quillora");
        server.requests.clear();
    }

    void push(std::string_view cmd, const Json& data) {
        server.push(cmd, data);
        settle();
    }
};

TEST_F(InGame, ABalancePushedAtIdleStopsAndRestartsPlay) {
    auto& credits = get<lobby::CreditModel>();
    credits.increaseBetPerLine(true);
    const auto& noCredits = record<game::NoMoreCredits>();
    push("/credit/changed", {{"currentBalance", 400000}});
    EXPECT_EQ(shownBalance(), 400000);
    EXPECT_TRUE(noCredits.empty());

    push("/credit/changed", {{"currentBalance", 1}});
    ASSERT_FALSE(noCredits.empty());
    EXPECT_TRUE(noCredits.back().noMoreCredits);

    push("/credit/changed", {{"currentBalance", 90000}});
    EXPECT_FALSE(noCredits.back().noMoreCredits);
    EXPECT_EQ(credits.betPerLine(), credits.minBetPerLine());
    run(1.5);
    EXPECT_EQ(get<lobby::LobbyBalanceModel>().balance(), 90000);
}

TEST_F(InGame, AHelloReplyOnlyStoresItsSwitchesAndSocialData) {
    const auto& social = record<lobby::UpdateFacebookModelWithSocialData>();
    server.sandbox().switches().canPlayGamble = false;
    server.alterNextReply("/hello", [](Json& reply) { reply["data"]["resumable"] = {{"gameId", "brisqen"}}; });
    push("/emergency/action", {{"canPlayGame", true}});

    EXPECT_THAT(server.commands(), ElementsAre("/hello"));
    EXPECT_EQ(screen(), "game");
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(get<lobby::GameManagerModel>().resumeInProgress);
    EXPECT_FALSE(get<net::UserModel>().switchers.value().canPlayGamble);
    EXPECT_EQ(social.size(), 1u);
}

TEST_F(InGame, TheServerEndsTheGameWithoutAnExitRequest) {
    push("/emergency/action", {{"canPlayGame", false}});
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(notice(), lobbyText("gamesDisabled"));

    push("/emergency/action", {{"canPlayGame", true}});
    enterGame("quillora");
    push("/emergency/action", {{"canLogin", false}, {"canPlayGame", false}});
    EXPECT_EQ(screen(), "lobby");
    EXPECT_EQ(gameState(), "");
    EXPECT_EQ(notice(), lobbyText("loginDisabled"));
    EXPECT_THAT(server.commands(), ElementsAre("/hello", "/slotgame/init", "/logout"));
}

TEST_F(InGame, AClosedCasinoGetsNoSecondOverlayAndNoLobbyMusicInAGame) {
    push("/emergency/action", {{"canEnterStore", true}});
    EXPECT_FALSE(get<lobby::ILobbySoundService>().active());

    push("/casino/disable", {});
    const auto overlay = get<net::PanicModel>().image;
    enterGame("quillora");
    push("/casino/disable", {});
    EXPECT_EQ(screen(), "lobby");
    EXPECT_EQ(server.requestsOf("/logout").size(), 2u);
    EXPECT_EQ(get<net::PanicModel>().image, overlay);
}

TEST_F(InGame, AConnectionLostMidSpinCostsTheStakeOnce) {
    const core::Money stake = get<lobby::CreditModel>().totalBet();
    const core::Money before = shownBalance();
    server.sandbox().forceRound({.outcome = "loss"});
    server.holdReplies();
    get<game::StartClicked>().dispatch();
    runUntil(sends("/slotgame/spin"));
    server.dropConnection();
    runUntil(noticeIs(lobbyText("noConnection")));
    EXPECT_EQ(screen(), "menu");

    run(4);
    EXPECT_THAT(server.commands(), ElementsAre("/slotgame/spin", "/hello"));
    EXPECT_EQ(shownBalance(), before - stake);
    EXPECT_EQ(server.balance(), before - stake);
}

TEST_F(InGame, AGameThatOutlivedItsConnectionIsLeftBeforeTheHello) {
    get<net::ISocketService>().reconnectSocket();
    settle();
    EXPECT_THAT(server.commands(), ElementsAre("/slotgame/exit", "/hello"));
    EXPECT_EQ(screen(), "menu");
}

} // namespace

} // namespace korvane::test
