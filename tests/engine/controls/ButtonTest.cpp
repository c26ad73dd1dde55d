/*
 * Presses, moves and releases a pointer on a red 100 by 50 button, and checks how often it
 * triggers, which state it reports and which colours it shows. The button sits inside a sprite of
 * its own, so that a test can hide the parent as well. Taps are counted at the stage, so a trigger
 * has to travel up to it.
 */
#include "engine/controls/Button.hpp"

#include "engine/input/Gestures.hpp"
#include "support/EngineFixture.hpp"

namespace korvane::test {
namespace {

using namespace engine;

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;
constexpr Point ON{50, 25};
constexpr Point OFF{300, 25};

class EngineButton : public EngineFixture {
protected:
    EngineButton() {
        stage.triggered().add(scope, [this] { ++taps; });
    }

    std::shared_ptr<Sprite> screen = stage.add<Sprite>();
    std::shared_ptr<Button> button = screen->add<Button>(engine, Texture::solid(100, 50, RED));
    int taps = 0;
};

TEST_F(EngineButton, OnlyAReleaseFromDownTriggers) {
    // The lambda runs between the press and the release. Once the button has been disabled,
    // hidden, detached or lifted, undoing that does not arm it again: it takes a new press.
    const std::tuple<const char*, std::function<void()>, int> cases[] = {
        {"a plain tap", [] {}, 1},
        {"slid off and back", [&] { moveTo(OFF), moveTo(ON); }, 1},
        {"released outside", [&] { moveTo(OFF), release(OFF); }, 0},
        {"disabled", [&] { button->setEnabled(false); }, 0},
        {"disabled for a moment", [&] { button->setEnabled(false), button->setEnabled(true), moveTo(ON); }, 0},
        {"hidden for a moment", [&] { button->setVisible(false), button->setVisible(true); }, 0},
        {"its screen hidden", [&] { screen->setVisible(false); }, 0},
        {"taken off and put back", [&] { button->removeFromParent(), screen->addChild(button); }, 0},
        {"lifted by a long press",
         [&] {
             button->setState(ButtonState::Up), moveTo(ON + Point{1, 0});
         },
         0},
    };
    for (const auto& [story, meanwhile, expected] : cases) {
        taps = 0;
        press(ON);
        ASSERT_EQ(button->state(), ButtonState::Down) << story;
        meanwhile();
        release(ON);
        EXPECT_EQ(taps, expected) << story;
        button->setEnabled(true);
        screen->setVisible(true);
        EXPECT_EQ(button->state(), ButtonState::Up) << story;
    }
}

TEST_F(EngineButton, ATapOnTheRimCountsThoughTheButtonShrinksAndASwipeDoesNot) {
    // While held, the button is drawn smaller about its centre, so this point lies outside the
    // picture by the time of the release; the tap still counts.
    tap({1, 1});
    EXPECT_EQ(taps, 1);

    SwipeGesture swipe(engine, stage);
    bool swiped = false;
    swipe.recognized.add(scope, [&] { swiped = true; });
    drag({2, 25}, {98, 25});
    EXPECT_TRUE(swiped);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->state(), ButtonState::Up);
}

TEST_F(EngineButton, EachStateHasItsLook) {
    press(ON);
    // The left edge of the shrunken button lies between x = 3 and 6. A texture for Down replaces
    // the shrinking: it is stretched to the full 100 by 50, so even (98, 48) is green.
    EXPECT_EQ(colorAt(3, 25), BLACK);
    EXPECT_EQ(colorAt(6, 25), RED);
    button->setTexture(ButtonState::Down, Texture::solid(10, 10, GREEN));
    EXPECT_EQ(colorAt(98, 48), GREEN);
    release(ON);

    button->setTexture(ButtonState::Over, Texture::solid(100, 50, BLUE));
    button->setScaleWhenOver(1.2);
    engine.touches().hover(ON);
    // Scaled by 1.2 about its centre, the button is 120 wide and reaches from -10 to 110.
    EXPECT_EQ(colorAt(108, 25), BLUE);
    engine.touches().hover(OFF);
    EXPECT_EQ(colorAt(50, 25), RED);

    button->setEnabled(false);
    EXPECT_TRUE(sameColor(colorAt(50, 25), 0x800000));
}

// So that a button that looks usable responds, and one that looks disabled does nothing.
TEST_F(EngineButton, OnlyADisabledButtonLooksDisabledAndItLooksNothingElse) {
    button->setTexture(ButtonState::Disabled, Texture::solid(100, 50, BLUE));
    for (const ButtonState state : {ButtonState::Disabled, ButtonState::Down, ButtonState::Over}) {
        button->setState(state);
        EXPECT_EQ(button->state(), state == ButtonState::Disabled ? ButtonState::Up : state);
        EXPECT_EQ(colorAt(50, 25), RED);
    }
    button->setEnabled(false);
    for (const ButtonState state : {ButtonState::Up, ButtonState::Down, ButtonState::Over}) {
        button->setState(state);
        EXPECT_EQ(button->state(), ButtonState::Disabled);
    }
    engine.touches().hover(ON);
    press(ON);
    // The texture for Disabled is faded to half as well, as the plain skin is, so blue 255 shows
    // as 128 over black.
    EXPECT_TRUE(sameColor(colorAt(50, 25), 0x000080));
    release(ON);
    EXPECT_EQ(taps, 0);
    button->setEnabled(true);
    EXPECT_EQ(colorAt(50, 25), RED);
}

TEST_F(EngineButton, TheLabelLiesBetweenTheSkinAndTheOverlayAndKeepsItsColour) {
    button->overlay().add<Quad>(50, 50, BLUE);
    button->setTextFormat({.size = 200, .color = GREEN});
    button->setText("██");
    // Index 1 is above the skin and below the label. The samples from left to right therefore meet
    // the overlay, the label, this quad and the bare skin, which alone takes the tint.
    button->content().addChildAt(std::make_shared<Quad>(95, 50, WHITE), 1);
    button->skin().setColor(0x800000);

    EXPECT_EQ(colorAt(40, 25), BLUE);
    EXPECT_EQ(colorAt(60, 25), GREEN);
    EXPECT_EQ(colorAt(92, 25), WHITE);
    EXPECT_TRUE(sameColor(colorAt(98, 25), 0x800000));
}

TEST_F(EngineButton, AListenerMayDestroyTheButton) {
    // The exchange empties the fixture's pointer, and the reference it hands over ends with the
    // statement, so the button may be gone while its own signal is still calling listeners.
    button->triggered().add(scope, [this] { std::exchange(button, nullptr)->dispose(); });
    tap(ON);
    step();
    EXPECT_EQ(screen->numChildren(), 0u);
}

} // namespace
} // namespace korvane::test
