/*
 * Shows how a screen from outside the lobby is tied into it, and how narrowly the social login's
 * lock works. The first test hands its own sprite to the root and follows credits in and clicks
 * out until the sprite leaves the stage.
 */
#include "ScreenTest.hpp"
#include "lobby/view/Lobby.hpp"
#include "lobby/view/box/BoxMediators.hpp"
#include "lobby/view/control/ControlMediators.hpp"
#include "lobby/view/screen/LobbyScreen.hpp"

namespace korvane::lobby {
namespace {

/// What the lobby offers to screens other than its own.
using SpareParts = test::ScreenTest;

// The balance starts at -1, which the test never sends, so a 70 can only have come through
// setBalance.
struct Till final : engine::Sprite, ICreditBalance, IShowCashierButton {
    core::Money balance = -1;

    void setBalance(core::Money amount) override { balance = amount; }
};

TEST_F(SpareParts, ADepositorScreenGetsTheCreditsAndOpensTheCashierUntilItLeaves) {
    logIn();
    const auto till = std::make_shared<Till>();
    auto& root = dynamic_cast<Lobby&>(*shown("menu").parent());
    root.depositorScreen = till;
    get<CreditModel>().setBalance(70);
    root.showScreen("depositorService");
    EXPECT_FALSE(find("menu"));
    EXPECT_EQ(till->balance, 70);
    get<CreditModel>().setBalance(80);
    EXPECT_EQ(till->balance, 80);
    till->buttonClicked.dispatch();
    // Closing the pop-up proves that it opened, and clears the way for the last check.
    tap("popUpCashier/buttonClosePopUp");

    till->removeFromParent();
    get<CreditModel>().setBalance(90);
    till->buttonClicked.dispatch();
    EXPECT_EQ(till->balance, 80);
    EXPECT_FALSE(find("popUpCashier"));
}

TEST_F(SpareParts, TheStartScreensSocialLoginIsLockedOnlyByItsOwnSwitch) {
    start();
    // The general signal must leave this button alone; only the screen's own setter locks it.
    get<LoginEnabled>().dispatch({.enabled = false});
    EXPECT_TRUE(enabled("facebookLogin"));
    shown<LobbyScreen>("lobby").setLoginEnabled(false);
    EXPECT_FALSE(enabled("facebookLogin"));
    EXPECT_TRUE(enabled("buttonGuestLogin"));
}

} // namespace
} // namespace korvane::lobby
