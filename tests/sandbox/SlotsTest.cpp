/*
 * Plays the slot games as a client and checks the replies against what that client can work out
 * from the init reply: strips, lines and pays. The fixture keeps the data of the last init in
 * game, which stake, spin and the checks read, so enter has to come before them. An outcome sent
 * with a request or queued in the sandbox decides how a round goes. The later tests follow the
 * money: a stake leaves the balance at the spin, wins of free spins wait until the round ends, and
 * the gamble takes a win back out while it runs.
 */
#include "Visitor.hpp"

namespace korvane::sandbox {
namespace {

// The colours are sent as these numbers. In the gamble tests cards 0 and 1 win for BLACK, card 2
// loses for it and card 3 wins for RED.
constexpr int RED = 4;
constexpr int BLACK = 5;

struct Slots : Visit {
    Json game;

    void enter(const std::string& gameId) { game = visitor.enter("/slotgame/init", gameId)["game"]; }

    Money stake() const { return 10 * std::ssize(game["payLines"]); }

    // Sends the bet both per line and as a total, because the games differ in what they ask for:
    // quillora refuses a totalBet alone, yolvani is played with just that. An empty outcome leaves
    // the result to the sandbox's queue or to chance.
    Json spin(const std::string& outcome) {
        return visitor.play("/slotgame/spin", {{"betPerLine", 10},
                                               {"numberOfLines", game["payLines"].size()},
                                               {"totalBet", stake()},
                                               {"outcome", outcome}});
    }

    Json freeSpin(const std::string& outcome) { return visitor.play("/slotgame/freespin", {{"outcome", outcome}}); }

    Json choose(int colour, int card) {
        return visitor.play("/slotgame/bonus/select", {{"selected", colour}, {"randoms", {card}}});
    }

    // Reconnects first, as hello names the game to resume. With nothing to resume, at throws and
    // the test fails. The game member is left as it was, so it may describe another game than the
    // one resumed.
    Json resume() { return visitor.enter("/slotgame/resume", visitor.reconnect(sandbox).at("resumable").at("gameId")); }

    static Money winOf(const Json& response) { return response.at("creditsObject").at("totalWin"); }

    /// Goes by what a client can see: the strips and pays of the init reply. Returns the sum of the wins.
    Money checkAgainstTheScreen(Json& response, const char* strips) {
        Json shown = response.value("specialSymbols", response.value("expandedSpecialSymbol", response["symbols"]));
        for (int reel = 0; reel < 5; ++reel) {
            const Json& strip = game["reelStrips"][strips][reel];
            // The strip's length is added so that the rows above stop 0 wrap around: on a strip of
            // 40, offset -2 gives (0 + 40 - 2) % 40 = 38.
            const std::size_t stop = response["randoms"][reel].get<std::size_t>() + strip.size();
            const auto at = [&](int offset) { return strip[(stop + offset) % strip.size()]; };
            EXPECT_EQ(response["symbols"][reel],
                      Json({{"above", {at(-2)}}, {"main", {at(-1), at(0), at(1)}}, {"below", {at(2)}}}));
            for (int row = 0; row < 3; ++row) {
                // A missing member reads as null here and does not equal W, so games without
                // sticky wilds pass. Reading it also adds it to response, which is why response is
                // not const.
                if (response["freeSpin"]["stickyWildPositions"][reel][row] == "W")
                    shown[reel]["main"][row] = "W";
            }
        }
        Money sum = 0;
        for (const Json& win : response["payLinesObject"]) {
            // A doubler adds as much as all the wins before it, so the order of the list matters:
            // wins of 100 and 50 are followed by 150 and make 300.
            EXPECT_EQ(win["win"], win["type"] == "doublerWin" ? sum : payFor(win, shown)) << win;
            sum += win["win"].get<Money>();
        }
        return sum;
    }

    // Works out a win from the pay table. It counts the cells of the win that show its symbol; on
    // a line a wild counts too, but not in a scatter win, whose line is negative. A pay of 2 is
    // worth 20 on a line and 200 for scatters at a stake of 100. If no pay fits the count the
    // result is 0, which fails the comparison with a win that is not 0.
    Money payFor(const Json& win, const Json& shown) const {
        const int line = win["line"];
        int count = 0;
        for (int reel = 0; reel < 5; ++reel) {
            if (const int row = win["positions"][reel]; row >= 0) {
                const Json& symbol = shown[reel]["main"][row];
                count += symbol == win["symbol"] || (line >= 0 && symbol == "W");
                EXPECT_TRUE(line < 0 || game["payLines"][line][reel] == row);
            }
        }
        for (const Json& symbol : game["symbols"]) {
            for (const Json& pay : symbol["pays"]) {
                if (symbol["name"] == win["symbol"] && pay["amount"] == count)
                    return pay["pay"].get<Money>() * (symbol["type"] == "scatter" ? stake() : 10);
            }
        }
        return 0;
    }
};

TEST_F(Slots, EveryReplyAgreesWithItsStripsItsPayTableAndTheLedger) {
    const std::tuple<const char*, const char*, const char*, const char*> features[] = {
        {"quillora", "doubler", "bigWin", "doublerWin"},
        {"brisqen", "bigWin", "expanded", "freeSpinInsideWin-expandedSpecialSymbol"},
        {"yolvani", "nearMiss", "stickyWild", "scatterWin"},
        {"kestamor", "expanded", "expanded", "specialSymbols"}};
    Money expected = STARTING_BALANCE;
    for (const auto& [gameId, paidFeature, freeFeature, mark] : features) {
        SCOPED_TRACE(gameId);
        enter(gameId);
        std::string seen;
        for (int round = 0; round < 30; ++round) {
            Json response = spin(round == 0 ? paidFeature : round == 1 ? "freeSpins" : "");
            expected -= stake();
            // Taken before the check, which adds null members to response.
            seen += response.dump();
            Money win = checkAgainstTheScreen(response, "normal");
            // The second round is forced into free spins, so this loop runs at least once for each
            // game. A reply without free spins has null here, and null > 0 is false.
            for (int played = 0; response["freeSpin"]["freeSpinLeft"] > 0; ++played) {
                ASSERT_EQ(balance(), expected);
                response = freeSpin(played == 0 ? freeFeature : "");
                seen += response.dump();
                win += checkAgainstTheScreen(response, "free");
            }
            // The last reply shows the credits still without the win, while the account has it
            // already.
            ASSERT_EQ(response["creditsObject"], Json({{"credits", expected}, {"totalWin", win}}));
            ASSERT_EQ(balance(), expected += win);
        }
        EXPECT_THAT(seen, testing::AllOf(testing::HasSubstr(mark), testing::HasSubstr("freeSpinsWin")));
    }
    EXPECT_EQ(sandbox.stakes().size(), 4 * 30);
}

TEST_F(Slots, TheSameSeedPlaysTheSame) {
    const auto stopsWith = [](std::uint64_t seed) {
        Sandbox seeded({.seed = seed});
        Visitor player(seeded);
        player.logIn();
        player.enter("/slotgame/init", "yolvani");
        return player.play("/slotgame/spin", {{"totalBet", 100}})["randoms"];
    };
    EXPECT_EQ(stopsWith(7), stopsWith(7));
    EXPECT_NE(stopsWith(7), stopsWith(8));
}

TEST_F(Slots, StopsCanBeForcedAsTextsOrFromAQueue) {
    enter("yolvani");
    // The stops sent with a spin go before the queued ones, which stay queued for the next spin.
    // Stops wrap around the strip of 40: 40 becomes 0 and -1 becomes 39.
    sandbox.forceRound({.randoms = {5, 4, 3, 2, 1}});
    EXPECT_EQ(visitor.play("/slotgame/spin", {{"totalBet", 100}, {"randoms", {"7", "40", "-1", 2, "3"}}})["randoms"],
              Json({7, 0, 39, 2, 3}));
    EXPECT_EQ(spin("")["randoms"], Json({5, 4, 3, 2, 1}));
}

TEST_F(Slots, ABadStakeIsRefusedCostsNothingAndPushesTheBalanceBack) {
    sandbox.setBalance("demo", 1000);
    // The refusals are told apart by their reasons: 210 on one line is affordable but over the
    // limit, while 110 on ten lines is within the limits but costs 1100 of 1000. Even 10.0 is
    // refused, as the type of the JSON number decides and not its value.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"quillora", R"({"betPerLine":0,"numberOfLines":1})", "limits"},
        {"quillora", R"({"betPerLine":15,"numberOfLines":1})", "limits"},
        {"quillora", R"({"betPerLine":210,"numberOfLines":1})", "limits"},
        {"quillora", R"({"betPerLine":10.5,"numberOfLines":1})", "betPerLine must be a whole number"},
        {"quillora", R"({"betPerLine":10.0,"numberOfLines":1})", "betPerLine must be a whole number"},
        {"quillora", R"({"betPerLine":"10","numberOfLines":1})", "betPerLine must be a whole number, not a text"},
        {"quillora", R"({"betPerLine":10,"numberOfLines":"1"})", "numberOfLines must be a whole number, not a text"},
        {"quillora", R"({"betPerLine":10,"numberOfLines":-1})", "limits"},
        {"quillora", R"({"betPerLine":10,"numberOfLines":11})", "limits"},
        {"quillora", R"({"betPerLine":110,"numberOfLines":10})", "balance"},
        {"quillora", R"({"betPerLine":10,"numberOfLines":1,"randoms":["x"]})", "randoms"},
        {"quillora", R"({"totalBet":100})", "betPerLine is missing"},
        {"yolvani", R"({"totalBet":101})", "limits"},
        {"yolvani", R"({"totalBet":"100"})", "totalBet must be a whole number, not a text"},
        {"yolvani", R"({"totalBet":1e30})", "totalBet must be a whole number"},
    };
    const Json pushedBalance = R"([{"cmd":"/credit/changed","data":{"currentBalance":1000}}])"_json;
    for (const auto& [gameId, bet, reason] : cases) {
        enter(gameId);
        const Json reply = visitor.send("/slotgame/spin", Json::parse(bet));
        EXPECT_EQ(reply["result"], 400) << bet;
        EXPECT_THAT(reply["result_description"].get<std::string>(), testing::HasSubstr(reason)) << bet;
        EXPECT_EQ(Json(visitor.pushes), pushedBalance) << bet;
    }
    EXPECT_EQ(visitor.resultOf("/slotgame/freespin"), 400);
    EXPECT_EQ(balance(), 1000);
    visitor.play("/slotgame/spin", {{"totalBet", 1000}, {"outcome", "loss"}});
    EXPECT_EQ(balance(), 0);
}

TEST_F(Slots, APaidRoundRefusedWhileGamesAreOffOrThePlayerIsShortPushesTheBalanceBack) {
    const std::vector<std::pair<const char*, std::function<void(bool)>>> refusals = {
        {"games off", [&](bool off) { sandbox.switches().canPlayGame = !off; }},
        {"this game off", [&](bool off) { sandbox.setGameEnabled("quillora", !off); }},
        {"too little", [&](bool off) { sandbox.setBalance("demo", off ? 50 : 1000); }},
    };
    for (const auto& [name, turn] : refusals) {
        SCOPED_TRACE(name);
        sandbox.setBalance("demo", 1000);
        // Entered before the games are turned off or the balance is cut, so that it is the spin
        // that gets refused. Afterwards the same game goes on, so the refusal has not closed it.
        enter("quillora");
        turn(true);
        const Money before = balance();
        EXPECT_EQ(visitor.send("/slotgame/spin", {{"betPerLine", 10}, {"numberOfLines", 10}})["result"], 400);
        EXPECT_EQ(balance(), before);
        ASSERT_EQ(visitor.pushes.size(), 1U);
        EXPECT_EQ(visitor.pushes[0]["data"]["currentBalance"], before);
        turn(false);
        EXPECT_EQ(visitor.play("/slotgame/spin", {{"betPerLine", 10}, {"numberOfLines", 10}, {"outcome", "loss"}})
                      .at("creditsObject")
                      .at("credits"),
                  balance());
    }
}

TEST_F(Slots, AFreeSpinOrAGambleMoveThatCrossesTheGamesOffPushAlsoPushesTheBalance) {
    // A round already paid for may be played on while games are off. Both moves turn them off
    // halfway, so the loop turns them on again before the next game.
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"brisqen",
         [&] {
             sandbox.forceRound({.outcome = "freeSpins"});
             spin("");
             sandbox.switches().canPlayGame = false;
             visitor.play("/slotgame/freespin", {{"outcome", "lineWin"}});
         }},
        {"quillora",
         [&] {
             spin("lineWin");
             visitor.play("/slotgame/bonus/init");
             sandbox.switches().canPlayGame = false;
             visitor.play("/slotgame/bonus/collect");
         }},
    };
    for (const auto& [gameId, move] : moves) {
        SCOPED_TRACE(gameId);
        sandbox.switches().canPlayGame = true;
        enter(gameId);
        move();
        ASSERT_EQ(visitor.pushes.size(), 1U);
        EXPECT_EQ(visitor.pushes[0]["data"]["currentBalance"], balance());
    }
}

TEST_F(Slots, AGameEndsWithItsConnectionOrAnEntryElsewhere) {
    const auto expectNoGame = [&] {
        EXPECT_EQ(visitor.send("/slotgame/spin", {{"totalBet", 100}}), R"({"cmd":"/slotgame/spin","result":404,
            "result_description":"bad request, no game session found"})"_json);
        EXPECT_EQ(visitor.pushes.at(0)["data"]["currentBalance"], STARTING_BALANCE);
    };
    enter("yolvani");
    EXPECT_FALSE(visitor.reconnect(sandbox).contains("resumable"));
    expectNoGame();

    enter("yolvani");
    Visitor other(sandbox);
    other.logIn();
    other.enter("/slotgame/init", "yolvani");
    expectNoGame();

    visitor.enter("/bingogame/init", "arvelmo");
    expectNoGame();
}

TEST_F(Slots, WithNoGameOpenOnlyARequestThatHasAReplyIsAnsweredAndTheBalanceFollows) {
    enter("quillora");
    visitor.reconnect(sandbox);
    // A null stands for a request that gets no reply at all; the balance is pushed either way.
    const std::pair<const char*, Json> cases[] = {
        {"/slotgame/exit", nullptr},      {"/bingogame/exit", nullptr},     {"/bingogame/collect", nullptr},
        {"/slotgame/bonus/timeout", 404}, {"/slotgame/bonus/collect", 404},
    };
    const Json pushedBalance = R"([{"cmd":"/credit/changed","data":{"currentBalance":500000}}])"_json;
    for (const auto& [command, result] : cases) {
        const Json reply = visitor.send(command);
        EXPECT_EQ(reply.is_null() ? Json() : reply["result"], result) << command;
        EXPECT_EQ(Json(visitor.pushes), pushedBalance) << command;
    }
    visitor.userToken = "void";
    EXPECT_EQ(visitor.send("/slotgame/exit"), nullptr);
    EXPECT_EQ(visitor.pushes, std::vector<Json>());
}

TEST_F(Slots, FreeSpinsRetriggerSurviveAnExitAndAreSettledWhenNoneAreLeft) {
    enter("brisqen");
    sandbox.forceRound({.outcome = "freeSpins", .extraScatter = "C"});
    spin("");
    Json last = freeSpin("freeSpins");
    // 8 spins - 1 played + 8 won again = 15 left; the total won, shown on resuming, is 16.
    EXPECT_EQ(last["freeSpin"], R"({"freeSpinLeft":15,"freeSpinWon":8,"extraScatter":"C"})"_json);
    EXPECT_EQ(visitor.resultOf("/slotgame/spin", {{"betPerLine", 10}, {"numberOfLines", 1}}), 400);
    EXPECT_EQ(visitor.resultOf("/slotgame/bonus/init"), 400);
    visitor.send("/slotgame/exit");
    enter("quillora");

    Json resumed = resume();
    EXPECT_EQ(resumed["creditsObject"]["credits"], STARTING_BALANCE - 100);
    EXPECT_EQ(resumed["resumeObject"]["extraScatter"], "C");
    EXPECT_EQ(resumed["resumeObject"]["freeSpin"],
              Json({{"totalFreeSpinWon", 16}, {"freeSpinLeft", 15}, {"totalWin", winOf(last)}}));

    for (int left = 15; left > 0; --left)
        freeSpin("loss");
    // With none left the game can still be resumed, but there is no round to take up, and the win
    // is in the credits.
    resumed = resume();
    EXPECT_FALSE(resumed.contains("resumeObject"));
    EXPECT_EQ(resumed["creditsObject"]["credits"], STARTING_BALANCE - 100 + winOf(last));
}

TEST_F(Slots, TheGambleDoublesHalvesResumesAndCollects) {
    enter("quillora");
    const Money win = winOf(spin("lineWin"));
    const Money credits = STARTING_BALANCE - stake();
    EXPECT_EQ(resume()["resumeObject"]["bonus"]["bonusState"], "INIT");
    EXPECT_EQ(balance(), credits + win);

    // The win was already on the balance; opening the gamble takes it back out, so that it is at
    // risk.
    EXPECT_EQ(visitor.play("/slotgame/bonus/init")["creditsObject"]["credits"], credits);
    EXPECT_EQ(balance(), credits);
    EXPECT_EQ(winOf(choose(RED, 3)), 2 * win);
    EXPECT_EQ(winOf(choose(BLACK, 1)), 4 * win);
    // Half of 4 * win is paid out and the other half stays in play. No card is drawn, so the reply
    // has no random.
    Json half = visitor.play("/slotgame/bonus/half");
    EXPECT_EQ(half["creditsObject"], Json({{"credits", credits + 2 * win}, {"totalWin", 2 * win}}));
    EXPECT_FALSE(half["bonus"].contains("random"));

    EXPECT_EQ(resume()["resumeObject"]["bonus"],
              Json({{"bonusState", "SELECTING"}, {"baseWin", 2 * win}, {"totalWin", 2 * win}, {"history", {1, 3}}}));
    EXPECT_EQ(visitor.play("/slotgame/bonus/init")["bonus"]["baseWin"], 2 * win);
    EXPECT_EQ(visitor.play("/slotgame/bonus/collect"),
              Json({{"bonus", {{"collect", 2 * win}}}, {"creditsObject", {{"credits", credits + 4 * win}}}}));
    EXPECT_EQ(visitor.resultOf("/slotgame/bonus/collect"), 400);
}

TEST_F(Slots, TheGambleEndsWithAWrongColourOrTheFifthCard) {
    enter("quillora");
    spin("lineWin");
    visitor.play("/slotgame/bonus/init");
    // A selection that is no colour is refused without ending the gamble: the next choice still
    // counts.
    EXPECT_EQ(visitor.resultOf("/slotgame/bonus/select", {{"selected", 3}}), 400);
    EXPECT_EQ(choose(BLACK, 2)["availableActions"], Json::array({"BONUS_EXIT"}));
    EXPECT_EQ(balance(), STARTING_BALANCE - stake());

    const Money win = winOf(spin("lineWin"));
    visitor.play("/slotgame/bonus/init");
    // Four right guesses make 16 * win and leave the choice to go on. The fifth move names no
    // card, so the forced one decides; it closes the gamble and pays 32 * win without a collect.
    for (int card = 0; card < 4; ++card)
        EXPECT_GT(choose(BLACK, 0)["availableActions"].size(), 1);
    sandbox.forceCard({.outcome = "win"});
    Json closing = visitor.play("/slotgame/bonus/select", {{"selected", RED}});
    EXPECT_EQ(closing["availableActions"], Json::array({"BONUS_WON"}));
    EXPECT_EQ(closing["creditsObject"]["credits"], STARTING_BALANCE - 2 * stake() + 32 * win);
}

TEST_F(Slots, AnOpenWinIsPaidOnceHoweverThePlayerMovesOn) {
    const std::function<void()> ways[] = {
        [&] { visitor.play("/slotgame/bonus/timeout"); },
        [&] { visitor.send("/slotgame/exit"); },
        [&] { enter("quillora"); },
        [&] { visitor.enter("/bingogame/init", "arvelmo"); },
        [&] {
            visitor.play("/slotgame/bonus/init");
            visitor.send("/slotgame/exit");
            EXPECT_EQ(visitor.pushes.at(0)["data"]["currentBalance"], balance());
        },
        [&] {
            visitor.play("/slotgame/bonus/init");
            visitor.enter("/bingogame/init", "arvelmo");
            EXPECT_EQ(visitor.pushes.at(0)["data"]["currentBalance"], balance());
        },
        [&] {
            visitor.play("/slotgame/bonus/init");
            enter("quillora");
            EXPECT_EQ(visitor.pushes.at(0)["data"]["currentBalance"], balance());
        },
    };
    for (const auto& moveOn : ways) {
        enter("quillora");
        spin("lineWin");
        // The win is on the balance from the spin on. The ways that open the gamble take it out
        // first, so moving on has to put it back, once and no more.
        const Money withWin = balance();
        moveOn();
        EXPECT_EQ(balance(), withWin);
        EXPECT_FALSE(visitor.reconnect(sandbox).contains("resumable"));
    }
}

} // namespace
} // namespace korvane::sandbox
