#include "support/RealWindow.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

using engine::Point;

// Places in the sample lobby.
constexpr Point SKY{100, 170};

// Places in Quillora.
constexpr Point START{1794, 966};
constexpr Point GAMBLE{1794, 756};
constexpr Point RED{470, 520};
constexpr Point COLLECT{1450, 810};
constexpr Point PAY_TABLE{70, 1002};
constexpr Point CLOSE_PAY_TABLE{960, 1000};
constexpr Point EXIT{70, 66};

class SlotInAWindow : public testing::Test, public RealWindow {
protected:
    void reach(const std::string& state) { waitForLog("State Changed to " + state); }

    /// Gives the colour of the menu's sky.
    std::uint32_t downloadAndEnter() {
        logInAsGuest();
        return downloadAndEnterFirstGame();
    }
};

TEST_F(SlotInAWindow, APlayerWinsDoublesAndLosesByMouseAndKeyboard) {
    const std::uint32_t menuSky = downloadAndEnter();

    tellSandbox("force bigWin");
    click(START);
    reach("payLines*");
    keepPicture("slot-win");
    reach("askForGamble*");
    click(GAMBLE);
    waitForLog("baseWin");
    typeTestCode("g");
    click(RED);
    waitForLog("/slotgame/bonus/select");
    keepPicture("slot-gamble");
    waitUntil("the collect request", [&] {
        click(COLLECT); // it counts once the card has turned back
        return log().find("/slotgame/bonus/collect") != std::string::npos;
    });
    reach("gameIdle*");

    typeTestCode("l");
    press("space");
    reach("gameIdle*");
    EXPECT_THAT(log(), testing::HasSubstr("505800")) << "two stakes of 100, and a win of 3000 doubled";

    changing(SKY, [&] { click(PAY_TABLE); });
    changing(SKY, [&] { click(CLOSE_PAY_TABLE); });
    click(EXIT);
    waitForColor(SKY, menuSky);
    EXPECT_EQ(quit(), 0);
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

// Against a server that gives the whole game one round id, no round's reply is taken for a late copy of another's.
TEST_F(SlotInAWindow, AServerThatGivesAGameOneRoundIdPlaysRoundAfterRound) {
    downloadAndEnter();
    tellSandbox("roundids game");
    for (int round = 0; round < 20; ++round) {
        tellSandbox("force loss");
        press("space");
        reach("gameIdle*");
    }
    EXPECT_EQ(quit(), 0);
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

} // namespace
} // namespace korvane::test
