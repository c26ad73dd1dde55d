/*
 * Sends the client lines it never asked for and checks what it then shows, stores and sends back.
 * A test brings the client to some state, pushes a command with JSON data, lets it settle, and
 * reads the screen, the notice, the balance, the stored switches or the server's list of requests.
 * Several tests close the casino, which puts a cover over the stage, and reopen it. Order matters:
 * the requests are cleared after a login so that a later check sees only what the pushes caused,
 * and the stage's children are counted before the cover goes up.
 */
#include "engine/Engine.hpp"
#include "engine/controls/NativeTextField.hpp"
#include "engine/controls/WebView.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/service/SoundService.hpp"
#include "lobby/signal/Events.hpp"
#include "net/model/PanicModel.hpp"
#include "net/model/UserModel.hpp"
#include "support/ClientTest.hpp"

namespace korvane::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Push : ClientTest {
    // Settles before it returns, so that callers can check straight after a push. The default data
    // parses to a JSON null, so a command without data still carries a valid value.
    void push(std::string_view cmd, std::string_view data = "null") {
        server.push(cmd, Json::parse(data));
        settle();
    }

    void emergency(std::string_view data) { push("/emergency/action", data); }
    // Throws while no switches are stored, so call it only after a login. It returns the model's
    // own object: a test that writes through it changes what the client knows.
    net::SwitchersVO& switches() { return get<net::UserModel>().switchers.value(); }
    net::PanicModel& panic() { return get<net::PanicModel>(); }
    bool soundsOn() { return get<lobby::ILobbySoundService>().active(); }
};

TEST_F(Push, TheLobbyCountsToAPushedBalance) {
    logIn();
    run(2);
    push("/credit/changed", R"({"currentBalance":900})");
    // The balance is counted down, not set at once: right after the push it lies strictly between
    // 900 and the old 500000, and 1.5 s later it has arrived.
    EXPECT_THAT(shownBalance(), testing::AllOf(testing::Gt(900), testing::Lt(500000)));
    run(1.5);
    EXPECT_EQ(shownBalance(), 900);
}

TEST_F(Push, WhatSaysNothingChangesNothing) {
    expectWarning("A balance pushed by the server is passed over");
    logIn();
    server.requests.clear();
    for (const char* cmd : {"/credit/changed", "/emergency/action", "/user/action", "/message"}) {
        // Each payload goes to each command, 24 pushes in all: no object, an empty object, wrong
        // types, and fields that are readable but ask for nothing, such as a title without a
        // message.
        for (const char* data : {"null", "[]", "7", "{}", R"({"currentBalance":"much","forceLogout":0,"messages":"x"})",
                                 R"({"currentBalance":1e300,"canLogin":true,"title":"T"})"})
            push(cmd, data);
    }
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(shownBalance(), 500000);
    // The list was emptied after the login, so this also proves that no payload caused a logout or
    // a fresh hello.
    EXPECT_THAT(server.commands(), IsEmpty());
}

// Shown, a fraction would be cut off, a sign shown as a debt and a text read as a number.
TEST_F(Push, ABalanceThatIsNoWholeAmountIsPassedOverWithAWarning) {
    logIn();
    expectWarning("A balance pushed by the server is passed over");
    for (const char* balance :
         {"1234.5", "-5000", "-0.5", R"("777777")", "9007199254740993", "1e300", R"({"much":1})"}) {
        // The balance is pasted in as raw text, so that the client's side meets the literal as
        // written: 9007199254740993 is 2^53 + 1, which a double cannot hold exactly.
        push("/credit/changed", fmt::format(R"({{"currentBalance":{}}})", balance));
        run(2);
        EXPECT_EQ(shownBalance(), 500000) << balance;
    }
    // A decimal point alone does not disqualify an amount: 1234.0 is whole and is taken.
    push("/credit/changed", R"({"currentBalance":1234.0})");
    run(2);
    EXPECT_EQ(shownBalance(), 1234);
}

TEST_F(Push, OperatorMessagesShowTitleAndText) {
    start();
    // A message at the top level wins over the list. An empty one gives way to the list, whose
    // last entry is shown, even with its text missing. A number is shown as text, and a missing
    // title leaves its place before the blank line empty.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"title":"T","message":"M","messages":[{"data":{"title":"no","message":"no"}}]})", "T\n\nM"},
        {R"({"message":"","messages":[{"data":{"title":"A","message":"1"}},{"data":{"title":"B"}}]})", "B\n\n"},
        {R"({"message":5})", "\n\n5"},
    };
    for (const auto& [data, text] : cases) {
        push("/message", data);
        EXPECT_EQ(notice(), text);
    }
}

TEST_F(Push, SwitchesAreStoredAndGamesSwitchedOnAskForFreshOnes) {
    start();
    // Before the login these pushes have no effect: no notice comes up, and the device's
    // registration stays the only request.
    emergency(R"({"canPlayGame":false,"canPlayGamble":false})");
    emergency(R"({"canPlayGame":true})");
    EXPECT_EQ(notice(), "");
    EXPECT_THAT(server.commands(), ElementsAre("/device"));

    logIn();
    emergency(R"({"canPlayGamble":false})");
    EXPECT_FALSE(switches().canPlayGamble);
    EXPECT_EQ(notice(), "");
    // Set by hand to show that a pushed canLogin of true is not stored: the value stays false.
    switches().canLogin = false;
    emergency(R"({"canLogin":true})");
    EXPECT_FALSE(switches().canLogin);

    // The numbers 0 and 1 count as false and true here.
    emergency(R"({"canPlayGame":0})");
    EXPECT_FALSE(switches().canPlayGame);
    EXPECT_EQ(notice(), lobbyText("gamesDisabled"));
    std::string words = notice();
    // The lobby's text is broken into lines and the constant is not, so the breaks become spaces
    // before the two are compared.
    std::ranges::replace(words, '\n', ' ');
    EXPECT_EQ(words, lobby::GAMES_DISABLED_NOTICE) << "the words of a game chosen while games are off";
    emergency(R"({"canPlayGame":1})");
    // One hello came with the login and one with the games being switched on. The fresh switches
    // also turn canPlayGamble back on, which the pushes had left false.
    EXPECT_EQ(server.requestsOf("/hello").size(), 2u);
    EXPECT_TRUE(switches().canPlayGame && switches().canPlayGamble);
}

TEST_F(Push, AnOrderedLogoutLeavesItsNoticeUpAcrossTheNewConnection) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/user/action", R"({"forceLogout":true})", "forceLogout"},
        {"/emergency/action", R"({"canLogin":false,"canPlayGame":false,"canPlayGamble":false})", "loginDisabled"},
    };
    for (const auto& [cmd, data, text] : cases) {
        logIn();
        server.requests.clear();
        push(cmd, data);
        EXPECT_EQ(screen(), "lobby");
        EXPECT_EQ(notice(), lobbyText(text));

        // An empty notification takes the notice down, so that the second push has to put it up
        // again by itself. That push finds nobody logged in, hence the single logout below.
        get<lobby::ShowNotification>().dispatch({});
        push(cmd, data);
        EXPECT_EQ(notice(), lobbyText(text));
        EXPECT_THAT(server.commands(), ElementsAre("/logout"));
    }
}

TEST_F(Push, AClosedCasinoIsCoveredOnceAndSilentUntilItReopens) {
    logIn();
    const auto children = engine().stage().numChildren();
    push("/casino/disable");
    emergency(R"({"canEnterStore":false})");
    // Two pushes close the casino, yet only one cover is added and one logout sent. The cover is
    // the stage's last child, so it is drawn above everything else.
    EXPECT_EQ(engine().stage().numChildren(), children + 1);
    EXPECT_EQ(engine().stage().children().back(), panic().image);
    EXPECT_EQ(server.requestsOf("/logout").size(), 1u);
    EXPECT_FALSE(soundsOn());

    emergency(R"({"canEnterStore":true})");
    EXPECT_EQ(engine().stage().numChildren(), children);
    EXPECT_TRUE(soundsOn());
    // Reopening takes the cover away but does not log the player in again.
    EXPECT_EQ(screen(), "lobby");
}

TEST_F(Push, EitherCoverHidesTheScreenAndTakesItsTouches) {
    constexpr std::uint32_t GREEN = 0xFF00FF00;
    start();
    // The mask drops the alpha byte, 0xFF00FF00 becoming 0x00FF00, while the pixel read back below
    // still has it.
    const auto target = engine().stage().add<engine::Quad>(1920, 1080, GREEN & 0xFFFFFF);
    target->name = "target";
    int touches = 0;
    target->touched().add(target->scope(), [&] { ++touches; });
    // Taps the target and looks at one pixel of it. Both must agree, since a cover that hides
    // without taking touches, or the reverse, is wrong.
    const auto reachable = [&] {
        touches = 0;
        tap("target");
        const bool inView = pixels().argbAt(1270, 710) == GREEN;
        EXPECT_EQ(touches > 0, inView);
        return inView;
    };

    // The list holds a copy of the configured picture, so overwriting the field in the loop does
    // not disturb it. The empty name in the second pass calls for the cover without a picture.
    for (const std::string& picture : {get<lobby::LobbyModel>().emergencyImage, std::string()}) {
        get<lobby::LobbyModel>().emergencyImage = picture;
        push("/casino/disable");
        EXPECT_FALSE(reachable()) << picture;
        emergency(R"({"canEnterStore":true})");
        EXPECT_TRUE(reachable()) << picture;
    }
}

TEST_F(Push, AReopenedCasinoLeavesAMutedLobbySilent) {
    // Stored before the start, so that the lobby comes up muted. Reopening may only bring back
    // sound that was on before.
    storeDefault("lobbySoundEnabled", "false");
    start();
    push("/casino/disable");
    emergency(R"({"canEnterStore":true})");
    EXPECT_FALSE(soundsOn());
    EXPECT_THAT(server.commands(), ElementsAre("/device"));
}

TEST_F(Push, WithoutItsPictureAClosedCasinoShowsAPageOrABlankCover) {
    configureLobby([](Json& config) { config["emergencyImage"] = "noSuchTexture"; });
    start();
    for (const std::string page : {"example.com", ""}) {
        // Assigns one copy of the page, or none, which leaves the list empty and the cover's
        // address blank.
        get<lobby::LobbyModel>().emergencyWebsites.assign(page.empty() ? 0 : 1, page);
        push("/casino/disable");
        const auto cover = std::dynamic_pointer_cast<engine::WebView>(panic().webView);
        ASSERT_TRUE(cover && cover->shown());
        EXPECT_EQ(cover->url(), page);
        emergency(R"({"canEnterStore":true})");
        EXPECT_FALSE(cover->shown() || panic().overlayUp());
    }
}

TEST_F(Push, ThePageKeepsCoveringAClosedCasinoThroughALostConnection) {
    configureLobby([](Json& config) { config.erase("emergencyImage"); });
    start();
    push("/casino/disable");
    // The cover must not depend on the connection that ordered it: the lost-connection notice
    // comes up while the page stays.
    server.stop();
    runUntil(noticeIs(lobbyText("noConnection")));
    EXPECT_TRUE(panic().webView->shown());
}

TEST_F(Push, AClientThatStartsWhileTheCasinoIsClosedIsCoveredBeforeItsDeviceIsRegistered) {
    server.sandbox().closeCasino();
    start();
    settle();
    EXPECT_TRUE(panic().overlayUp());
    EXPECT_FALSE(soundsOn());
    // The cover takes this tap, so no login follows and the device's registration remains the only
    // request.
    tap("buttonGuestLogin");
    settle();
    EXPECT_THAT(server.commands(), ElementsAre("/device"));
}

TEST_F(Push, ACasinoClosedWhileThePlayerWasAwayLogsThePlayerOutOnTheReturnAndLetsNobodyPlay) {
    enterGame("quillora");
    server.stop();
    runUntil(noticeIs(lobbyText("noConnection")));
    // Closed while the server is down, so no push can reach the client; it learns of it only on
    // the new connection.
    server.sandbox().closeCasino();
    server.start();
    runUntil([&] { return panic().overlayUp(); });
    settle();
    EXPECT_EQ(screen(), "lobby");
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(server.requestsOf("/logout").size(), 1U);

    server.requests.clear();
    tap("buttonGuestLogin");
    settle();
    EXPECT_THAT(server.commands(), IsEmpty());
}

TEST_F(Push, ACasinoReopenedWhileTheClientWasAwayIsUncoveredOnTheReturn) {
    logIn();
    const auto children = engine().stage().numChildren();
    server.sandbox().closeCasino();
    settle();
    EXPECT_EQ(engine().stage().numChildren(), children + 1) << "the new connection after the logout is told again";
    server.stop();
    runUntil(noticeIs(lobbyText("noConnection")));
    run(5);
    // The switch changes while the client is cut off, so the cover can only go once the new
    // connection tells of it.
    server.sandbox().changeSwitch("canEnterStore", true);
    server.start();
    runUntil([&] { return !panic().overlayUp(); });
    EXPECT_EQ(engine().stage().numChildren(), children);
    EXPECT_TRUE(soundsOn());
    // Still the one logout from the closing: neither the reconnection nor the reopening sends
    // another.
    EXPECT_EQ(server.requestsOf("/logout").size(), 1U);

    tap("buttonGuestLogin");
    runUntil(screenIs("menu"));
}

TEST_F(Push, ThePictureAlsoCoversThePasswordForm) {
    start();
    push("/casino/disable");
    // The covered screen without the form serves as the reference. Later the same bytes must come
    // out with the form open beneath, which shows that nothing of it sticks out.
    const std::string cover = platform::encodePng(pixels());
    emergency(R"({"canEnterStore":true})");
    tapAt({640, 250}, 3.1);
    tap("textUsername");
    type("de");

    push("/casino/disable");
    // Typed while covered, these letters must not reach the field, which still holds "de" after
    // the reopening.
    type("mo");
    EXPECT_TRUE(platform::encodePng(pixels()) == cover);
    emergency(R"({"canEnterStore":true})");
    EXPECT_EQ(shown<engine::NativeTextField>("textUsername").text(), "de");
}

} // namespace

} // namespace korvane::test
