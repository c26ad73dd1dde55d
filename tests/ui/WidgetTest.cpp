/*
 * Google Test cases that build buttons, selectors, text displays and card slots from JSON layer
 * records, drive them with simulated taps, holds, swipes and clock steps, and check their labels,
 * states, pixels and trigger counts. The fixture's helpers wrap a JSON fragment into a full record
 * and pass it to the layer builder, and the gestures then act on what was built. The locale,
 * credit and pop-up models come from get, so a value set there reaches the widgets through the
 * shared model. Counters and listeners are attached before the gesture they are meant to observe.
 */
#include "game/model/GameLocaleModel.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "ui/LayerTest.hpp"
#include "ui/view/display/DisplayLayers.hpp"
#include "ui/view/widget/AnimationButton.hpp"
#include "ui/view/widget/GestureButtons.hpp"
#include "ui/view/widget/PreviousCardsContainer.hpp"
#include "ui/view/widget/Selectors.hpp"
#include "ui/view/widget/TriggerButton.hpp"

namespace korvane::ui {
namespace {

struct Widgets : LayerTest {
    // A bare JSON member without outer braces, to be spliced into a record. It goes in as a format
    // argument, so its own braces need no doubling.
    static constexpr std::string_view FIELD = R"("textField": {"width": 300, "height": 60, "fontSize": 30})";

    // Builds a button that has a green up skin plus the given keys, a comma-separated run of JSON
    // members. At least one member is needed, because the template already puts a comma before
    // them.
    template <class Button>
    std::shared_ptr<Button> button(std::string_view keys) {
        // Doubled braces come out of fmt as single ones: the keys "name": "x" give {"upState":
        // {"texture": "green"}, "name": "x"}.
        const UILayerVO record = layer(fmt::format(R"({{"upState": {{"texture": "green"}}, {}}})", keys));
        auto built = std::dynamic_pointer_cast<Button>(builder().handleButtonLayer(record));
        // The cast yields null when the layer's type leads the builder to another class. Throwing
        // here ends the test at the cause instead of at a later null dereference.
        if (!built)
            throw std::logic_error("The layer gave another kind of button");
        return built;
    }

    // The display object is made first and the builder fills it from the layer. Its text starts as
    // "-", so a test can tell an untouched label from one the display has written.
    template <class Display>
    std::shared_ptr<Display> display() {
        auto made = std::make_shared<Display>();
        builder().handleDisplayLayer(layer(fmt::format(R"({{"text": "-", {}}})", FIELD)), nullptr, made);
        return made;
    }

    std::shared_ptr<BaseSelector> selector(std::string_view keys) {
        return builder().handleSelectorLayer(
            layer(fmt::format(R"({{"upState": {{"texture": "green"}}, {}, {}}})", FIELD, keys)));
    }

    void swipeDown() { swipe({900, 300}, {900, 700}); }
};

TEST_F(Widgets, AButtonTakesItsLooksAndItsLabelFromItsLayer) {
    // The text field gives no width, yet the bounds are expected to be 100 wide, and the font size
    // 20.7 is cut to 20, not rounded to 21.
    const auto built = button<engine::Button>(R"("text": "GO", "downState": {"texture": "red", "scale": 0.8},
        "overState": {"texture": "wide", "scale": 1.1}, "disabledState": {"texture": "frame1", "alpha": 0.25},
        "textField": {"position": {"x": 5, "y": 60}, "height": 30, "fontSize": 20.7, "color": "0x102030"})");
    EXPECT_EQ(built->textBounds(), (engine::Rect{5, 60, 100, 30}));
    EXPECT_EQ(built->textFormat().size, 20);
    EXPECT_EQ(built->textFormat().color, 0x102030U);

    using enum engine::ButtonState;
    // Each row pairs a state with its texture, scale and alpha. A value the layer leaves out is
    // expected as 1.0, such as the alpha of Down or the scale of Disabled.
    for (const auto& [state, texture, scale, alpha] :
         {std::tuple{Down, "red", 0.8, 1.0}, {Over, "wide", 1.1, 1.0}, {Disabled, "frame1", 1.0, 0.25}}) {
        built->setEnabled(state != Disabled);
        built->setState(state);
        EXPECT_EQ(built->skin().texture(), assets->texture(texture));
        EXPECT_EQ(built->content().scaleX(), scale);
        EXPECT_EQ(built->content().alpha(), alpha);
    }
}

TEST_F(Widgets, AToggleFlipsItsPictureAndLabelOnATapButOnlyATapTriggers) {
    const auto toggle = button<ToggleButton>(R"("type": "toggleButton", "texture": "red", "text": "ON",
        "alternateText": "OFF", "textField": {"width": 20, "height": 20})");
    // Kept as a reference because the count is read after later input; a copy would stay at its
    // starting value.
    const int& taps = tapsOf(*toggle);
    tap(*toggle);
    EXPECT_EQ(toggle->text(), "OFF");
    EXPECT_EQ(pixels().argbAt(80, 80), 0xFFFF0000);
    // Setting the toggle from code restores label and picture but must not trigger, so the count
    // below is still the 1 from the tap.
    toggle->setToggled(false);
    EXPECT_EQ(toggle->text(), "ON");
    EXPECT_EQ(pixels().argbAt(80, 80), 0xFF00FF00);
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, ADisabledToggleShowsItsDisabledSkinAloneUntilItIsEnabledAgain) {
    const auto toggle = button<ToggleButton>(R"("type": "toggleButton", "texture": "red",
        "disabledState": {"texture": "frame1", "alpha": 1})");
    toggle->setToggled(true);
    const std::uint32_t live = pixels().argbAt(80, 80);
    toggle->setEnabled(false);
    const std::uint32_t disabled = pixels().argbAt(80, 80);
    EXPECT_NE(disabled, live);
    // Giving the disabled skin the same red texture as the toggled picture makes the pixel match
    // the live one, which shows that this skin is what gets drawn. Its alpha of 1 keeps the colour
    // unblended.
    toggle->setTexture(engine::ButtonState::Disabled, assets->texture("red"));
    EXPECT_EQ(pixels().argbAt(80, 80), live) << "the disabled skin, not the toggled picture, shows";
    toggle->setEnabled(true);
    EXPECT_TRUE(toggle->toggled());
    EXPECT_EQ(pixels().argbAt(80, 80), 0xFFFF0000);
}

TEST_F(Widgets, ALongPressTogglesOnceAndItsReleaseIsNoTap) {
    const auto toggle = button<LongPressGestureButton>(
        R"("name": "held", "type": "toggleButton", "texture": "red", "gesture": {"type": "longPressGesture", "duration": 500})");
    const int& taps = tapsOf(*toggle);
    hold("held", 1);
    // Zero would mean that the press was missed, two that the release had counted as a tap as
    // well.
    EXPECT_EQ(taps, 1);
    // A second toggle would turn the button off again, so its still being toggled after this hold
    // shows that a disabled button ignores the press.
    toggle->setEnabled(false);
    hold("held", 1);
    EXPECT_TRUE(toggle->toggled());
}

TEST_F(Widgets, HoldingStartSwapsInAutoPlayBeforeItTriggersSoThatARefusalCanSwapBack) {
    // Being added to the collection lets the auto-play button find this one through its
    // displayObjectID.
    const auto start = button<engine::Button>(R"("name": "start", "addToCollection": true)");
    const auto autoPlay = button<AutoPlayLongPressHideButton>(R"("type": "toggleButton", "texture": "red",
        "styleName": "autoPlayHide", "visible": "false", "gesture": {"type": "longPressGesture",
        "target": "displayObject", "displayObjectID": "start", "duration": 500})");
    const int& starts = tapsOf(*start);
    // Plays the part of a refusal by undoing the swap from inside the trigger. This holds only if
    // the swap is finished before the trigger; otherwise the swap would run afterwards and hide
    // the start button again. It is attached once, so the last hold keeps its swap.
    autoPlay->triggered().addOnce(scope, [&] {
        autoPlay->setVisible(false);
        autoPlay->setToggled(false);
        start->setVisible(true);
    });
    hold("start", 1);
    EXPECT_TRUE(start->visible());

    // While the start button is disabled, holding it must not bring in the hidden auto-play
    // button.
    start->setEnabled(false);
    hold("start", 1);
    EXPECT_FALSE(autoPlay->visible());

    start->setEnabled(true);
    hold("start", 1);
    EXPECT_TRUE(autoPlay->visible() && autoPlay->toggled() && !start->visible());
    // None of the three holds on the start button may end as a tap on it, or a normal start would
    // come with auto-play.
    EXPECT_EQ(starts, 0);

    const auto alone = button<AutoPlayLongPressHideButton>(R"("name": "alone", "type": "toggleButton",
        "texture": "red", "styleName": "autoPlayHide", "gesture": {"type": "longPressGesture",
        "target": "displayObject", "displayObjectID": "missing", "duration": 500})");
    const int& alonePresses = tapsOf(*alone);
    hold("alone", 1);
    EXPECT_EQ(alonePresses, 1) << "Without a start button the long press adds nothing to the tap of its release";
    EXPECT_TRUE(alone->visible() && alone->toggled());
}

TEST_F(Widgets, ASwipeTriggersOnceASecondAndOnlyAnEnabledButtonOnTheStage) {
    const auto swiped = button<SwipeGestureButton>(
        R"("enabled": "false", "gesture": {"type": "swipeGesture", "target": "stage", "direction": "down"})");
    const int& taps = tapsOf(*swiped);
    // The direction is right but the button is disabled. The next swipe finds it enabled but runs
    // upwards, from 700 to 300, so neither counts.
    swipeDown();
    swiped->setEnabled(true);
    swipe({900, 700}, {900, 300});
    EXPECT_EQ(taps, 0);

    // The second of two swipes in a row falls within the pause and is dropped; after run(1) the
    // button is Up and accepts another.
    swipeDown();
    swipeDown();
    EXPECT_EQ(taps, 1);
    run(1);
    EXPECT_EQ(swiped->state(), engine::ButtonState::Up);
    swipeDown();
    EXPECT_EQ(taps, 2);

    swiped->removeFromParent();
    // Outlasts the pause from the last counted swipe, so only the button's absence from the stage
    // can explain the unchanged count.
    run(1.1);
    swipeDown();
    EXPECT_EQ(taps, 2);
}

TEST_F(Widgets, GesturesOnACollectedObjectReachAHiddenSwipeButtonAndLeaveALongPressButtonDown) {
    builder().handleImageLayer(layer(R"({"name": "pad", "texture": "wide", "addToCollection": true})"));
    // Leaves the gesture object open on purpose: each use below appends the type and the closing
    // brace.
    const std::string onPad = R"("gesture": {"target": "displayObject", "displayObjectID": "pad", "duration": 500, )";
    const auto swiped = button<SwipeGestureButton>(onPad + R"("type": "swipeGesture"}, "visible": "false")");
    const auto held = button<LongPressGestureButton>(
        onPad + R"("type": "longPressGesture"}, "type": "toggleButton", "texture": "red")");
    const int& swipes = tapsOf(*swiped);
    // Begins beside the pad, at x 1200, and is ignored; the next swipe begins on it, at x 300, and
    // reaches the button although that is hidden.
    swipe({1200, 300}, {1600, 300});
    EXPECT_EQ(swipes, 0);
    swipe({300, 300}, {700, 300});
    EXPECT_EQ(swipes, 1);

    hold("pad", 1);
    EXPECT_TRUE(held->toggled());
    EXPECT_EQ(held->state(), engine::ButtonState::Down);
}

TEST_F(Widgets, AnAnimationButtonReportsAChangeOfFrameOncePerAdvanceWhileEnabled) {
    const auto animated = button<AnimationButton>(R"("name": "red", "type": "animationButton", "texture": "frame")");
    const auto still = button<AnimationButton>(R"("type": "animationButton", "texture": "frame1")");
    const auto& ticks = record(animated->streamSignal());
    const auto& stillTicks = record(still->streamSignal());
    step(0.01);
    step(0.25);
    animated->setEnabled(false);
    run(1);
    // An assertion that stops the test, since ticks[0] below would be out of range if nothing had
    // been recorded. Nothing may be added while the button is disabled, even though the clock runs
    // on.
    ASSERT_EQ(ticks.size(), 1U);
    EXPECT_EQ(ticks[0].name, "red");
    EXPECT_TRUE(stillTicks.empty());
}

TEST_F(Widgets, TheLanguageButtonStartsOnTheStoredLocaleAndStoresEachChoice) {
    auto& locale = get<lobby::LobbyLocaleModel>();
    // Has to precede the build, because the button picks its first label from the stored locale.
    locale.setLocale("de");
    const auto language = builder().handleToolkitButtonLayer(layer(R"({"type": "languageTriggerButton", "label": "?",
        "width": 200, "height": 80,
        "children": [{"name": "eng", "label": "EN"}, {"name": "de", "label": "DE"}, {"name": "hr", "label": "HR"}]})"));
    EXPECT_EQ(language->label(), "DE");
    // Two taps go from "de" to "hr" and then wrap round to "eng", the first child.
    tap(*language);
    tap(*language);
    EXPECT_EQ(language->label() + locale.locale(), "ENeng");

    // With no children there is no language to move to, so the tap must leave the stored locale
    // alone.
    tap(*builder().handleToolkitButtonLayer(layer(R"({"type": "languageTriggerButton", "width": 200, "height": 80})")));
    EXPECT_EQ(locale.locale(), "eng");
}

TEST_F(Widgets, AToolkitToggleStartsSelectedAndSwapsItsLabels) {
    const auto toggle = builder().handleToolkitToggleButtonLayer(
        layer(R"({"label": "On", "upState": {"label": "Off"}, "width": 200, "height": 80})"));
    EXPECT_EQ(toggle->label(), "On");
    tap(*toggle);
    EXPECT_EQ(toggle->label(), "Off");
}

TEST_F(Widgets, ASelectorShowsItsValueOnlyWhenItsTextIsNull) {
    // An explicit null asks for the value, while a missing text key leaves the field empty and a
    // given word stays as it is.
    const auto valued = selector(R"("name": "selectorBetTotal", "text": null)");
    const auto blank = selector(R"("name": "selectorBetTotal")");
    const auto worded = selector(R"("name": "selectorBetTotal", "text": "BET", "disabledState": {"alpha": 0.3})");
    auto& credits = get<lobby::CreditModel>();
    credits.initializeBalance(1000);
    credits.initializeBetPerLineGame(250, 500, 10);
    credits.setBetPerLine(250);
    EXPECT_EQ(valued->textField()->text(), "250");
    EXPECT_EQ(blank->textField()->text(), "");
    EXPECT_EQ(worded->textField()->text(), "BET");

    const int& taps = tapsOf(*worded);
    // No layer gives a position, so the selectors overlap and the tap reaches the one built last.
    tapAt({50, 30});
    worded->setEnabled(false);
    tapAt({50, 30});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(worded->textField()->alpha(), 0.3);

    auto& bet = dynamic_cast<SelectorBet&>(*valued);
    bet.init(100, true, std::nullopt);
    // After init the amount is shown with two decimals and a currency sign: 123456 becomes
    // 1.234,56€, where the same field showed a bare 250 before.
    bet.setBet(123456);
    EXPECT_EQ(bet.textField()->text(), "1.234,56€");
}

TEST_F(Widgets, DisplaysFollowTheCreditsAndAreFilledAgainWhenTheyReturn) {
    const auto balance = display<DisplayCredits>();
    const auto win = display<DisplayWin>();
    const auto lastWin = display<DisplayLastWin>();
    const auto perLine = builder().createTextField({}, "betPerLine");
    root->addChild(perLine);
    EXPECT_EQ(win->text(), "");

    auto& credits = get<lobby::CreditModel>();
    credits.initializeBalance(100000);
    credits.initializeBetPerLineGame(5, 50, 5);
    credits.setBetPerLine(5);
    credits.setWin(1500);
    // Balance and win get thousands separators, the last win keeps the "-" of its layer when a win
    // is set, and a bet per line of 5 reads 0.05.
    EXPECT_EQ(balance->text() + " " + win->text() + " " + lastWin->text() + " " + perLine->text(),
              "100,000 1,500 - 0.05");

    balance->removeFromParent();
    // A display that has been taken off its parent no longer follows the model, so it keeps the
    // old text until it is added back and reads the current balance.
    credits.setBalance(7);
    EXPECT_EQ(balance->text(), "100,000");
    root->addChild(balance);
    EXPECT_EQ(balance->text(), "7");
    builder().handleDisplayLayer(layer("{}"), nullptr, std::make_shared<DisplayCredits>()); // has no field to fill
}

TEST_F(Widgets, TheGamePopUpShowsAMessageThatWasRaisedBeforeItWasAdded) {
    get<game::GameLocaleModel>().popUpMessage = "You won 10";
    const auto popUp = display<DisplayPopUp>();
    EXPECT_EQ(popUp->text(), "You won 10");
    // The event takes the pop-up off the stage, while the local pointer keeps the object alive for
    // the check.
    get<game::RemoveDisplayPopUp>().dispatch();
    EXPECT_FALSE(popUp->onStage());
}

TEST_F(Widgets, PreviousCardsLieNewestFirstAndTheOldestDropsOut) {
    const auto cards = root->add<PreviousCardsContainer>();
    // The three names share one texture, since the checks look at the names of the cards and not
    // at their pictures.
    for (const char* name : {"spade", "club", "heart"})
        cards->addTexture(assets->texture("green"), name);
    cards->addCard("spade"); // there is no slot yet
    const auto first = builder().handleContainerLayer(layer(R"({"name": "previousCard"})"), cards.get());
    const auto second = builder().handleContainerLayer(layer(R"({"name": "previousCard"})"), cards.get());
    // Spade enters the first slot and club pushes it to the second. Joker has no texture and
    // leaves no card. Heart then pushes club to the second slot and spade drops out, which gives
    // "heart" and "club".
    for (const char* name : {"spade", "club", "joker", "heart"})
        cards->addCard(name);
    EXPECT_EQ(first->numChildren() + second->numChildren(), 2U);
    EXPECT_EQ(first->childAt(0)->name + second->childAt(0)->name, "heartclub");
}

} // namespace
} // namespace korvane::ui
