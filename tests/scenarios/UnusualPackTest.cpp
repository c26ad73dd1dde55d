/*
 * Changes the layers of two sample packs in ways the tests expect to be accepted, and plays one
 * round with each change. The test first builds a list of changes, then for each one alters the
 * pack, enters the game, stakes a round and returns to the menu. A pack passes if exactly one
 * stake reached the server, the balance shown agrees and no warning says that a pack cannot be
 * used.
 */
#include "support/NumberGamePlayer.hpp"

namespace korvane::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A pack that the layers' rules allow, though none of the samples is made so.
struct UnusualPack {
    std::string game;
    // Says in words what was changed, so that a failure can be told apart in the trace.
    std::string change;
    // Gets the array of layers, not the whole config.
    std::function<void(Json& layers)> alter;
};

// Returns a reference into the array, so changes reach the pack; adding a layer may make it
// invalid. An unknown name throws.
Json& layerNamed(Json& layers, std::string_view name) {
    for (Json& layer : layers) {
        if (layer.value("name", "") == name)
            return layer;
    }
    throw std::runtime_error("No layer is named " + std::string(name));
}

/// A toggle button shows a picture over itself while toggled; an animation button plays frames over itself.
std::function<void(Json&)> ofType(std::string button, std::string type, std::string frames) {
    // The strings are captured by value, because the change runs only after the list is complete.
    return [button, type, frames](Json& layers) {
        Json& layer = layerNamed(layers, button);
        layer["type"] = type;
        // A toggle button reuses the picture of its own up state, so the layer must have one. An
        // animation button takes the given name for its frames.
        layer["texture"] = type == "toggleButton" ? layer["upState"]["texture"].get<std::string>() : frames;
    };
}

class UnusualPacks : public NumberGamePlayer {
protected:
    /// Enters the game, plays one round by the start button and leaves by the exit button.
    void playOnce(const UnusualPack& pack) {
        enterGame(pack.game);
        // Counted before the round, because stakes from earlier packs are still in the sandbox.
        const std::size_t stakes = server.sandbox().stakes().size();
        if (pack.game == "arvelmo") {
            pick({1, 2});
            play();
            tap(Button::EXIT);
        } else {
            server.sandbox().forceRound({.outcome = "loss"});
            tap("buttonStart");
            // The game is already idle on entry, so the start has to be seen before the wait for
            // idle means anything.
            runUntil(stateIs("gameStarted*"));
            runUntil(stateIs("gameIdle*"));
            tap("buttonExit");
        }
        runUntil(screenIs("menu"));
        EXPECT_EQ(server.sandbox().stakes().size(), stakes + 1) << "a round was staked";
        EXPECT_EQ(shownBalance(), server.balance());
    }
};

TEST_F(UnusualPacks, ThatTheLayersRulesAllowStartAndPlay) {
    std::vector<UnusualPack> packs = {
        {"quillora", "a start button hidden until idle",
         [](Json& layers) { layerNamed(layers, "buttonStart")["visible"] = "false"; }},
        {"quillora", "a clip of a frame sequence",
         [](Json& layers) {
             layers.push_back({{"id", "${movieClipLayer}"},
                               {"name", "holders"},
                               {"texture", "holder"},
                               {"loop", true},
                               {"touchable", "false"}});
         }},
    };
    // Two types for two slot buttons and four number game buttons make 12 packs, 14 with the two
    // above.
    for (const char* type : {"toggleButton", "animationButton"}) {
        for (const char* button : {"buttonStart", "buttonExit"})
            packs.push_back({"quillora", fmt::format("{} as a {}", button, type), ofType(button, type, "holder")});
        for (const std::string_view button : {Button::START, Button::EXIT, Button::QUICK_TIP, Button::ERASE}) {
            // The frames "10" to "19" follow the number picture "1".
            packs.push_back(
                {"arvelmo", fmt::format("{} as a {}", button, type), ofType(std::string(button), type, "1")});
        }
    }
    logInAsGuest();
    for (const UnusualPack& pack : packs) {
        SCOPED_TRACE(pack.game + ": " + pack.change);
        alterPack(pack.game, "config/" + pack.game + ".json",
                  [&](Json& config) { pack.alter(config["ui"]["layers"]); });
        playOnce(pack);
    }
    // Checked once at the end, over the warnings of all the packs.
    EXPECT_THAT(warnings, Not(testing::Contains(HasSubstr("cannot be used"))));
}

} // namespace
} // namespace korvane::test
