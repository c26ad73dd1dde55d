/*
 * Drives the lobby's notification boxes the way a player does, with taps on named layers, and
 * checks what is on the screen, which signals went out and which pages were opened. Changes to the
 * layout, the configuration or a server reply are made before the login or start that reads them.
 * Signals are recorded from the point where a test calls record, so a count covers what follows
 * that call.
 */
#include "ScreenTest.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/MovieClip.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/service/SoundService.hpp"
#include "lobby/view/box/NotificationBox.hpp"
#include "lobby/view/control/LobbySoundButton.hpp"

namespace korvane::lobby {
namespace {

using test::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string MESSAGE = "notificationMessage";
const std::string LOADING = "notificationLoading";

class Boxes : public test::ScreenTest {
protected:
    void close() { tap("buttonClosePopUp"); }
    // A toggled button stands for sound that is off.
    bool showsSoundOff() { return shown<LobbySoundButton>("buttonSoundToggle").toggled(); }
};

TEST_F(Boxes, AMessageShowsAtOnceOverTheLayoutsTextAndOverAnEarlierOne) {
    alterLayer(MESSAGE, "notificationText", [](Json& layer) { layer["textField"]["text"] = "Sample"; });
    start();
    show(MESSAGE, "A");
    EXPECT_EQ(textOf("notificationText"), "A");
    // The second message replaces the first instead of queuing behind it, so a single close leaves
    // no box.
    show(MESSAGE, "B");
    EXPECT_EQ(textOf("notificationText"), "B");
    close();
    EXPECT_FALSE(find(MESSAGE));
}

TEST_F(Boxes, QueuedTextsFollowOneAnOkAndOnlyTheLastOkCounts) {
    start();
    const auto& oks = record<NotificationButtonClicked>();
    show(MESSAGE, "first");
    auto& box = shown<NotificationBox>(MESSAGE);
    // A text set with false waits its turn, while true shows it at once in place of the current
    // one. That is why urgent comes first and the replaced text does not come back. Each close
    // moves on to the next waiting text, and the signal goes out with the close that finds none
    // left.
    box.setText("second", false);
    box.setText("third", false);
    box.setText("urgent", true);
    for (const char* text : {"urgent", "second", "third"}) {
        EXPECT_EQ(textOf("notificationText"), text);
        EXPECT_THAT(oks, IsEmpty());
        close();
    }
    EXPECT_FALSE(find(MESSAGE));
    EXPECT_THAT(oks, SizeIs(1));
}

TEST_F(Boxes, HidingTheLoadingNoticeTakesOnlyItButAnyCloseButtonTakesAll) {
    logInAsGuest();
    tap("buttonInfo");
    show(LOADING, "Wait");
    // The loading notice is drawn in the message box, whose close button is taken away meanwhile.
    // It has to be back for the next message, which is checked below.
    EXPECT_FALSE(find(MESSAGE + "/buttonClosePopUp"));
    hide(LOADING);
    EXPECT_FALSE(find(MESSAGE));
    EXPECT_TRUE(find("popUpInfo"));

    show(MESSAGE, "Note");
    EXPECT_TRUE(enabled(MESSAGE + "/buttonClosePopUp"));
    show("popUpSettings");
    core::Scope scope;
    int oks = 0;
    get<NotificationButtonClicked>().add(scope, [&] {
        ++oks;
        // The boxes are already down when the signal goes out, so a listener may show a new box
        // without losing it to the same tap.
        EXPECT_FALSE(find(MESSAGE) || find("popUpInfo") || find("popUpSettings"));
    });
    tap("popUpSettings/buttonClosePopUp");
    EXPECT_EQ(oks, 1);
}

TEST_F(Boxes, ABoxThatCouldNotBeClosedIsNotShownAndOtherGapsAreOnlyNamed) {
    configureLobby([](Json& config) {
        // Renaming the entry leaves the cashier box without its layer, which is a reason not to
        // show it, like a missing close button or an unknown name.
        for (Json& box : config["ui"]["notification"])
            box["name"] = box["name"] == "popUpCashier" ? "other" : box["name"];
    });
    removeLayers("popUpSettings", {"buttonClosePopUp"});
    removeLayers("popUpInfo", {"textVersionNumber", "buttonTerms"});
    removeLayers("popUpConfirmDownload", {"gamePicture", "notificationText"});
    for (const char* part : {"Notification UI Layer Missing for itemName: popUpCashier", "buttonClosePopUp",
                             "textVersionNumber", "buttonTerms", "gamePicture", "notificationText"})
        expectWarning(part);
    logInAsGuest();

    for (const char* name : {"popUpCashier", "popUpSettings", "noSuchBox"}) {
        show(name);
        EXPECT_FALSE(find(name)) << name;
    }
    tap("buttonInfo");
    // The info box lacks its version text and terms button here, yet its other buttons keep
    // working. The download box below likewise opens and closes without its picture and text.
    tap("buttonSupport");
    EXPECT_THAT(openedUrls, SizeIs(1));
    close();
    tap("quillora");
    close();
    EXPECT_FALSE(find("popUpConfirmDownload"));
}

TEST_F(Boxes, AClipRunsAgainAfterAGameAndRestsWhileItsBoxIsDown) {
    alterLayout("popUpInfo", [](Json& layers) { layers.push_back(clipLayer()); });
    logInAsGuest();
    tap("buttonInfo");
    // The reference is used again after the game, so the lobby must keep its boxes through a game
    // and not build them anew.
    const auto& clip = shown<engine::MovieClip>("clip");
    close();
    EXPECT_FALSE(clip.onClock());

    enterGame("quillora");
    tap("buttonExit");
    runUntil(screenIs("menu"));
    tap("buttonInfo");
    const std::size_t frame = clip.currentFrame();
    run(0.3);
    EXPECT_NE(clip.currentFrame(), frame);
}

TEST_F(Boxes, TheInfoBoxOpensEachConfiguredPageOnceATap) {
    configureLobby([](Json& config) { config.erase("termsWebsite"); });
    expectWarning("termsWebsite");
    logInAsGuest();
    tap("buttonInfo");
    close();
    // The box is opened a second time because a listener added on each opening would then open
    // each page twice. The terms button has no address configured and opens nothing, so three taps
    // give two pages.
    tap("buttonInfo");
    EXPECT_THAT(textOf("textVersionNumber"), testing::MatchesRegex("Version [0-9.]+"));
    for (const char* button : {"buttonSupport", "buttonTerms", "buttonPrivacyPolicy"})
        tap(button);
    EXPECT_THAT(openedUrls, ElementsAre(testing::EndsWith("/support"), testing::EndsWith("/privacy")));
}

TEST_F(Boxes, EverySoundToggleShowsTheOneSettingWhichSurvivesARestart) {
    logInAsGuest();
    tap("buttonSettings");
    tap("buttonSoundToggle");
    EXPECT_FALSE(get<ILobbySoundService>().active());
    close();
    // No button is tapped here, and the settings box is down. Its button must still show the new
    // state when the box opens again.
    get<LobbySoundToggled>().dispatch();
    EXPECT_TRUE(get<ILobbySoundService>().active());
    tap("buttonSettings");
    EXPECT_FALSE(showsSoundOff());

    tap("popUpSettings/buttonLogout");
    runUntil(screenIs("lobby"));
    tap("lobby/buttonSoundToggle");
    // The logout left the settings box open below the lobby screen, so a tap on one button has to
    // reach the other as well. The sound is now off, and that is the state the restart must bring
    // back.
    EXPECT_TRUE(shown<LobbySoundButton>("popUpSettings/buttonSoundToggle").toggled()) << "left beneath the screen";

    restart();
    EXPECT_TRUE(showsSoundOff());
    EXPECT_FALSE(get<ILobbySoundService>().active());
}

TEST_F(Boxes, TheDownloadOfAGameToResumeCannotBeDeclinedButAnotherOneCan) {
    server.alterNextReply("/hello", [](Json& hello) { hello["data"]["resumable"] = {{"gameId", "quillora"}}; });
    const auto showsOnlyPictureOf = [this](const std::string& game) {
        const auto picture = shown<engine::Container>("popUpConfirmDownload").childByName<engine::Image>("gamePicture");
        // The picture is looked up as a direct child of the box and again by name across the
        // screen; both must give the same object.
        return picture == find("gamePicture") &&
               picture->texture() == get<LobbyModel>().assetManager->texture(game + "GameButton");
    };
    logInAsGuest();
    get<GameDownloadRequested>().dispatch({.gameId = "brisqen"}); // its button lies beside the offer
    EXPECT_TRUE(showsOnlyPictureOf("brisqen"));
    tap("popUpConfirmDownload/buttonClosePopUp"); // like the button of any box, it takes up the offer
    EXPECT_TRUE(showsOnlyPictureOf("quillora"));
    // The offer to resume has no way out except the confirmation. The close button must return
    // when the same box is used for another game, as the last lines check.
    EXPECT_FALSE(find("buttonClosePopUp"));
    tap("buttonConfirmDownloadGame");
    EXPECT_FALSE(find("popUpConfirmDownload"));
    runUntil(stateIs("gameIdle*"));
    settle();
    tap("buttonExit");
    runUntil(screenIs("menu"));

    tap("brisqen");
    EXPECT_TRUE(showsOnlyPictureOf("brisqen"));
    close();
    EXPECT_FALSE(find("popUpConfirmDownload"));
}

TEST_F(Boxes, TheCashierBoxShowsEachNewPin) {
    logIn();
    const auto& pins = record<PinReceived>();
    get<ShowCashierButtonClicked>().dispatch();
    EXPECT_EQ(textOf("notificationText"), lobbyText("popUpCashierPin"));
    // The second round proves that a new pin replaces the one on display and that the box stays
    // open between requests.
    for (int request = 0; request < 2; ++request) {
        tap("getCashierPin");
        settle();
        ASSERT_THAT(pins, SizeIs(request + 1));
        EXPECT_EQ(textOf("notificationText"), "PIN = " + pins.back().pin);
    }
}

} // namespace
} // namespace korvane::lobby
