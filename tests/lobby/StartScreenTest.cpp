/*
 * Drives the start screen as a player would, with touches, typing and the Enter key, and reads
 * back the fields, the messages and the recorded login signals. Most tests first hold a finger on
 * the screen to open the hidden login form, then fill it in. Where the time between request and
 * reply matters, the server's replies are held and later released, so that the locked form can be
 * seen in between.
 */
#include "ScreenTest.hpp"
#include "engine/controls/NativeTextField.hpp"
#include "engine/controls/toolkit/Button.hpp"
#include "engine/input/Touches.hpp"

namespace korvane::lobby {
namespace {

using test::Json;
using testing::IsEmpty;
using testing::SizeIs;

class StartScreen : public test::ScreenTest {
protected:
    static constexpr engine::Point SKY{60, 120};

    // The hold of 3.1 s is just past the configured time; 2.9 s is too short, as the first test
    // shows.
    void openForm() {
        start();
        tapAt(SKY, 3.1);
    }

    // An empty string types nothing, so the field keeps the text it had. The tests rely on this to
    // fill in one field and leave the other alone.
    void fillIn(const std::string& username, const std::string& password) {
        tap("textUsername");
        type(username);
        tap("textPassword");
        type(password);
    }

    engine::NativeTextField& field(std::string_view name) { return shown<engine::NativeTextField>(name); }

    // The button's state stands for the whole form: both fields must agree with it, or the test
    // fails here even if the caller only wanted the answer.
    bool formIsOpenToInput() {
        const bool buttonEnabled = shown<engine::toolkit::Button>("buttonLogin").enabled();
        EXPECT_EQ(field("textUsername").editable(), buttonEnabled);
        EXPECT_EQ(field("textPassword").editable(), buttonEnabled);
        return buttonEnabled;
    }
};

TEST_F(StartScreen, TheFormOpensAfterTheConfiguredHoldAndBeforeTheRelease) {
    start();
    tapAt(SKY, 2.9);
    // The extra second takes the time since the touch to 3.9 s, so a hold that went on counting
    // after the release would show up here.
    run(1);
    EXPECT_FALSE(find("buttonLogin"));

    // Only the start of a touch is sent and no end, so the form has to open while the finger is
    // still down.
    window().send(platform::TouchInput{platform::TouchPhase::Began, SKY.x, SKY.y});
    run(3.1);
    EXPECT_TRUE(find("buttonLogin"));
}

TEST_F(StartScreen, AHoldOnAButtonOpensTheFormWithoutPressingTheButton) {
    start();
    const auto& guestLogins = record<GuestLoginRequested>();
    hold("buttonGuestLogin", 3.1);
    run(1);
    EXPECT_THAT(guestLogins, IsEmpty());
    EXPECT_TRUE(find("buttonLogin"));

    // A short tap afterwards must still log in, which shows that the long hold did not leave the
    // button dead.
    tap("closeLogin");
    tap("buttonGuestLogin");
    EXPECT_THAT(guestLogins, SizeIs(1));
}

TEST_F(StartScreen, WithTheDefaultSettingsOneFingerNeverOpensTheForm) {
    configureLobby([](Json& config) { config["lobby"].erase("loginConfig"); });
    start();
    // Eight seconds outlast the default delay of 5 s, so it is the number of fingers, not the
    // time, that keeps the form shut.
    tapAt(SKY, 8);
    EXPECT_FALSE(find("buttonLogin"));
}

TEST_F(StartScreen, APasswordLoginNeedsBothFieldsSaysWhichIsMissingAndLeavesNothingOnTheOverlay) {
    openForm();
    const auto& logins = record<LoginRequested>();
    // The first round leaves both fields empty, and the username is reported. The second types
    // "demo" as the username, so only the password is missing. After each message the focus must
    // be in the field that was named.
    for (const auto& [username, missing] : {std::pair{"", "usernameMissing"}, {"demo", "passwordMissing"}}) {
        fillIn(username, "");
        tap("buttonLogin");
        ASSERT_TRUE(find("notificationMessage")) << missing;
        EXPECT_EQ(textOf("notificationText"), lobbyText(missing));
        tap("buttonClosePopUp");
        EXPECT_TRUE(formIsOpenToInput());
        EXPECT_TRUE(field(*username ? "textPassword" : "textUsername").focused()) << missing;
    }
    EXPECT_THAT(logins, IsEmpty());

    // The username "demo" is still there from the second round, so adding the password completes
    // the form.
    fillIn("", "demo");
    tap("buttonLogin");
    runUntil(screenIs("menu"));
    EXPECT_THAT(logins, SizeIs(1));
    EXPECT_EQ(textOf("lobbyUsername"), "demo");
    EXPECT_THAT(engine().nativeOverlay().children(), IsEmpty());
}

TEST_F(StartScreen, EnterSignsInOnceFromEitherFieldOrMovesToTheOneStillEmpty) {
    openForm();
    const auto& logins = record<LoginRequested>();
    const auto enter = [this] { press({.code = platform::KeyCode::ENTER}); };
    tap("textUsername");
    type("demo");
    enter();
    EXPECT_TRUE(field("textPassword").focused());
    EXPECT_THAT(logins, IsEmpty());

    type("demo");
    // With the reply held back the login stays pending, and the two further Enter presses, one of
    // them from the other field, must not send a second request.
    server.holdReplies();
    enter();
    enter();
    tap("textUsername");
    enter();
    EXPECT_THAT(logins, SizeIs(1));
    server.releaseReplies();
    runUntil(screenIs("menu"));
}

TEST_F(StartScreen, ARefusedLoginHidesTheFieldsBehindItsMessageAndUnlocksThemAtOk) {
    openForm();
    fillIn("demo", "wrong");
    server.holdReplies();
    tap("buttonLogin");
    EXPECT_FALSE(formIsOpenToInput());

    server.releaseReplies();
    runUntil(shows("notificationMessage"));
    EXPECT_EQ(textOf("notificationText"), lobbyText("loginFailed"));
    EXPECT_FALSE(find("textUsername"));
    tap("buttonClosePopUp");
    EXPECT_TRUE(formIsOpenToInput());
}

TEST_F(StartScreen, ALoginThatLeadsNowhereUnlocksTheForm) {
    openForm();
    fillIn("depositor", "depositor");
    tap("buttonLogin");
    settle();
    EXPECT_EQ(screen(), "lobby");
    EXPECT_TRUE(formIsOpenToInput());
}

TEST_F(StartScreen, AFormClosedWhileLockedComesBackOpenWithItsTexts) {
    openForm();
    // The leading space is there to show that the username is sent as typed, without trimming.
    fillIn(" demo", "wrong");
    server.holdReplies();
    tap("buttonLogin");
    tap("closeLogin");
    EXPECT_FALSE(find("textUsername"));
    server.releaseReplies();
    runUntil(shows("notificationMessage"));
    tap("buttonClosePopUp");

    // Nothing is typed after reopening, so the values in the recorded login can only be the texts
    // that outlived the closed form.
    openForm();
    EXPECT_TRUE(formIsOpenToInput());
    const auto& logins = record<LoginRequested>();
    server.holdReplies();
    tap("buttonLogin");
    EXPECT_THAT(logins, testing::ElementsAre(testing::FieldsAre(" demo", "wrong")));
}

TEST_F(StartScreen, ATouchOnTheFrameFocusesTheFieldBesideItAtAnyTextureScale) {
    const test::TemporaryFolder install;
    std::filesystem::copy(files.installRoot(), install.path(), std::filesystem::copy_options::recursive);
    // The copied install then offers its textures under 0.5 only, matching the scale configured
    // below.
    std::filesystem::rename(install.path() / "assets/lobby/assets/1", install.path() / "assets/lobby/assets/0.5");
    files.otherInstallRoot = install.path();
    configureLobby([](Json& config) { config["ui"]["ui"]["scaleTextures"] = {0.5}; });
    removeLayers("lobby", {"buttonLogin"}); // at this scale it would lie on the frame
    expectWarning("buttonLogin");
    openForm();

    // The touch lands 5 units inside the frame's left edge and 2 units above the field's lower
    // edge. It is worked out in stage units and must be turned into screen units before it is
    // sent.
    const double margin = shown("frameBoxesLogin").stageBounds().x + 5;
    for (const std::string name : {"textPassword", "textUsername"}) {
        const engine::Rect area = field(name).stageArea();
        tapAt(engine().touches().stageToScreen({margin, area.y + area.height - 2}));
        EXPECT_TRUE(field(name).focused()) << name;
    }
}

TEST_F(StartScreen, MissingLayersAreNamedAndTheRestWorks) {
    const std::vector<std::string> missing{"normalBackground", "facebookLogin", "textPassword", "frameBoxesLogin"};
    removeLayers("lobby", missing);
    for (const std::string& name : missing)
        expectWarning(name);
    start();
    tapAt({640, 250}, 3.1);
    tap("textUsername");
    type("demo");
    // The password field is gone, so this tap has no complete form to send; the screen must
    // survive it and still let a guest in.
    tap("buttonLogin");
    tap("closeLogin");
    tap("buttonGuestLogin");
    runUntil(screenIs("menu"));
}

} // namespace
} // namespace korvane::lobby
