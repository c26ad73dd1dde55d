/*
 * Drives text fields with synthetic touches, keys and text, and checks their text, their picture,
 * and which keys are left for the game. Typed characters and key presses are sent separately, by
 * type() and key(), so a test chooses which of the two a field gets. Key presses that no field
 * takes reach the engine's keyboard, where the fixture counts them.
 */
#include "engine/controls/toolkit/TextInput.hpp"

#include "engine/controls/WebView.hpp"
#include "engine/controls/toolkit/Button.hpp"
#include "support/EngineFixture.hpp"

namespace korvane::test {
namespace {

using namespace engine;
using platform::KeyCode;
using platform::KeyInput;

class TextInputs : public EngineFixture {
protected:
    TextInputs() {
        engine.keyboard().keyDown.add(scope, [this] { ++keysForTheGame; });
    }

    std::shared_ptr<NativeTextField> addField(double y) {
        auto added = engine.nativeOverlay().add<NativeTextField>(engine);
        added->setFormat({.size = 20, .color = WHITE, .hAlign = HAlign::Left});
        added->setStageArea({100, y, 200, 30});
        added->setEditable(true);
        return added;
    }

    void type(std::string text) { send(platform::TextEntry{std::move(text)}); }
    void key(KeyInput input) {
        send(input);
        input.phase = platform::KeyPhase::Up;
        send(input);
    }
    void key(int code) { key({.code = code}); }
    void shortcut(int code) { key({.code = code, .control = true}); }

    std::shared_ptr<NativeTextField> field = addField(100);
    int keysForTheGame = 0;
};

TEST_F(TextInputs, EditingGoesByCharactersNotBytes) {
    tap(*field);
    type("Žućko");
    key(KeyCode::LEFT);
    key(KeyCode::LEFT);
    // The caret stands before k here, so this removes both bytes of ć at once. At the start
    // BACKSPACE then does nothing, and DELETE takes Ž: "Žućko" becomes "uko".
    key(KeyCode::BACKSPACE);
    key(KeyCode::HOME);
    key(KeyCode::BACKSPACE);
    key(KeyCode::DELETE);
    EXPECT_EQ(field->text(), "uko");

    key({.code = KeyCode::RIGHT, .shift = true});
    shortcut(KeyCode::X);
    key(KeyCode::END);
    shortcut(KeyCode::V);
    EXPECT_EQ(field->text(), "kou");

    drag({101, 115}, {299, 115});
    window.setClipboardText("grü\nße");
    shortcut(KeyCode::V);
    EXPECT_EQ(field->text(), "grüße");
    EXPECT_EQ(keysForTheGame, 0);
}

TEST_F(TextInputs, APasswordIsNeitherShownNorCopied) {
    field->setPassword(true);
    field->setText("WWWW");
    const platform::Image masked = picture();
    field->setText("i.č1");
    // Four wide and four narrow characters give the same picture, so the mask depends on their
    // number alone, with č counting once. The empty text must differ, or two blank pictures would
    // pass.
    EXPECT_TRUE(picture().pixels == masked.pixels);
    field->setText("");
    EXPECT_FALSE(picture().pixels == masked.pixels);

    field->setText("secret");
    field->focus();
    shortcut(KeyCode::A);
    shortcut(KeyCode::C);
    EXPECT_EQ(window.clipboardText(), "");
}

TEST_F(TextInputs, AFieldThatIsLockedHiddenOrDetachedKeepsItsTextAndTakesNoMore) {
    field->focus();
    type("demo");
    EXPECT_TRUE(window.textInputActive());

    field->setEditable(false);
    type("1");
    key(KeyCode::BACKSPACE);
    field->setEditable(true);

    field->setVisible(false);
    key(KeyCode::SPACE);
    type(" ");
    field->setVisible(true);

    field->focus();
    field->removeFromParent();
    key(KeyCode::SPACE);
    type(" ");

    EXPECT_EQ(field->text(), "demo");
    // Three keys were pressed after "demo", and two of them must reach the game.
    EXPECT_EQ(keysForTheGame, 2);
    EXPECT_FALSE(window.textInputActive());
    EXPECT_EQ(timerClock.size(), 0u);
}

TEST_F(TextInputs, ALongTextStaysInItsBoxWithTheCaretInSight) {
    field->focus();
    type(std::string(60, 'W') + "  ");
    // The trailing spaces draw nothing, so white at the right edge of the box is the caret; 0.6
    // seconds later it has blinked off.
    EXPECT_EQ(colorAt(299, 115), WHITE);
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(colorAt(x, 115), BLACK);
    run(0.6);
    EXPECT_EQ(colorAt(299, 115), BLACK);
}

TEST_F(TextInputs, AFieldLiesOverItsAreaOfAStretchedStage) {
    stage.setStageSize(320, 90);
    field->setStageArea({10, 20, 100, 30});
    // A stage of 320 by 90 on a window of 640 by 360 doubles x and multiplies y by 4.
    EXPECT_EQ(field->bounds(), (Rect{20, 80, 200, 120}));
    EXPECT_EQ(field->stageArea(), (Rect{10, 20, 100, 30}));
}

TEST_F(TextInputs, TabVisitsWhatATouchCouldReachAndTheWebViewCoversAll) {
    const auto second = addField(150);
    const auto login = stage.add<toolkit::Button>(engine, "Log in");
    int logins = 0;
    login->triggered().add(scope, [&] { ++logins; });
    engine.focus().includesToolkit = true;

    key(KeyCode::TAB);
    type("user");
    key(KeyCode::TAB);
    type("word");
    key(KeyCode::TAB);
    key(KeyCode::ENTER);
    // TAB has gone from the first field to the second and on to the button, which ENTER triggered.
    // Shift and TAB go back one step, with the caret at the end, so "word" becomes "word!".
    key({.code = KeyCode::TAB, .shift = true});
    type("!");
    EXPECT_EQ(field->text() + "/" + second->text(), "user/word!");
    EXPECT_EQ(logins, 1);

    const auto cover = engine.nativeOverlay().add<WebView>(engine, "https://example.org/closed");
    tap(*login);
    key(KeyCode::TAB);
    EXPECT_FALSE(field->focused() || second->focused());
    EXPECT_NE(colorAt(639, 359), BLACK);
    cover->dispose();
    tap(*login);
    EXPECT_EQ(logins, 2);
}

TEST_F(TextInputs, AToolkitInputKeepsItsLimitsAndReportsEnterAndLeaving) {
    const auto input = stage.add<toolkit::TextInput>(engine);
    input->customize([](toolkit::TextInputStyle& style) { style.padding = {10, 10}; });
    input->editor().limits = {.digitsOnly = true, .maxChars = 3};
    std::string heard;
    input->editor().enterPressed.add(scope, [&] { heard += "enter "; });
    input->editor().focusLost.add(scope, [&] { heard += "left"; });

    // This point lies in the padding of 10, outside the editor itself, and still gives it the
    // focus.
    tap({2, 2});
    // Letters and the dash are dropped before the limit of 3 counts, which leaves 0, 0 and 7; the
    // 8 no longer fits.
    type("0a0-78");
    key(KeyCode::ENTER);
    tap({600, 300});
    EXPECT_EQ(heard, "enter left");

    input->setEnabled(false);
    tap(*input);
    key(KeyCode::BACKSPACE);
    EXPECT_EQ(input->editor().text(), "007");
}

} // namespace
} // namespace korvane::test
