#include "game/model/PayLineModel.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "support/ClientTest.hpp"

#include <cmath>
#include <functional>

namespace korvane::test {
namespace {

using game::SlotGameState;

/// The fixture fails on the warnings that a missing texture, text, pay or sound event gives.
class SampleSlotsTest : public ClientTest, public testing::WithParamInterface<std::string> {};

TEST_P(SampleSlotsTest, DrawsItsLinesWhereTheServerPaysThem) {
    enterGame(GetParam());
    const auto& lines = get<game::PayLineModel>();
    const double top = shown("reels").position().y;
    constexpr double ROW_HEIGHT = 230;

    std::vector<std::vector<int>> drawn;
    for (const game::PayLineUIVO& line : lines.uiConfig()) {
        auto& rows = drawn.emplace_back();
        // The first and the last point lie on the frame.
        for (std::size_t point = 1; point + 1 < line.lineTo.size(); ++point)
            rows.push_back(static_cast<int>(std::floor((line.lineTo[point].y - top) / ROW_HEIGHT)));
    }
    EXPECT_EQ(drawn, lines.payLinesVector);
}

// One language will do: the content does not build when a text lacks one.
TEST_P(SampleSlotsTest, HasAllThatItsPayTableAndItsFreeSpinsNeed) {
    configureLobby([](Json& config) { config["lobby"]["locale"] = "de"; });
    const auto& log = record(logger.logged);
    enterGame(GetParam());

    tap("buttonWinTable");
    for (const std::string slide : {"pays", "features", "lines", "controls"}) {
        EXPECT_NE(textOf(slide + "Heading"), "") << slide;
        tap("buttonPayTableNext");
    }
    tap("buttonPayTableBack");

    window().send(platform::KeyInput{.phase = platform::KeyPhase::Down, .code = platform::KeyCode::CONTROL});
    press({.code = 'F', .character = U'f', .control = true});
    window().send(platform::KeyInput{.phase = platform::KeyPhase::Up, .code = platform::KeyCode::CONTROL});
    tap("buttonStart");
    runUntil(shows("displayPopUp"));
    EXPECT_EQ(textOf("displayPopUp"), "Du gewinnst\n8 Freispiele!");
    runUntil(shows("freeSpinPopUp"), 10 * PATIENCE);
    runUntil(stateIs(std::string(SlotGameState::GAME_IDLE)));
    tap("buttonExit");
    runUntil(screenIs("menu"));

    std::vector<std::string> music;
    for (const core::LogLine& line : log) {
        if (line.message.starts_with("Playing Game Sound: ") && !core::contains(line.message, "lobby"))
            music.push_back(line.message.substr(line.message.rfind(' ') + 1));
    }
    EXPECT_THAT(music, testing::ElementsAre("music", "freeMusic", "music"));
}

using SamplePacks = ClientTest;

// A player cannot tell a disabled button from a live one by a slight fade, nor by a toggled face that lies over it.
TEST_F(SamplePacks, GiveEveryButtonThatTheirGamesDisableAPlainlyDisabledLook) {
    constexpr double PLAIN_FADE = 0.6;
    std::function<void(const Json&)> check = [&](const Json& layers) {
        for (const Json& layer : layers) {
            const std::string id = layer.value("id", "");
            const std::string name = layer.value("name", "");
            // The sound switches are never disabled.
            if ((id == "${buttonLayer}" || id == "${selectorLayer}") && !core::contains(name, "buttonSound")) {
                const Json disabled = layer.value("disabledState", Json::object());
                EXPECT_TRUE(!disabled.value("texture", "").empty() || disabled.value("alpha", 0.0) <= PLAIN_FADE)
                    << name << ": " << disabled.dump();
            }
            if (layer.contains("children"))
                check(layer["children"]);
        }
    };
    for (const std::string game : {"quillora", "brisqen", "yolvani", "kestamor", "arvelmo", "ombrisk"}) {
        SCOPED_TRACE(game);
        alterPack(game, "config/" + game + ".json", [&](Json& config) { check(config.at("ui").at("layers")); });
    }
}

INSTANTIATE_TEST_SUITE_P(, SampleSlotsTest, testing::Values("quillora", "brisqen", "yolvani", "kestamor"),
                         [](const auto& instance) { return instance.param; });

} // namespace
} // namespace korvane::test
