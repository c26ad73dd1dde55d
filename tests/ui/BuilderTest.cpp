/*
 * Builds layers from small JSON records through UILayerHandler and checks the display objects that
 * come out. layer parses a record, a handle method of the builder turns it into an object, and its
 * position, size, text or pixels are compared with worked numbers. implement takes a whole list
 * and goes by each record's id. Warnings are announced with expectWarning before the call that
 * raises them.
 */
#include "engine/controls/NativeTextField.hpp"
#include "engine/controls/toolkit/Label.hpp"
#include "engine/controls/toolkit/List.hpp"
#include "engine/controls/toolkit/TextInput.hpp"
#include "engine/display/MovieClip.hpp"
#include "lobby/view/control/KeypadScreen.hpp"
#include "ui/LayerTest.hpp"
#include "ui/view/display/DisplayLayers.hpp"

namespace korvane::ui {
namespace {

using engine::Point;
using engine::Rect;
using Layers = LayerTest;

TEST_F(Layers, ArePlacedByAlignmentAndOffsetsWhichTextsQuadsAndContainersTakeTwice) {
    // The wide picture makes the root 1000 by 600, the area that the alignments below refer to.
    builder().handleImageLayer(layer(R"({"texture": "wide"})"));
    const auto placed = [&](std::string_view kind, std::string_view position, std::string_view field = "{}") {
        const UILayerVO record = layer(fmt::format(
            R"({{"texture": "red", "width": 301, "height": 100, "position": {}, "textField": {}}})", position, field));
        const engine::DisplayObjectPtr object = kind == "image"  ? builder().handleImageLayer(record)
                                                : kind == "quad" ? builder().handleQuadLayer(record)
                                                : kind == "text"
                                                    ? engine::DisplayObjectPtr(builder().handleTextLayer(record))
                                                    : builder().handleContainerLayer(record);
        // Taken off again so that the root still measures just the wide picture for the next case.
        object->removeFromParent();
        return object->position();
    };
    EXPECT_EQ(placed("image", R"({"x": 10, "y": 4})"), (Point{10, 4}));
    // The centre is (1000 - 301) / 2 = 349.5, rounded down to 349; the bottom is 600 - 100 - 5 =
    // 495.
    EXPECT_EQ(placed("image", R"({"hAlign": "center", "vAlign": "bottom", "y": -5})"), (Point{349, 495}));
    EXPECT_EQ(placed("image", R"({"hAlign": "right", "vAlign": "center"})"), (Point{699, 250}));
    EXPECT_EQ(placed("quad", R"({"x": 10, "y": 4})"), (Point{20, 8}));
    // The x of 10 counts twice. The container is still empty and so has no height, which puts its
    // centre at 600 / 2 = 300.
    EXPECT_EQ(placed("container", R"({"x": 10, "vAlign": "center"})"), (Point{20, 300}));
    // The layer's x counts twice and the field's own once: 2 * 10 + 5 = 25. With an hAlign, as in
    // the next case, the layer's x counts once.
    EXPECT_EQ(placed("text", R"({"x": 10})", R"({"position": {"x": 5}})"), (Point{25, 0}));
    EXPECT_EQ(placed("text", R"({"x": 10, "hAlign": "left"})"), (Point{10, 0}));
    EXPECT_EQ(builder().handleTextLayer(layer(R"({"position": {"pivotX": 4}, "textField": {}})"))->pivotX(), 8);

    // Centring rounds down, also for an object that is wider than the root.
    const auto tooWide =
        builder().createTextField({.position = PositionVO{.hAlign = "center"}, .width = root->width() + 3});
    // The overhang of 3 gives -1.5, and rounding down makes that -2, where cutting off the
    // fraction would give -1.
    EXPECT_EQ(tooWide->x(), -2);

    expectWarning("has the unknown hAlign \"middle\"");
    EXPECT_EQ(placed("image", R"({"x": 7, "hAlign": "middle"})"), (Point{7, 0}));
}

TEST_F(Layers, TakeTheTextureScaleAndTreatZeroAsNotGiven) {
    assets->textureScale = 0.5;
    const auto scaled = builder().handleImageLayer(
        layer(R"({"texture": "green", "position": {"x": 100, "y": 40}, "alpha": 0.25, "visible": "false"})"));
    // The texture scale of 0.5 halves the offsets as well as the size: (100, 40) becomes (50, 20)
    // and 100 becomes 50.
    EXPECT_EQ(scaled->bounds(), (Rect{50, 20, 50, 50}));
    EXPECT_EQ(scaled->alpha(), 0.25);
    EXPECT_FALSE(scaled->visible());

    const auto plain = builder().handleImageLayer(layer(R"({"texture": "green", "scale": 0, "alpha": 0})"));
    EXPECT_EQ(plain->width(), 100);
    EXPECT_EQ(plain->alpha(), 1);

    builder().destroy();
    EXPECT_EQ(assets->textureScale, 1);
    EXPECT_EQ(assets->assetCount(), 0U);
}

TEST_F(Layers, ThatAreFaultyAreNamedAndTheRestIsStillBuilt) {
    for (const char* warning : {"The pictures have no \"nope\" (layer \"a\")", "\"b\" has no upState", "(layer \"c\")",
                                "\"d\" has no textField", "unknown kind \"${quadLayer}\"", "template \"badge\""})
        expectWarning(warning);
    builder().implement(layer(R"({"children": [
        {"id": "${imageLayer}", "name": "a", "texture": "nope"},
        {"id": "${buttonLayer}", "name": "b", "type": "lobbyButton"},
        {"id": "${movieClipLayer}", "name": "c", "texture": "nope"},
        {"id": "${textFieldLayer}", "name": "d"},
        {"id": "${quadLayer}", "name": "e"},
        {"id": "${buttonLayer}", "name": "f", "type": "gameButton", "upState": {"texture": "green"},
         "children": [{"id": "${applyTemplateLayer}", "name": "badge"}]}]})")
                            .children);
    run(0.2);
    // Six layers are given and five objects arrive. The green pixel below comes from the last
    // button, which is built in spite of its unknown template.
    EXPECT_EQ(root->numChildren(), 5U);
    EXPECT_EQ(pixels().argbAt(50, 50), 0xFF00FF00);
}

TEST_F(Layers, OfFramesPlayToTheirEndAndLeaveTheClockWhenDisposed) {
    const auto once = builder().handleMovieClipLayer(layer(R"({"texture": "frame"})"));
    const auto looping = builder().handleMovieClipLayer(layer(R"({"texture": "frame", "fps": 10, "loop": true})"));
    run(1.25);
    // Ten frames at 10 a second take 1 s, so after 1.25 s the loop is 0.25 s into its second
    // round, at frame 2. The other clip has stopped at its last frame, 9.
    EXPECT_EQ(once->currentFrame(), 9U);
    EXPECT_EQ(looping->currentFrame(), 2U);
    looping->dispose();
    EXPECT_FALSE(looping->onClock());
}

TEST_F(Layers, OfInputTakeTyping) {
    const auto native = builder().handleNativeTextLayer(layer(R"({"name": "pin", "position": {"x": 100, "y": 300},
        "textField": {"type": "input", "width": 200, "height": 40, "fontSize": 20, "password": true}})"));
    const auto input = builder().handleTextFieldInputLayer(
        layer(R"({"width": 300, "height": 60, "textField": {"editable": true, "prompt": "Name"}})"));
    // The middle of the native field, which spans 100 to 300 across and 300 to 340 down.
    tapAt({200, 320});
    type("1234");
    tap(*input);
    type("Ana");
    EXPECT_EQ(native->text(), "1234");
    EXPECT_EQ(input->editor().text(), "Ana");
    native->dispose();
}

TEST_F(Layers, GoToTheCallbacksThatAreSetAndToTheRootOnlyWhereItTakesThem) {
    UILayerHandler apart(engine(), *assets, *root, UILayerHandler::AddToRoot::No);
    std::string handed;
    apart.onHandleImageLayer = apart.onHandleSubLayer = [&](const UILayerVO& record) { handed += record.name; };
    apart.implement({{.name = "a", .id = "${imageLayer}"}, {.name = "b", .id = "${subLayer}"}});
    EXPECT_EQ(handed, "ab");

    const auto label = apart.handleToolkitLabel(layer(R"({"name": "label", "position": {"x": 30}})"));
    EXPECT_EQ(label->x(), 30);
    EXPECT_EQ(label->parent(), nullptr);
    // A list joins the root even under AddToRoot::No, unlike the label above.
    EXPECT_EQ(apart.handleToolkitListLayer({})->parent(), root.get());
}

TEST_F(Layers, OfAKeypadOfferEveryDigitOnceAndDelete) {
    const auto keypad = builder().handleKeypadLayer(layer(R"({"width": 400, "styleName": "keypadButton"})"));
    const auto& pressed = record(keypad->keypadPressed);
    // Goes through a copy of the list, so the loop holds even if a tap changes the children.
    for (const auto& key : std::vector(keypad->children()))
        tap(*key);

    std::multiset<std::string> keys;
    for (const lobby::KeypadVO& key : pressed)
        keys.insert(key.key);
    EXPECT_THAT(keys, testing::ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "DEL"));
    // Three columns of 130 with gaps of 5 fill the 400: the third starts at 2 * 135 = 270, and the
    // fourth row at 3 * 70 = 210.
    EXPECT_EQ(keypad->childAt(11)->bounds(), (Rect{270, 210, 130, 65}));
}

TEST_F(Layers, GetOnlyTheEffectsThatTheirReaderAccepts) {
    const core::Json json = core::parseJson(R"([{
        "components": [{"type": "specialBoxAnimation"}, {"type": "fireBitmapped"}, {"type": "particleAnimation"}],
        "children": [{"components": [{"type": "particleAnimation"}]}]}])");
    auto layers = core::fromJson<std::vector<UILayerVO>>(json);
    expectWarning("fireBitmapped");
    readLayerEffects(layers, json, EffectHost::SlotLayer, logger);
    EXPECT_EQ(layers[0].effectComponents.size(), 2U);
    EXPECT_TRUE(layers[0].children[0].effectComponents.empty());

    expectWarning("specialBoxAnimation");
    // A second reading replaces the effects of the first instead of adding to them: two become
    // one.
    readLayerEffects(layers, json, EffectHost::LobbyLayer, logger);
    EXPECT_EQ(layers[0].effectComponents.size(), 1U);
}

} // namespace
} // namespace korvane::ui
