/*
 * Plays through the sample lobby in a real window, where the screen is read by the color of single
 * points. An action counts as done when its point changes or takes on an expected color, so the
 * steps must run in this order, each from the screen that the one before it leaves.
 */
#include "support/RealWindow.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

using engine::Point;

// Places in the sample lobby.
constexpr Point SKY{100, 170};
constexpr Point GUEST_LOGIN{1180, 780};
constexpr Point PREVIOUS_PAGE{100, 500};
constexpr Point NEXT_PAGE{1820, 500};
constexpr Point FIRST_GAME{440, 500};
constexpr Point DOWNLOAD_BADGE{605, 255};
constexpr Point INFO{1622, 56};
constexpr Point SETTINGS{1730, 56};
constexpr Point LOGOUT{1838, 56};
constexpr Point CLOSE_BOX{1466, 266};
constexpr Point SOUND_TOGGLE{670, 480};
constexpr Point CONFIRM_DOWNLOAD{1140, 710};
constexpr Point OK{960, 745};
constexpr Point USERNAME{1000, 448};
constexpr Point PASSWORD{1000, 564};
constexpr Point SIGN_IN{960, 716};

class LobbyInAWindow : public testing::Test, public RealWindow {
protected:
    /// Every box, and the password form, shades the sky.
    void open(const std::string& picture, const std::function<void()>& action) {
        // Taken before the action, because closeWith waits for exactly this color to come back.
        _clearSky = colorAt(SKY);
        changing(SKY, action);
        keepPicture(picture);
    }

    void closeWith(Point button) {
        click(button);
        waitForColor(SKY, _clearSky);
    }

    void waitForStartScreen() {
        waitUntil("the green button of the start screen", [&] {
            // Green must be above 0x80 and red below it: 0x30A040 passes, while a white 0xFFFFFF
            // fails on its red.
            const std::uint32_t color = colorAt(GUEST_LOGIN);
            return (color >> 8 & 0xFF) > 0x80 && color >> 16 < 0x80;
        });
    }

    void turnThePageAndBack() {
        // An arrow lights up again when the pages have come to rest.
        const std::uint32_t litArrow = colorAt(NEXT_PAGE);
        changing(PREVIOUS_PAGE, [&] { click(NEXT_PAGE); });
        keepPicture("second-page");
        // The drag runs to the right, from x 440 to 1400, and brings the first page back.
        swipe(FIRST_GAME, {1400, FIRST_GAME.y});
        waitForColor(NEXT_PAGE, litArrow);
    }

    void signInAsDemo() {
        // The button stays down until the form has shaded the sky, since the form opens on a long
        // press.
        open("password-form", [&] { mouseDown(SKY); });
        mouseUp();
        for (const Point field : {USERNAME, PASSWORD}) {
            click(field);
            type("demo");
        }
        changing(LOGOUT, [&] { click(SIGN_IN); });
        EXPECT_THAT(log(), testing::HasSubstr(R"("username": "demo")"));
    }

private:
    std::uint32_t _clearSky = 0;
};

TEST_F(LobbyInAWindow, ANewPlayerFindsTheWayAround) {
    waitForStartScreen();
    keepPicture("start");
    changing(LOGOUT, [&] { click(GUEST_LOGIN); });
    keepPicture("menu");
    turnThePageAndBack();

    open("info", [&] { click(INFO); });
    closeWith(CLOSE_BOX);
    open("settings", [&] { click(SETTINGS); });
    click(SOUND_TOGGLE);
    waitForLog("lobbySoundEnabled");
    closeWith(CLOSE_BOX);

    // Opening and closing the box are one action here, so the badge is compared across the whole
    // visit.
    changing(DOWNLOAD_BADGE, [&] {
        open("download", [&] { click(FIRST_GAME); });
        closeWith(CONFIRM_DOWNLOAD);
    });

    open("message", [&] { tellSandbox("message Welcome | Good luck!"); });
    closeWith(OK);

    click(LOGOUT);
    waitForStartScreen();
    signInAsDemo();
    keepPicture("menu-of-demo");

    open("forced-logout", [&] { tellSandbox("logout"); });
    // No closeWith here: the start screen follows instead of the menu, so its own button is
    // awaited.
    click(OK);
    waitForStartScreen();

    // Comes last, as every step before it needs the sandbox. The client must still quit with 0
    // while this box is open.
    open("no-connection", [&] { stopSandbox(); });
    EXPECT_EQ(quit(), 0);
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

} // namespace
} // namespace korvane::test
