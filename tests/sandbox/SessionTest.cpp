/*
 * Follows a player's session through the requests a client sends and the lines typed on the
 * console: logging in, purchases, rewards, switches, and the closing and reopening of the casino.
 * A typical test sends a request through visitor, checks the reply, then checks the pushes that
 * came with it. Waits are tested by moving now forward, not by real time. The StateFile tests make
 * their own sandboxes on a temporary folder, and one must be destroyed before the next can take
 * over that folder.
 */
#include "Visitor.hpp"
#include "sandbox/Console.hpp"

namespace korvane::sandbox {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

struct Session : Visit {
    Json buy(const std::string& transaction, const std::string& package = "10k") {
        return visitor.send("/deposit-social", {{"socialDepositType", "inAppPurchase"},
                                                {"productId", "com.pellam.brannock.billing.coins_" + package},
                                                {"transactionId", transaction}})["data"];
    }

    Json claim(const std::string& reward) {
        return visitor.send("/deposit-social", {{"socialDepositType", reward}})["data"];
    }
};

TEST_F(Session, PasswordsAdmitTheirRolesAndNobodyElse) {
    const auto logIn = [&](const char* name, const char* password) {
        return visitor.logIn("/login", {{"username", name}, {"password", password}});
    };
    EXPECT_EQ(logIn("demo", "demo")["balance"], STARTING_BALANCE);
    for (const char* role : {"operator", "depositor"}) {
        EXPECT_EQ(logIn(role, role)["user"]["roles"], Json({{role, true}}));
        EXPECT_EQ(visitor.userToken, nullptr);
    }
    EXPECT_EQ(logIn("demo", "Demo")["success"], false);
    EXPECT_EQ(logIn("demo", "")["success"], false);
    EXPECT_EQ(logIn("nobody", "demo")["success"], false);
    // The password is right here; the device token, which was never issued, is what gets the login
    // refused.
    EXPECT_EQ(visitor.send("/login", {{"username", "demo"}, {"password", "demo"}, {"deviceToken", "x"}})["success"],
              false);
}

TEST_F(Session, AGuestFindsTheAccountOfItsDeviceAgain) {
    visitor.logIn("/login-guest", {{"deviceId", "UID-1"}});
    // The odd balance marks the first guest's account, so that finding it again can be told from
    // getting a new one with the starting balance.
    sandbox.setBalance(sandbox.lastPlayer(), 7);
    EXPECT_EQ(visitor.logIn("/login-guest", {{"deviceId", "UID-2"}})["balance"], STARTING_BALANCE);
    EXPECT_EQ(visitor.logIn("/login-guest", {{"deviceId", "UID-1"}})["balance"], 7);
}

TEST_F(Session, HelloReportsTheSwitchesAndIsFollowedByTheBalance) {
    sandbox.changeSwitch("canPlayGamble", false);
    sandbox.setBalance("demo", 1234);
    // The new connection has to learn of both changes through hello: the switch stands in the
    // reply, the balance follows as a push.
    Json hello = visitor.reconnect(sandbox);
    EXPECT_EQ(hello["systemCfg"]["switchers"], R"({"canLogin":true,"canPlayGame":true,"canPlayGamble":false})"_json);
    EXPECT_FALSE(hello.contains("resumable"));
    EXPECT_EQ(Json(visitor.pushes), R"([{"cmd":"/credit/changed","data":{"currentBalance":1234}}])"_json);
}

TEST_F(Session, ATokenIsVoidAfterLogoutAndItsHelloForcesTheClientOut) {
    EXPECT_THAT(visitor.play("/pin")["pin"].get<std::string>(), testing::MatchesRegex("[0-9]{6}"));
    EXPECT_EQ(visitor.play("/reconnect")["creditsObject"]["credits"], STARTING_BALANCE);
    // Logout has no reply, so send yields null. From here on the same token gives 401, and hello
    // adds a push that logs the client out.
    EXPECT_EQ(visitor.send("/logout", {{"userToken", visitor.userToken}}), nullptr);
    EXPECT_EQ(visitor.resultOf("/pin"), 401);
    EXPECT_EQ(visitor.resultOf("/hello"), 401);
    EXPECT_EQ(Json(visitor.pushes), R"([{"cmd":"/user/action","data":{"forceLogout":true}}])"_json);
}

// Each case sends a bad line, a blank line and a good request, and expects two replies: the blank
// line gets none, and nothing of the bad line may stay in the buffer to spoil the request after
// it.
TEST_F(Session, EveryBadLineGetsOneErrorAndTheNextRequestItsReply) {
    const std::string device = "{\"cmd\":\"/device\",\"deviceID\":\"\xc3\xbc\"}\r\n";
    for (const std::string& line :
         {std::string("{"), std::string("[]"), std::string("{}"), std::string("{\"cmd\":7}"), std::string("\xff\xfe"),
          std::string(R"({"cmd":"/nothing"})"), std::string(R"({"cmd":"/device","data":3})"), std::string(100'000, '['),
          std::string(3'000'000, ' ') + "{}"}) {
        SCOPED_TRACE(line.substr(0, 40));
        sandbox.receive(visitor.connection, line + "\r\n\r\n");
        // The request goes in byte by byte, which also splits the two-byte letter in its device
        // id, so it has to be put together before it is parsed.
        for (const char byte : device)
            sandbox.receive(visitor.connection, {&byte, 1});
        const auto replies = visitor.read();
        ASSERT_EQ(replies.size(), 2);
        EXPECT_EQ(replies[0].at("result"), 400);
        EXPECT_TRUE(replies[1].contains("deviceToken"));
    }
}

TEST_F(Session, APurchaseIsCreditedOnce) {
    EXPECT_EQ(buy("t1")["creditChanged"], R"({"amountAdded":10000,"creditAmount":510000,"totalDeposit":10000})"_json);
    const Json repeat = buy("t1");
    EXPECT_EQ(repeat["creditChanged"], R"({"amountAdded":0,"creditAmount":510000,"totalDeposit":10000})"_json);
    EXPECT_EQ(repeat["transactionId"], "t1");
    // No coins are sold as 3k, and the failed try does not use up t2: the next purchase with that
    // id adds 1,000,000 to the 510,000.
    EXPECT_FALSE(buy("t2", "3k").contains("creditChanged"));
    EXPECT_EQ(buy("t2", "1000k")["creditChanged"]["creditAmount"], 1'510'000);

    const Json numbered = visitor.send("/deposit-social", {{"socialDepositType", "inAppPurchase"},
                                                           {"productId", "com.pellam.brannock.billing.coins_10k"},
                                                           {"transactionId", 3}});
    EXPECT_EQ(numbered["result"], 400);
    EXPECT_EQ(numbered["result_description"], "transactionId must be a text");
    EXPECT_EQ(balance(), 1'510'000);
}

// The wait for a post is four hours and is not restarted by a claim made too early: one second
// short of it adds nothing, one second later 5,000 are paid. The invitation is claimed in that
// gap, so one wait does not hold up the other, and it is next due a full day after its own claim.
TEST_F(Session, EachRewardHasItsOwnWait) {
    EXPECT_EQ(claim("postToWall")["social"]["postOnWallReadyFromDate"], "2031-05-17T04:00:00Z");
    now += 4h - 1s;
    EXPECT_EQ(claim("postToWall")["creditChanged"]["amountAdded"], 0);
    EXPECT_EQ(claim("inviteFriends")["creditChanged"]["amountAdded"], 10'000);
    now += 1s;
    EXPECT_EQ(claim("postToWall")["creditChanged"]["amountAdded"], 5'000);
    EXPECT_EQ(visitor.reconnect(sandbox)["social"]["inviteFriendReadyFromDate"], "2031-05-18T03:59:59Z");
}

TEST_F(Session, ScoresAreTheBalancesOfKnownFriendsAndNeedNoLogin) {
    visitor.logIn("/login-facebook", {{"facebook_id", "77"}, {"facebok_name", "Ann"}});
    visitor.userToken = nullptr;
    // The token is gone, so this is answered without a login. An id that nobody has is left out of
    // the scores and does not fail the request.
    EXPECT_EQ(visitor.send("/scores-social", {{"ids", {"77", "1005", "stranger"}}})["data"]["social"]["scores"],
              R"({"77":{"creditAmount":500000},"1005":{"creditAmount":46250}})"_json);
}

TEST_F(Session, TypedLinesSendThePushes) {
    const Visitor bystander(sandbox);
    const std::pair<const char*, Json> cases[] = {
        {"credit -250", R"([{"cmd":"/credit/changed","data":{"currentBalance":499750}}])"_json},
        {"message Good news | Free coins",
         R"([{"cmd":"/message","data":{"title":"Good news","message":"Free coins"}}])"_json},
        {"switch canEnterStore off", R"([{"cmd":"/emergency/action","data":{"canEnterStore":false}}])"_json},
        {"disable", R"([{"cmd":"/casino/disable","data":{}}])"_json},
        {"logout", R"([{"cmd":"/user/action","data":{"forceLogout":true}}])"_json},
        {"timeout", R"([{"cmd":"/timeout/exit","data":{}}])"_json},
        {R"(push /message {"messages": []})", R"([{"cmd":"/message","data":{"messages":[]}}])"_json},
        {"credit 5 nobody", Json::array()},
        {"credit much", Json::array()},
        {"switch canFly on", Json::array()},
        {"push /message {", Json::array()},
        {"help", Json::array()},
    };
    for (const auto& [line, pushes] : cases) {
        // Every typed line is answered, but a mistyped one or a mere question pushes nothing.
        EXPECT_NE(runConsoleLine(sandbox, line), "");
        EXPECT_EQ(Json(visitor.read()), pushes) << line;
    }
    // Seven of the lines push something. The credit goes only to its player, so a connection that
    // has not logged in gets the other six.
    EXPECT_EQ(bystander.read().size(), 6) << "all but the balance";
}

// The cases build on each other, as the balance carries over: 500,000 goes down to 0, up to the
// largest amount and back to 0, with refusals between that must change nothing.
TEST_F(Session, TheConsolesCreditTakesEveryAmountThatTheProtocolCarriesButNeverMoreThanThereIs) {
    // The largest amount is 2^53 - 1, up to which a double holds every whole number exactly. The
    // longest figure among the cases does not even fit 64 bits and must be refused, not wrapped.
    const struct {
        const char* line;
        const char* answer;
        Money after;
    } cases[] = {
        {"credit -500001", "demo has only 500000", STARTING_BALANCE},
        {"credit 1.5", "whole number", STARTING_BALANCE},
        {"credit -500000", "demo has 0", 0},
        {"credit 9007199254740991", "demo has 9007199254740991", LARGEST_AMOUNT},
        {"credit 1", "would have more", LARGEST_AMOUNT},
        {"credit -9007199254740992", "up to 9007199254740991", LARGEST_AMOUNT},
        {"credit 99999999999999999999", "up to 9007199254740991", LARGEST_AMOUNT},
        {"credit -9007199254740991", "demo has 0", 0},
    };
    for (const auto& [line, answer, after] : cases) {
        const Money before = balance();
        EXPECT_THAT(runConsoleLine(sandbox, line), HasSubstr(answer)) << line;
        EXPECT_EQ(balance(), after) << line;
        const Json pushes = before == after
                                ? Json::array()
                                : Json::array({{{"cmd", "/credit/changed"}, {"data", {{"currentBalance", after}}}}});
        EXPECT_EQ(Json(visitor.read()), pushes) << line;
    }
}

TEST_F(Session, RoundsShowIdsOfTheirOwnOrOnTheConsolesWordTheGamesToken) {
    struct Case {
        const char* init;
        const char* game;
        const char* round;
        Json bet;
        const char* id;
    };
    const Case cases[] = {
        {"/slotgame/init", "yolvani", "/slotgame/spin", {{"totalBet", 100}}, "/data/tokenObject/gameToken"},
        {"/bingogame/init",
         "ombrisk",
         "/bingogame/start",
         {{"selectedNumbers", {"7", "12"}}, {"totalBet", 100}},
         "/data/gsid"},
    };
    for (const Case& game : cases) {
        visitor.enter(game.init, game.game);
        // Starts a round and picks the id out of its reply by the game's JSON pointer, since slot
        // and bingo games put it in different places.
        const auto idOfNextRound = [&] {
            Json reply = visitor.send(game.round, game.bet);
            return reply.at(Json::json_pointer(game.id));
        };
        EXPECT_NE(idOfNextRound(), idOfNextRound()) << game.game;
        EXPECT_EQ(runConsoleLine(sandbox, "roundids game"), "one id for each game");
        EXPECT_EQ(idOfNextRound(), visitor.gameToken) << game.game;
        EXPECT_EQ(idOfNextRound(), visitor.gameToken) << game.game;
        // Set back at the end, because both games run in the same sandbox and the next one starts
        // by expecting ids that differ.
        EXPECT_EQ(runConsoleLine(sandbox, "roundids round"), "one id for each round");
        EXPECT_NE(idOfNextRound(), visitor.gameToken) << game.game;
    }
    EXPECT_THAT(runConsoleLine(sandbox, "roundids many"), testing::HasSubstr("takes"));
}

const Json CLOSED = R"({"cmd":"/casino/disable","data":{}})"_json;
const Json REOPENED = R"({"cmd":"/emergency/action","data":{"canEnterStore":true}})"_json;

TEST_F(Session, EachNewConnectionHearsAtOnceWhetherTheCasinoIsClosedOrHasReopened) {
    const auto firstWords = [&] { return Json(Visitor(sandbox).read()); };
    EXPECT_EQ(firstWords(), Json::array());
    // Switching canEnterStore on says nothing while the casino has never been closed; only after a
    // closing does it count as a reopening. Switching it off counts as a closing, just like
    // disable.
    const std::pair<const char*, Json> cases[] = {
        {"switch canEnterStore on", Json::array()},
        {"switch canPlayGame off", Json::array()},
        {"disable", Json::array({CLOSED})},
        {"switch canEnterStore on", Json::array({REOPENED})},
        {"switch canEnterStore off", Json::array({CLOSED})},
        {"switch canEnterStore on", Json::array({REOPENED})},
    };
    for (const auto& [line, words] : cases) {
        runConsoleLine(sandbox, line);
        EXPECT_EQ(firstWords(), words) << line;
    }
}

TEST_F(Session, AClosedCasinoOpensNoGameAndTakesNoStakeAndSaysWhy) {
    visitor.enter("/slotgame/init", "quillora");
    sandbox.closeCasino();
    EXPECT_EQ(Json(visitor.read()), Json::array({CLOSED}));
    EXPECT_EQ(visitor.resultOf("/slotgame/spin", {{"betPerLine", 10}, {"numberOfLines", 10}}), 400);
    const Json pushedBalance = R"({"cmd":"/credit/changed","data":{"currentBalance":500000}})"_json;
    // The balance goes out before the closing notice. Entering a game takes no stake, so the
    // entries below push the notice alone.
    EXPECT_EQ(Json(visitor.pushes), Json::array({pushedBalance, CLOSED}));
    const std::pair<const char*, const char*> entries[] = {{"/slotgame/init", "quillora"},
                                                           {"/slotgame/resume", "quillora"},
                                                           {"/bingogame/init", "ombrisk"},
                                                           {"/bingogame/resume", "ombrisk"}};
    for (const auto& [command, gameId] : entries) {
        EXPECT_EQ(visitor.resultOf(command, {{"gameId", gameId}}), 400) << command;
        EXPECT_EQ(Json(visitor.pushes), Json::array({CLOSED})) << command;
    }
    EXPECT_EQ(balance(), STARTING_BALANCE);

    sandbox.changeSwitch("canEnterStore", true);
    EXPECT_EQ(Json(visitor.read()), Json::array({REOPENED}));
    visitor.enter("/bingogame/init", "ombrisk");
}

TEST(StateFile, CarriesTokensRoundsAndPurchasesOverARestartWithoutHoldingASecret) {
    const TemporaryFolder folder;
    const SandboxOptions options{.stateFile = folder.path / "new" / "state.json"};
    const Json purchase = {{"socialDepositType", "inAppPurchase"},
                           {"productId", "com.pellam.brannock.billing.coins_10k"},
                           {"transactionId", "t1"}};
    // An optional, so that the first sandbox can be destroyed at a chosen point: the second one
    // can only take the folder once the first has let go of it.
    auto first = std::make_optional<Sandbox>(options);
    Visitor visitor(*first);
    visitor.logIn("/login-guest", {{"deviceId", "UID-secret"}});
    visitor.send("/deposit-social", purchase);
    visitor.enter("/slotgame/init", "yolvani");
    visitor.play("/slotgame/spin", {{"totalBet", 200}, {"outcome", "freeSpins"}});
    visitor.play("/slotgame/freespin", {{"outcome", "stickyWild"}});
    const Json before = visitor.enter("/slotgame/resume", "yolvani");

    first.reset();
    Sandbox second(options);
    EXPECT_EQ(visitor.reconnect(second)["resumable"]["gameId"], "yolvani");
    EXPECT_EQ(visitor.enter("/slotgame/resume", "yolvani")["resumeObject"], before["resumeObject"]);
    // 500,000 + 10,000 - 200 = 509,800: the repeated purchase adds nothing, and the wins of the
    // open round are not in the balance yet.
    EXPECT_EQ(visitor.send("/deposit-social", purchase)["data"]["creditChanged"]["creditAmount"], 509'800);
    for (const Json& secret : {visitor.userToken, visitor.deviceToken, Json("UID-secret")})
        EXPECT_THAT(readFile(options.stateFile), Not(HasSubstr(secret.get<std::string>())));
}

TEST(StateFile, KeepsTheSwitchesAndAClosedCasinoAndTakesAnEarlierFileWithoutThemForAllOn) {
    const TemporaryFolder folder;
    const SandboxOptions options{.stateFile = folder.path / "state.json"};
    // Starts a sandbox on the saved file, checks what a new connection hears, and returns the
    // switches from hello. The sandbox ends with the call, which frees the file for the next one.
    const auto switchesAfterRestart = [&](const Json& firstWords) {
        Sandbox restarted(options);
        Visitor visitor(restarted);
        EXPECT_EQ(Json(visitor.read()), firstWords);
        visitor.logIn();
        return visitor.send("/hello")["data"]["systemCfg"]["switchers"];
    };
    {
        Sandbox first(options);
        first.changeSwitch("canPlayGamble", false);
        first.closeCasino();
    }
    EXPECT_EQ(switchesAfterRestart(Json::array({CLOSED})),
              R"({"canLogin":true,"canPlayGame":true,"canPlayGamble":false})"_json);
    // The temporary is destroyed at the end of this statement, so the change is saved and the
    // folder free before the next sandbox starts.
    Sandbox(options).changeSwitch("canEnterStore", true);
    switchesAfterRestart(Json::array({REOPENED}));

    // A file without these two members must load with the switches on and nothing to announce.
    Json earlier = Json::parse(readFile(options.stateFile));
    earlier.erase("switches");
    earlier.erase("casinoReopened");
    replaceFile(options.stateFile, earlier.dump());
    EXPECT_EQ(switchesAfterRestart(Json::array()), R"({"canLogin":true,"canPlayGame":true,"canPlayGamble":true})"_json);
}

TEST(StateFile, IsHeldByOneSandboxAtATimeSoThatASecondOneLosesNothingOfTheFirsts) {
    const TemporaryFolder folder;
    const SandboxOptions options{.stateFile = folder.path / "state.json"};
    const auto buy = [](Visitor& visitor, const std::string& transaction) {
        visitor.send("/deposit-social", {{"socialDepositType", "inAppPurchase"},
                                         {"productId", "com.pellam.brannock.billing.coins_10k"},
                                         {"transactionId", transaction}});
    };
    {
        Sandbox first(options);
        Visitor visitor(first);
        visitor.logIn();
        buy(visitor, "t1");
        // The hold is on the folder, not on the one file: another name in the same folder is
        // refused too, while a folder of its own is free.
        for (const char* name : {"state.json", "other.json"}) {
            EXPECT_THAT([&] { Sandbox({.stateFile = folder.path / name}); },
                        testing::ThrowsMessage<FolderInUse>(HasSubstr(folder.path.string())))
                << name;
        }
        const Sandbox elsewhere({.stateFile = folder.path / "elsewhere" / "state.json"});
        // Bought after the refused starts, so the final balance shows that they did not disturb
        // the first sandbox's file.
        buy(visitor, "t2");
    }
    const Sandbox after(options);
    EXPECT_TRUE(after.credited("t1") && after.credited("t2"));
    EXPECT_EQ(after.balance("demo"), STARTING_BALANCE + 20'000);
}

TEST(StateFile, ABrokenOneIsNamedAndLeftAlone) {
    const TemporaryFolder folder;
    const auto file = folder.path / "state.json";
    replaceFile(file, "{\"accounts\":");
    // Loading has to fail and leave the bytes as they were, so that whatever the file still holds
    // is not lost.
    EXPECT_THAT([&] { Sandbox({.stateFile = file}); }, failsWith("state.json"));
    EXPECT_EQ(readFile(file), "{\"accounts\":");
}

} // namespace
} // namespace korvane::sandbox
