/*
 * Plays the lobby's menu by taps and swipes in a running client, then checks what is on the stage,
 * where the pages stand and which signals were recorded. Layouts are altered before the login,
 * because the client reads them when it starts. A page turn is reported by GameMenuScreenChanged
 * with the new page's index, counted from 0, while the page itself still needs time to slide in.
 * Tests therefore run the clock for SLIDE before they look at final positions.
 */
#include "ScreenTest.hpp"
#include "core/Clock.hpp"
#include "core/MediatorMap.hpp"
#include "engine/controls/toolkit/PageIndicator.hpp"
#include "engine/input/Touches.hpp"
#include "lobby/model/GameListModel.hpp"
#include "net/model/UserModel.hpp"

#include <fstream>

namespace korvane::lobby {
namespace {

using test::Json;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Menu : public test::ScreenTest {
protected:
    // Seconds after which a movement has ended: the new page stands at x 0 and the old one is off
    // the stage.
    static constexpr double SLIDE = 0.55;

    void swipeLeft() { swipe({700, 350}, {400, 350}); }
    void swipeRight() { swipe({500, 350}, {800, 350}); }

    engine::toolkit::PageIndicator& indicator() { return shown<engine::toolkit::PageIndicator>("pageIndicator"); }

    void logOut() {
        tap("buttonLogout");
        runUntil(screenIs("lobby"));
    }

    void download(const std::string& game) {
        // The tap on the game only opens the box; the download starts with the button in it.
        tap(game);
        tap("buttonConfirmDownloadGame");
    }

    void awaitDownload() {
        // A failed download ends the wait as well, so callers check the outcome themselves.
        runUntil([this] { return !get<GameListModel>().isGameDownloadInProgress(); });
    }
};

TEST_F(Menu, AnArrowSlidesTheNextPageInAndPagingRestsMeanwhile) {
    logInAsGuest();
    const auto& changes = record<GameMenuScreenChanged>();
    EXPECT_FALSE(enabled("previousPage"));
    tap("nextPage");
    EXPECT_THAT(changes, ElementsAre(FieldsAre(1)));
    // Page 2 is already the current one, yet the way back stays shut until the movement is over.
    EXPECT_FALSE(enabled("previousPage"));

    // This swipe would turn back to page 1 if paging did not rest. It must not count as a tap on a
    // game either, hence the check for the download box below.
    swipeRight();
    EXPECT_GT(shown("page2").x(), 0);
    // Both pages travel together, one stage width apart.
    EXPECT_NEAR(shown("page2").x() - shown("page1").x(), engine().stage().stageWidth(), 0.01);
    run(SLIDE);
    EXPECT_THAT(changes, SizeIs(1));
    EXPECT_FALSE(find("popUpConfirmDownload"));
    EXPECT_EQ(shown("page2").x(), 0);
    EXPECT_FALSE(find("page1"));
    EXPECT_EQ(indicator().selectedIndex(), 1);
    EXPECT_TRUE(enabled("previousPage"));
    EXPECT_FALSE(enabled("nextPage"));
    run(2); // the balance counts up
    EXPECT_EQ(engine().frameClock().timeUntilDue(), std::nullopt) << "nothing moves while the menu waits";
}

TEST_F(Menu, SwipesStopAtBothEndsAndTapNoGame) {
    logInAsGuest();
    const auto& changes = record<GameMenuScreenChanged>();
    const auto& taps = record<GameDownloadRequested>();
    // Starting on page 0: right does nothing, left turns to 1, left again stops at the end, and
    // right turns back to 0. That leaves two changes for four swipes.
    for (const bool left : {false, true, true, false}) {
        left ? swipeLeft() : swipeRight();
        run(SLIDE);
    }
    EXPECT_THAT(changes, ElementsAre(FieldsAre(1), FieldsAre(0)));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Menu, TheIndicatorTurnsOnePageATapAlsoDuringAMovement) {
    alterLayout("gameMenu", [](Json& layers) {
        for (const char* name : {"page3", "page4"})
            layers.push_back({{"id", "${containerLayer}"}, {"name", name}});
    });
    logInAsGuest();
    const auto& changes = record<GameMenuScreenChanged>();
    const engine::Rect dots = indicator().stageBounds();
    // A point 4 units inside the right edge, at half height. The bounds are in stage units but
    // tapAt wants screen coordinates, so it is converted.
    const auto lastDot = engine().touches().stageToScreen({dots.x + dots.width - 4, dots.y + dots.height / 2});
    tapAt(lastDot);
    // The last of four dots is tapped, but each tap turns a single page, giving 1 and then 2. The
    // second tap comes during the first movement and still counts, and one SLIDE is enough for
    // both.
    tapAt(lastDot);
    run(SLIDE);
    EXPECT_THAT(changes, ElementsAre(FieldsAre(1), FieldsAre(2)));
    EXPECT_EQ(shown("page3").x(), 0);
    EXPECT_FALSE(find("page1") || find("page2") || find("page4"));
}

TEST_F(Menu, DroppedDuringAMovementItComesBackOnTheNewPage) {
    logInAsGuest();
    tap("nextPage");
    // The slide gets no time of its own before this tap, so the menu goes away with the page still
    // on its way.
    logOut();
    // Time passes without the menu, which would expose a movement that still drives a removed
    // page.
    run(SLIDE);
    logInAsGuest();
    EXPECT_EQ(shown("page2").x(), 0);
    EXPECT_EQ(indicator().selectedIndex(), 1);
    EXPECT_FALSE(enabled("nextPage"));
}

TEST_F(Menu, WithoutPagesOrWithLayersMissingTheRestWorks) {
    // nextPage stays in the layout, so the tap and the swipe below reach a menu that has no pages
    // to turn.
    removeLayers("gameMenu", {"page1", "page2", "pageIndicator", "previousPage", "buttonInfo"});
    alterLayout("gameMenu", [](Json& layers) { layers.push_back({{"id", "${quadLayer}"}}); });
    for (const char* part : {"PageIndicator", "previousPage", "buttonInfo", "unhandled layer >>> ${quadLayer}"})
        expectWarning(part);
    logInAsGuest();
    const auto& changes = record<GameMenuScreenChanged>();
    tap("nextPage");
    swipeLeft();
    EXPECT_THAT(changes, IsEmpty());
    logOut();
}

TEST_F(Menu, WhatShowsAndAnswersDependsOnTheLogin) {
    // With socialGame false the button is absent for the guest and for facebookLogin, and appears
    // only after the full login at the end.
    alterLayer("gameMenu", "brisqen", [](Json& layer) { layer["socialGame"] = false; });
    logInAsGuest();
    const auto& scoreTaps = record<ScoreBoardClicked>();
    tap("buttonScoreBoard");
    EXPECT_THAT(scoreTaps, IsEmpty());
    EXPECT_TRUE(find("quillora"));
    EXPECT_FALSE(find("brisqen") || find("lobbyUsername") || find("buttonLikeUs"));
    EXPECT_EQ(textOf("lobbyBalance"), "500,000");

    get<net::UserModel>().loginType = "facebookLogin";
    // The login type was changed behind the menu's back; showing the screen again makes it apply.
    get<ShowScreen>().dispatch({"menu"});
    EXPECT_TRUE(find("buttonLikeUs"));
    EXPECT_FALSE(find("brisqen") || find("lobbyUsername"));
    get<net::UserModel>().loginType = "guestLogin"; // so that the guards keep the social network out of it
    tap("buttonScoreBoard");
    EXPECT_THAT(scoreTaps, SizeIs(1));

    logOut();
    logIn();
    EXPECT_TRUE(find("brisqen"));
    server.credit(2550);
    // The balance counts up to its new amount, so the text is final only after a while.
    run(2);
    EXPECT_EQ(textOf("lobbyBalance"), "5.025,50€");
}

TEST_F(Menu, EveryEffectAndClipEndsWithItsScreen) {
    const test::TemporaryFolder install;
    std::filesystem::copy(files.installRoot(), install.path(), std::filesystem::copy_options::recursive);
    // Goes into the copy, so the installed assets stay untouched. The temporary stream is closed
    // at the end of the statement, so the file is complete before the client starts.
    std::ofstream(install.path() / "assets/lobby/assets/1/sparks.xml")
        << R"(<particleEmitterConfig><maxParticles value="9"/><particleLifeSpan value="1"/></particleEmitterConfig>)";
    files.otherInstallRoot = install.path();
    const Json sparkling = core::parseJson(R"({"id": "${imageLayer}", "texture": "shade",
        "components": [{"type": "particleAnimation", "texture": "shade", "config": "sparks"}]})");
    for (const char* layout : {"lobby", "gameMenu"})
        alterLayout(layout, [&](Json& layers) { layers.insert(layers.end(), {sparkling, sparkling, clipLayer()}); });

    start();
    run(2);
    // Two particle effects and one clip make three entries on the frame clock. The menu has the
    // same three, so a 3 there also means that the lobby's are gone.
    EXPECT_EQ(engine().frameClock().size(), 3);
    logInAsGuest();
    run(2);
    EXPECT_EQ(engine().frameClock().size(), 3);
    tap("nextPage");
    // Leaves the menu in the middle of a slide, so the movement has to leave the clock too.
    get<ShowScreen>().dispatch({"game"});
    EXPECT_EQ(engine().frameClock().size(), 0);
}

TEST_F(Menu, AGameButtonLeadsFromItsBadgeThroughTheDownloadIntoTheGame) {
    logInAsGuest();
    EXPECT_TRUE(find("quillora/buttonDownloadGame"));
    // Holds back the real download, so that the progress dispatched by hand decides what the
    // overlay shows.
    store.hold();
    download("quillora");
    EXPECT_FALSE(shown("quillora").touchable);
    // The share of the overlay's height that its mask covers: 1 at the start, unchanged by
    // brisqen's progress, and 0.55 when quillora is half done.
    const auto covered = [this] {
        const auto& overlay = shown("quillora/buttonDownloadOverlay");
        return overlay.mask()->height() / overlay.height();
    };
    get<GameDownloadProgress>().dispatch({"brisqen", 0.5});
    EXPECT_DOUBLE_EQ(covered(), 1);
    get<GameDownloadProgress>().dispatch({"quillora", 0.5});
    EXPECT_DOUBLE_EQ(covered(), 0.55);

    store.release();
    awaitDownload();
    EXPECT_FALSE(find("quillora/buttonDownloadGame") || find("buttonDownloadOverlay"));
    tap("quillora");
    runUntil(stateIs("gameIdle*"));
    EXPECT_FALSE(find("menu"));
}

TEST_F(Menu, AfterAFailedDownloadAButtonAsksAgainWithOrWithoutABadge) {
    // Without children brisqen has no badge to bring back after the failure, while quillora has
    // one.
    alterLayer("gameMenu", "brisqen", [](Json& layer) { layer.erase("children"); });
    alterLayer("gameMenu", "yolvani", [](Json& layer) { layer["enabled"] = "false"; });
    allowWarning("404");
    logInAsGuest();
    for (const std::string game : {"quillora", "brisqen"}) {
        // With the pack gone from the store the download is bound to fail.
        store.remove(test::StorePath::pack(game));
        download(game);
        runUntil(shows("notificationMessage"));
        tap("buttonClosePopUp");
        EXPECT_FALSE(find("buttonDownloadOverlay"));
        tap(game);
        // The path names the box, so this tap also proves that the game asked for confirmation
        // again.
        tap("popUpConfirmDownload/buttonClosePopUp");
    }
    EXPECT_TRUE(find("quillora/buttonDownloadGame"));
    EXPECT_FALSE(find("yolvani/buttonDownloadGame")) << "a disabled game offers no download";
}

TEST_F(Menu, VisitsToAGameLeaveNothingBehind) {
    installPack("quillora");
    logInAsGuest();
    const auto visit = [this] {
        tap("quillora");
        runUntil(stateIs("gameIdle*"));
        settle();
        tap("buttonExit");
        runUntil(screenIs("menu"));
        run(2);
        return std::pair(engine().stage().objectCount(), get<core::MediatorMap>().size());
    };
    // The first visit may create things that are kept for good, so it sets the measure; a second
    // one must add no display object and no mediator.
    const auto afterTheFirst = visit();
    EXPECT_EQ(visit(), afterTheFirst);
    tap("nextPage");
    run(SLIDE);
    EXPECT_EQ(shown("page2").x(), 0);
}

} // namespace
} // namespace korvane::lobby
