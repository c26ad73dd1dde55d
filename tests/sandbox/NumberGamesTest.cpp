/*
 * Plays the number game through a visitor of the sandbox server and checks draws, payouts,
 * refusals, resuming and free rounds. A forced `outcome` or `randoms` in the request makes the
 * results predictable. Rounds share one balance, so expected amounts build on each other within a
 * test.
 */
#include "Visitor.hpp"

#include <set>

namespace korvane::sandbox {
namespace {

/// Four picks at 100, for which `ombrisk` pays 1, 6 and 60 from two hits.
struct NumberGames : Visit {
    NumberGames() { visitor.enter("/bingogame/init", "ombrisk"); }

    // Fields in `more` replace the defaults of the same name and add new ones.
    static Json bet(Json more) {
        Json data = {{"selectedNumbers", {"40", "7", "12", "80"}}, {"totalBet", 100}};
        data.update(more);
        return data;
    }

    Json draw(const std::string& outcome) { return visitor.play("/bingogame/start", bet({{"outcome", outcome}})); }

    // Comes back the way a client does: reconnecting names the unfinished game, and that id opens
    // it.
    Json resume() {
        return visitor.enter("/bingogame/resume", visitor.reconnect(sandbox).at("resumable").at("gameId"));
    }
};

TEST_F(NumberGames, ADrawIsTwentyDistinctNumbersAndBeginsWithTheForcedOnes) {
    // The repeated 12 and the out-of-range 81 and 0 are skipped, which leaves 3, 12, 7 at the
    // front.
    Json response = visitor.play("/bingogame/start", bet({{"randoms", {3, 12, 12, 81, 0, 7}}}));
    const std::vector<int> numbers = response["bingoServerDrawResult"];
    EXPECT_THAT(std::vector(numbers.begin(), numbers.begin() + 3), testing::ElementsAre(3, 12, 7));
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()),
                testing::AllOf(testing::SizeIs(20), testing::Each(testing::AllOf(testing::Ge(1), testing::Le(80)))));
    // Hits are listed in the order drawn: 3 was not picked, so 12 comes first.
    EXPECT_EQ(response["bingoServerWonNumbers"][0], 12);
}

TEST_F(NumberGames, NamedOutcomesPayByTheTable) {
    Money expected = STARTING_BALANCE;
    for (const auto& [outcome, win] :
         {std::pair("loss", 0), {"nearMiss", 0}, {"win", 100}, {"bigWin", 6000}, {"powerBall", 300}}) {
        Json response = draw(outcome);
        // The reported credits already lack the stake but do not yet include the win, hence the
        // two steps on `expected`. The first loss gives 499,900.
        EXPECT_EQ(response["creditsObject"], Json({{"credits", expected -= 100}, {"totalWin", win}})) << outcome;
        EXPECT_EQ(balance(), expected += win);
        EXPECT_FALSE(response.contains("freeSpin"));
        EXPECT_EQ(response.value("bingoTotalWin", 0), win == 300 ? 300 : 0);
        // Only "powerBall" triples a win: 100 becomes 300, and the original amount is reported
        // beside it.
        EXPECT_EQ(response["specialWin"]["originalWin"], win == 300 ? Json(100) : Json());
    }
}

TEST_F(NumberGames, BadPicksAndBetsAreRefusedAndPushTheBalanceBack) {
    // Each refusal must push the unchanged balance exactly once.
    const Json pushedBalance = R"([{"cmd":"/credit/changed","data":{"currentBalance":500000}}])"_json;
    for (const char* change :
         {R"({"selectedNumbers":[]})", R"({"selectedNumbers":["1"]})", R"({"selectedNumbers":["1","1"]})",
          R"({"selectedNumbers":["0","1"]})", R"({"selectedNumbers":["1","81"]})",
          R"({"selectedNumbers":[1,2,3,4,5,6,7,8,9,10,11]})", R"({"totalBet":150})", R"({"totalBet":"100"})",
          R"({"totalBet":100.5})", R"({"selectedNumbers":[1,2,3,4,5,6,7,8,9,10],"totalBet":1100})"}) {
        EXPECT_EQ(visitor.resultOf("/bingogame/start", bet(Json::parse(change))), 400) << change;
        EXPECT_EQ(Json(visitor.pushes), pushedBalance) << change;
    }
    EXPECT_EQ(balance(), STARTING_BALANCE);
    // Ten picks are allowed at 1000, so the last refusal above is due to the bet of 1100 alone.
    EXPECT_EQ(
        visitor.resultOf("/bingogame/start", R"({"selectedNumbers":[1,2,3,4,5,6,7,8,9,10],"totalBet":1000})"_json),
        200);
}

TEST_F(NumberGames, AnUncollectedWinIsResumedUntilItIsCollected) {
    Json drawn = draw("bigWin");
    Json resumed = resume();
    for (const char* key : {"creditsObject", "bingoServerDrawResult", "bingoServerWonNumbers"})
        EXPECT_EQ(resumed[key], drawn[key]);
    // The picks come back as numbers in rising order, though they were sent as text in another.
    EXPECT_EQ(resumed["resumeObject"]["selectedNumbers"], Json({7, 12, 40, 80}));
    EXPECT_EQ(visitor.send("/bingogame/collect"), nullptr);
    EXPECT_FALSE(visitor.reconnect(sandbox).contains("resumable"));
    // The stake of 100 and the win of 6000 leave 5900 more.
    EXPECT_EQ(balance(), STARTING_BALANCE + 5900);
}

TEST_F(NumberGames, FreeRoundsKeepTheAwardingBetAndPayAtTheirEnd) {
    const auto freeDraw = [&](const char* outcome) {
        // The bet of 2000 must be ignored in favour of the 100 that earned the free rounds; the
        // first one pays only 200.
        return visitor.play("/bingogame/freestart", bet({{"totalBet", 2000}, {"outcome", outcome}}));
    };
    EXPECT_EQ(draw("freeSpins")["freeSpin"], R"({"freeSpinLeft":5,"freeSpinWon":5})"_json);
    Json first = freeDraw("powerBall");
    EXPECT_FALSE(first.contains("specialWin"));
    EXPECT_EQ(first["creditsObject"], R"({"credits":499900,"totalWin":200})"_json);
    EXPECT_EQ(resume()["resumeObject"]["freeSpin"], R"({"totalFreeSpinWon":5,"freeSpinLeft":4,"freeSpinWon":0})"_json);
    // The win of the first free round is not credited yet.
    EXPECT_EQ(balance(), 499'900);

    for (int round = 0; round < 3; ++round)
        freeDraw("loss");
    // This is the fifth and last round, after one "powerBall" and three losses. Forcing
    // "freeSpins" here awards no further ones.
    EXPECT_EQ(freeDraw("freeSpins")["freeSpin"], R"({"freeSpinLeft":0,"freeSpinWon":0})"_json);
    EXPECT_EQ(resume()["creditsObject"], R"({"credits":500200,"totalWin":0})"_json);
    // Only the draw that earned the free rounds took a stake.
    EXPECT_EQ(sandbox.stakes().size(), 1);
}

} // namespace
} // namespace korvane::sandbox
