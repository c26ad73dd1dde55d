/*
 * Checks how single spins and number draws are evaluated, how much the sample games return over
 * many simulated rounds, and which rule files are refused on loading. The spin tests change the
 * fixture's rules and terms, then have it lay out a window and evaluate it; both are built anew
 * for each test. The later tests read the sample games from the sandbox's data folder, so they
 * judge those files as well as the code.
 */
#include "Visitor.hpp"
#include "sandbox/game/NumberDraw.hpp"
#include "sandbox/game/Simulation.hpp"
#include "sandbox/game/SlotMachine.hpp"

namespace korvane::sandbox {
namespace {

/// Three straight lines (top, middle, bottom) at 10 a line, on reels that show the given rows.
struct Machine : testing::Test {
    // A pay is looked up by the length of the run and multiplied by the bet per line, or for
    // scatters by the total bet: three A at 10 a line give 10 * 10 = 100.
    SlotRules rules{.symbols = {{'A', {"a", {0, 0, 0, 10, 20, 50}}},
                                {'B', {"b", {0, 0, 0, 1, 2, 5}}},
                                {WILD, {"w", {0, 0, 0, 15, 100, 200}}},
                                {SCATTER, {"s", {0, 0, 1, 2, 10, 50}}}},
                    .lines = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}},
                    .freeSpins = 8};
    SpinTerms terms{.betPerLine = 10, .lines = 3};

    // The window is the last, first and second entry of each strip, as it wraps around stop 0, so
    // the top row goes to the strip's end. Both sets of strips get the same reels, so terms.free
    // can change without changing what is shown.
    Spin show(std::string_view top, std::string_view middle = ".....", std::string_view bottom = ".....") {
        for (int reel = 0; reel < REELS; ++reel)
            rules.normalStrips[reel] = rules.freeStrips[reel] = {middle[reel], bottom[reel], '.', '.', top[reel]};
        return evaluateSpin(rules, terms, {});
    }
};

TEST_F(Machine, ALinePaysItsBestRunFromTheLeft) {
    // WWWBB has two readings, three wilds for 15 * 10 and five B for 5 * 10, and pays only the
    // better one, 150.
    const std::pair<const char*, Money> cases[] = {
        {"AAAB.", 100}, {"AABAA", 0},    {".AAAA", 0}, {"WAWAB", 200}, {"WWBBB", 50},  {"WWWBB", 150},
        {"WWWAA", 500}, {"WWWWW", 2000}, {"WWS..", 0}, {"SWS..", 30},  {"AAAM.", 200}, {"AAMAA", 0},
    };
    for (const auto& [line, win] : cases)
        EXPECT_EQ(show(line).total, win) << line;
    EXPECT_EQ(show("WAWAB").wins.at(0).rows, (Rows{0, 0, 0, 0, NOWHERE}));
}

TEST_F(Machine, OnlySelectedLinesPayButScattersPayAnywhereOnTheTotalBet) {
    terms.lines = 2;
    const Spin spin = show("S....", "BBB.S", "AAAS.");
    // Three B on the middle line pay 10. Three scatters pay 2 times the total bet of 2 * 10,
    // though one of them lies on the bottom line, whose three A pay nothing.
    EXPECT_EQ(spin.total, 10 + 2 * 20);
    EXPECT_EQ(spin.freeSpinsWon, 8);
    EXPECT_EQ(spin.wins.back().rows, (Rows{0, NOWHERE, NOWHERE, 2, 1}));
    EXPECT_EQ(show("S...S").freeSpinsWon, 0);
}

TEST_F(Machine, AWildExpandsOnlyForAWin) {
    rules.expandedWilds = true;
    const Spin spin = show("A.A..", "B.B..", ".W...");
    // The wild fills its whole reel, so the top line pays 100 for A and the middle one 10 for B.
    EXPECT_EQ(spin.total, 110);
    EXPECT_EQ(spin.expanded.value()[1], (std::array{WILD, WILD, WILD}));
    EXPECT_FALSE(show("A.B..", "B.A..", ".W...").expanded);
}

TEST_F(Machine, TheExpandingSymbolPaysEveryLineAcrossGapsAndSparesScatters) {
    terms.free = true;
    terms.expandingSymbol = 'A';
    EXPECT_EQ(show("A....", "..A..", "....A").total, 3 * 100);
    // The scatter keeps its cell when A fills the reel, so the top line has only two A and pays
    // nothing.
    EXPECT_EQ(show("A.S..", "..A..", "....A").total, 2 * 100);
    EXPECT_FALSE(show("A...A").expanded);
}

TEST_F(Machine, WildsStickInFreeSpinsOnly) {
    rules.stickyWilds = true;
    EXPECT_EQ(show(".W...").stickyCells, 0);
    terms.free = true;
    terms.stickyCells = show(".W...").stickyCells;
    // The wild kept from the spin before covers the B, which turns ABA into a run of three A.
    const Spin next = show("ABA..", "....W");
    EXPECT_EQ(next.total, 100);
    EXPECT_EQ(next.stickyCells, cellAt(1, 0) | cellAt(4, 1));
}

TEST(NumberDraw, TheLastHitIsThePowerBallAndTheFirstAwardsFreeRoundsInPaidWinsOnly) {
    const NumberRules rules{.maxWin = 1000, .powerMultiplier = 3, .freeRounds = 5, .pays = {{}, {}, {{2, 4}, {3, 50}}}};
    const struct {
        std::vector<int> numbers;
        bool free;
        Money win;
        int freeRounds;
    } cases[] = {
        {{1, 7, 8, 9}, false, 0, 0},   {{7, 8, 9, 1}, false, 0, 0},    {{7, 1, 2, 9}, false, 40, 0},
        {{7, 1, 9, 2}, false, 120, 0}, {{1, 2, 8, 9}, false, 40, 5},   {{1, 8, 9, 2}, false, 120, 5},
        {{1, 8, 9, 2}, true, 40, 0},   {{7, 1, 2, 3}, false, 1000, 0},
    };
    for (const auto& each : cases) {
        // Two hits pay 4 * 10 = 40, or 120 if the last number is one of them. Three with the last
        // among them would make 1500, which maxWin cuts to 1000.
        const Draw draw = evaluateDraw(rules, {{1, 2, 3}, 10, each.free}, each.numbers);
        EXPECT_EQ(std::pair(draw.win, draw.freeRoundsWon), std::pair(each.win, each.freeRounds))
            << Json(each.numbers) << each.free;
    }
}

void expectFairReturn(const Tally& tally, bool hasFreeRounds) {
    EXPECT_THAT(tally.returnRate(), testing::AllOf(testing::Ge(0.90), testing::Le(0.98)));
    if (hasFreeRounds) {
        EXPECT_GT(tally.awards, tally.rounds / 60) << "an award every few minutes";
    }
}

TEST(SampleGames, ReturnBetween90And98PerCent) {
    const std::filesystem::path folder = SandboxOptions().dataFolder;
    const Catalogue games = Catalogue::load(folder);
    // A game added beside the samples is held to the same.
    const auto files = std::distance(std::filesystem::directory_iterator(folder / "games"), {});
    ASSERT_EQ(std::ssize(games.slots) + std::ssize(games.numberGames), files);
    ASSERT_GE(games.slots.size(), 4);
    ASSERT_GE(games.numberGames.size(), 2);
    for (const auto& [id, rules] : games.slots) {
        SCOPED_TRACE(id);
        expectFairReturn(simulate(rules, 200'000, Dice(1)), true);
    }
    for (const auto& [id, rules] : games.numberGames) {
        SCOPED_TRACE(id);
        expectFairReturn(simulate(rules, 4, 100'000, Dice(1)), rules.freeRounds > 0);
    }
}

TEST(SampleGames, BrokenRulesAreRefusedByNameAndReason) {
    const TemporaryFolder folder;
    const std::tuple<std::string, const char*, Json, const char*> cases[] = {
        {"quillora.json", "/bet/step", 0, "bets must go in positive steps"},
        {"quillora.json", "/lines/0/4", 3, "a line leaves the window"},
        {"quillora.json", "/lines/1", Json::array({0, 0, 0, 0}),
         "a line must have one entry for each of the 5 reels: [0,0,0,0]"},
        {"quillora.json", "/strips/free/2", "ABCDZ", "a strip has the unknown symbol Z"},
        {"quillora.json", "/strips/normal/0", "", "a strip is too short"},
        {"quillora.json", "/strips/normal", Json::array({"ABCDEFG", "ABCDEFG"}),
         "the normal strips must have one entry for each"},
        {"quillora.json", "/symbols/A/pays/6", 9, "no such pay is possible"},
        {"ombrisk.json", "/drawn", 81, "there must be more drawn numbers than picks"},
        {"ombrisk.json", "/pays/10/1", 1, "the pays for 10 picks have a gap"},
    };
    for (const auto& [name, key, value, reason] : cases) {
        // The sample is read afresh for each case, so broken.json carries only that case's change
        // when it is loaded.
        Json rules = Json::parse(readFile(SandboxOptions().dataFolder / "games" / name));
        rules[Json::json_pointer(key)] = value;
        replaceFile(folder.path / "games" / "broken.json", rules.dump());
        EXPECT_THAT([&] { Catalogue::load(folder.path); }, failsWith(std::string("broken.json: ") + reason)) << key;
    }
}

} // namespace
} // namespace korvane::sandbox
