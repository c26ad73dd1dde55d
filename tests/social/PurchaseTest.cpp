#include "core/CommandMap.hpp"
#include "engine/controls/Button.hpp"
#include "game/command/Teardown.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "lobby/Config.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "net/service/Request.hpp"
#include "social/SocialTest.hpp"
#include "social/model/InAppPurchaseProductsModel.hpp"
#include "social/service/InAppBillingService.hpp"
#include "social/service/SocialService.hpp"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using SlotState = game::SlotGameState;
using State = platform::TransactionState;
using Step = platform::StandInBilling::Operation;
using Fate = platform::StandInBilling::Fate;

constexpr const char* SMALL = "com.pellam.brannock.billing.coins_10k";
constexpr const char* LARGE = "com.pellam.brannock.billing.coins_450k";
constexpr core::Money SMALL_CREDITS = 10'000;
constexpr core::Money LARGE_CREDITS = 450'000;

struct Purchases : SocialTest {
    void openStore() {
        logInAsGuest();
        raise<lobby::BuyCreditClicked>();
    }

    void order(const char* product) { get<lobby::InAppPurchaseRequested>().dispatch({.id = product}); }

    void buy(const char* product) {
        order(product);
        settle();
    }

    void expectSettled(core::Money credited) {
        run(COUNT_SECONDS);
        EXPECT_EQ(server.balance(), START_BALANCE + credited);
        EXPECT_EQ(shownBalance(), server.balance());
        EXPECT_THAT(billing().holdings(), IsEmpty());
    }

    /// The store, set up quietly, finishes what is credited, and consumes it once the player opens it.
    void expectCreditedBeforeTheStoreOpens(core::Money credited) {
        run(COUNT_SECONDS);
        EXPECT_EQ(server.balance(), START_BALANCE + credited);
        EXPECT_FALSE(find("popUpShopCredits"));
        for (const auto& holding : billing().holdings())
            EXPECT_TRUE(holding.finished) << holding.purchase.transactionId;
        raise<lobby::BuyCreditClicked>();
        expectSettled(credited);
    }

    bool stillWithTheStore() {
        const auto& held = billing().holdings();
        return held.size() == 1 && held[0].owned && !held[0].finished;
    }
};

TEST_F(Purchases, AGuestBuysAPackageAndCanBuyItAgain) {
    logInAsGuest();
    run(1);
    for (int showing = 0; showing < 2; ++showing) {
        click("buttonBuyCredit");
        click("popUpShopCredits/buttonClosePopUp");
    }
    for (int purchase = 1; purchase <= 2; ++purchase) {
        click("buttonBuyCredit");
        EXPECT_EQ(shown<engine::Button>(SMALL).text(), "EUR 0.99");
        click(SMALL);
        EXPECT_FALSE(find("popUpShopCredits"));
        expectSettled(purchase * SMALL_CREDITS);
    }

    ASSERT_EQ(deposits().size(), 2u);
    const Json sent = deposits()[0]["data"];
    EXPECT_THAT(sent["transactionTimestamp"].dump(), testing::MatchesRegex("[0-9]{13}"));
    EXPECT_THAT(log, HasSubstr(sent["transactionId"].get<std::string>()));
    for (const char* secret : {"transactionReceipt", "originalMessage", "signature"})
        EXPECT_THAT(log, Not(HasSubstr(sent.at(secret).get<std::string>())));
}

TEST_F(Purchases, TheBoxFollowsThePricesOfTheProductsThatFirstLoaded) {
    launch();
    const auto all = billing().products;
    billing().products.resize(1);
    openStore();
    click("popUpShopCredits/buttonClosePopUp");
    billing().products = all;
    billing().products[0].price = "1,10";
    raise<lobby::BuyCreditClicked>();

    EXPECT_EQ(shown<engine::Button>(SMALL).text(), "EUR 1,10");
    click(LARGE);
    EXPECT_THAT(deposits(), IsEmpty());
}

TEST_F(Purchases, PasswordPlayersCannotBuyAndAFailedSetUpIsTriedAgain) {
    logIn();
    const auto& asked = record(billing().asked);
    raise<lobby::BuyCreditClicked>();
    EXPECT_THAT(asked, IsEmpty());
    raise<lobby::LogoutRequested>();

    // The login sets the store up quietly, and the tap tries again.
    billing().failures[Step::SetUp] = {"3", "unavailable"};
    openStore();
    EXPECT_FALSE(find("popUpShopCredits"));
    billing().failures.clear();
    raise<lobby::BuyCreditClicked>();
    EXPECT_TRUE(find("popUpShopCredits"));
    EXPECT_THAT(asked, ElementsAre(Step::SetUp, Step::SetUp, Step::SetUp, Step::Query));
    EXPECT_THAT(log, HasSubstr("coins_1000k,android.test.purchased,"));
}

enum class Break { Connection, Network, Logout, Kill };

struct BrokenPurchase : Purchases, testing::WithParamInterface<Break> {
    void breakOffAndReturn() {
        switch (GetParam()) {
        case Break::Connection:
            server.dropConnection();
            reconnect();
            break;
        case Break::Network:
            server.setOnline(false);
            settle();
            server.setOnline(true);
            reconnect();
            break;
        case Break::Logout:
            raise<lobby::LogoutRequested>();
            logInAsGuest();
            break;
        case Break::Kill:
            quit();
            openStore();
            break;
        }
    }
};

TEST_P(BrokenPurchase, IsCreditedOnceInWhicheverFrameTheBreakComes) {
    openStore();
    bool wasOver = false;
    for (int frames = 0; !wasOver; ++frames) {
        SCOPED_TRACE(frames);
        ASSERT_LT(frames, 20);
        server.requests.clear();
        order(SMALL);
        run(frames * FRAME);
        wasOver = billing().holdings().empty();
        const bool wasConfirmed = wasOver || billing().holdings()[0].finished;

        breakOffAndReturn();
        // What was finished but not consumed comes to light at the next pass.
        get<social::InAppBillingService>().getPurchases();
        expectSettled((frames + 1) * SMALL_CREDITS);
        EXPECT_LE(deposits().size(), wasConfirmed ? 1u : 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(By, BrokenPurchase,
                         testing::Values(Break::Connection, Break::Network, Break::Logout, Break::Kill));

/// The store takes its time, and the player has gone into a game when it reports the purchase.
struct PurchaseInAGame : Purchases {
    void orderSlowly() {
        openStore();
        click("popUpShopCredits/buttonClosePopUp");
        billing().answers.hold();
        order(SMALL);
    }

    void confirm() {
        billing().answers.release();
        runUntil([this] { return billing().holdings().empty(); });
    }

    void expectTheCreditInTheMenu() {
        runUntil(screenIs("menu"));
        run(COUNT_SECONDS);
        EXPECT_GT(server.balance(), START_BALANCE + SMALL_CREDITS / 2);
        EXPECT_EQ(shownBalance(), server.balance());
    }
};

TEST_F(PurchaseInAGame, ShowsInANumberGameAtRest) {
    orderSlowly();
    enterGame("arvelmo");
    confirm();
    EXPECT_EQ(shownBalance(), server.balance());
    get<core::CommandMap>().execute<game::DestroyGameCommand>(game::DestroyGameVO());
    expectTheCreditInTheMenu();
}

TEST_F(PurchaseInAGame, ShowsWhenTheRoundUnderWayIsOver) {
    orderSlowly();
    enterGame("quillora");
    server.sandbox().forceRound({.outcome = "lineWin"});
    tap("buttonStart");
    runUntil(stateIs(std::string(SlotState::STOP_AVAILABLE)));
    confirm();
    runUntil(stateIs(std::string(SlotState::GAME_IDLE)));
    settle();
    EXPECT_EQ(shownBalance(), server.balance());
    click("buttonExit");
    expectTheCreditInTheMenu();
}

TEST_F(PurchaseInAGame, ReachesTheMenuWhenTheRoundIsCutShort) {
    orderSlowly();
    enterGame("quillora");
    tap("buttonStart");
    runUntil(stateIs(std::string(SlotState::STOP_AVAILABLE)));
    confirm();
    server.push("/emergency/action", {{"canPlayGame", false}});
    expectTheCreditInTheMenu();
}

TEST_F(Purchases, OneReportedWithoutAConnectionFollowsTheHelloAndLeavesTheResumeOfferUp) {
    openStore();
    server.stop();
    settle();
    buy(SMALL);
    EXPECT_TRUE(stillWithTheStore());

    server.alterNextReply("/hello", [](Json& reply) { reply["data"]["resumable"] = {{"gameId", "quillora"}}; });
    server.requests.clear();
    server.start();
    reconnect();
    expectSettled(SMALL_CREDITS);
    EXPECT_THAT(server.commands(), ElementsAre("/hello", "/deposit-social"));
    EXPECT_TRUE(find("notificationMessage"));
}

TEST_F(Purchases, OneWithoutAReplyIsSentOncePerConnection) {
    openStore();
    server.alterNextReply("/deposit-social", [](Json& reply) { reply = nullptr; });
    buy(SMALL);
    billing().purchasesUpdated.dispatch({.purchases = billing().unfinishedPurchases()});
    buy(SMALL);
    server.push("/emergency/action", {{"canPlayGame", true}});
    reconnect();
    run(15);
    EXPECT_EQ(deposits().size(), 1u);
    EXPECT_TRUE(stillWithTheStore());

    // By now its reply is overdue, which ends the connection; the next one sends the purchase again.
    expectWarning("No reply to /deposit-social came within");
    reconnect();
    expectSettled(SMALL_CREDITS);
    ASSERT_EQ(deposits().size(), 2u);
    EXPECT_EQ(deposits()[0]["data"], deposits()[1]["data"]);
}

TEST_F(Purchases, NobodyBuysOnceThePlayerHasLoggedOut) {
    openStore();
    raise<lobby::LogoutRequested>();
    const auto& asked = record(billing().asked);
    buy(SMALL);
    EXPECT_THAT(asked, IsEmpty());
    EXPECT_THAT(billing().holdings(), IsEmpty());
}

// The repeat comes while the next purchase's deposit is on its way; the server has not read it yet.
struct RepeatedReply : Purchases, testing::WithParamInterface<bool> {};

TEST_P(RepeatedReply, LetsNoLaterPurchaseGoBeforeTheServerHasCreditedIt) {
    const bool creditsNothing = GetParam();
    expectWarning("A deposit reply came twice");
    openStore();
    server.holdReplies();
    if (creditsNothing)
        server.alterNextReply("/deposit-social",
                              [](Json& reply) { reply["data"]["creditChanged"]["amountAdded"] = 0; });
    buy(SMALL);
    server.holdRequests();
    buy(LARGE);
    server.repeatNext("/deposit-social");
    server.releaseReplies();
    settle();
    ASSERT_EQ(billing().holdings().size(), 1u);
    EXPECT_EQ(billing().holdings()[0].purchase.productId, LARGE);
    EXPECT_FALSE(billing().holdings()[0].finished);

    server.releaseRequests();
    expectSettled(SMALL_CREDITS + LARGE_CREDITS);
}

INSTANTIATE_TEST_SUITE_P(Purchases, RepeatedReply, testing::Bool(),
                         [](const auto& info) { return info.param ? "CreditingNothing" : "Crediting"; });

/// How the deposit replies name a transaction: as the sandbox does, not at all, or with an id of the server's own.
enum class Naming { Named, Unnamed, ServersOwn };

struct ReplyMatching : Purchases, testing::WithParamInterface<Naming> {
    static constexpr core::Money SHARE_CREDITS = 5'000;
    static constexpr core::Money INVITATION_CREDITS = 10'000;

    void SetUp() override {
        if (GetParam() == Naming::Unnamed)
            server.alterReplies("/deposit-social", [](Json& reply) { reply["data"].erase("transactionId"); });
        if (GetParam() == Naming::ServersOwn) {
            server.alterReplies("/deposit-social", [this](Json& reply) {
                reply["data"]["transactionId"] = "server-" + std::to_string(++_serversIds);
            });
        }
    }

    bool namesTransactions() const { return GetParam() == Naming::Named; }

private:
    int _serversIds = 0;
};

// A share answered with nothing credited comes twice, behind a purchase sent again that the server has not read.
TEST_P(ReplyMatching, ARepeatedReplyToAShareLetsNoPurchaseGo) {
    expectWarning("A deposit reply came twice");
    logInWithFacebook();
    raise<lobby::BuyCreditClicked>();
    raise<lobby::ShareOnWallClicked>();
    server.holdRequests();
    buy(LARGE);
    server.dropConnection();

    // The share goes out before the hello's reply, which sends the purchase again.
    core::Scope watching;
    server.requested.add(watching, [this](const Json& request) {
        if (net::commandOf(request) == "/hello")
            server.holdReplies();
        else if (core::has(request, "data.transactionId"))
            server.holdRequests();
    });
    runUntil(sends("/hello"));
    get<social::SocialService>().postOnWallCreditUpdate(core::Instant());
    server.repeatNext("/deposit-social");
    settle();
    server.releaseReplies();
    settle();
    ASSERT_EQ(deposits().size(), 4u);
    EXPECT_TRUE(stillWithTheStore());

    watching.clear();
    server.releaseRequests();
    expectSettled(SHARE_CREDITS + LARGE_CREDITS);
}

// The server credited both purchases before the client stopped. Sent again, both are answered alike, with nothing
// credited, and the first answer comes twice.
TEST_P(ReplyMatching, PurchasesSentAgainAfterARestartAreEachLetGoOnTheirOwnReply) {
    expectWarning("A deposit reply came twice");
    openStore();
    server.holdReplies();
    buy(SMALL);
    buy(LARGE);
    quit();
    server.dropConnection();
    server.repeatNext("/deposit-social");
    // Told from the repeat by nothing, an unnamed second reply is passed over too: its purchase waits for the bound,
    // and goes again on the next connection.
    // The server's own ids tell the second reply from the first's repeat.
    if (GetParam() == Naming::Unnamed)
        expectWarning("No reply to /deposit-social came within");
    openStore();
    run(get<lobby::LobbyModel>().serverConfig.replyTimeout + 1);
    expectSettled(SMALL_CREDITS + LARGE_CREDITS);
    EXPECT_EQ(deposits().size(), GetParam() == Naming::Unnamed ? 5u : 4u);
}

// Each purchase goes out once and is let go on its reply, with the connection kept: with the server's own ids too,
// which name none of the client's purchases.
TEST_P(ReplyMatching, EachPurchaseIsLetGoOnItsReplyOnOneConnection) {
    openStore();
    buy(SMALL);
    buy(LARGE);
    run(get<lobby::LobbyModel>().serverConfig.replyTimeout + 1);
    expectSettled(SMALL_CREDITS + LARGE_CREDITS);
    EXPECT_EQ(deposits().size(), 2u);
    EXPECT_EQ(server.requestsOf("/hello").size(), 1u);
}

// A share and an invitation refused alike get the same reply, which is no repeat: the purchase behind them is let go
// on its own reply, and nothing waits out the bound.
TEST_P(ReplyMatching, RewardsRefusedAlikeAreEachAnswered) {
    logInWithFacebook();
    raise<lobby::BuyCreditClicked>();
    auto& social = get<social::SocialService>();
    const auto& credits = record<lobby::SocialCreditObjectReceived>();
    for (int round = 0; round < 2; ++round) {
        social.postOnWallCreditUpdate(wallClock.time);
        social.inviteFriendsCreditUpdate(wallClock.time);
    }
    buy(SMALL);
    run(get<lobby::LobbyModel>().serverConfig.replyTimeout + 1);
    expectSettled(SHARE_CREDITS + INVITATION_CREDITS + SMALL_CREDITS);
    EXPECT_EQ(credits.size(), 5u);
    EXPECT_EQ(server.requestsOf("/hello").size(), 1u);
}

std::string namingName(const testing::TestParamInfo<Naming>& info) {
    constexpr std::array NAMES{"Named", "Unnamed", "ServersOwn"};
    return NAMES.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Purchases, ReplyMatching, testing::Values(Naming::Named, Naming::Unnamed, Naming::ServersOwn),
                         namingName);

// Once the server has named a transaction, a reply with a credit and no name is a share's, even where the reply to the
// purchase ahead of it has gone missing.
TEST_F(Purchases, AnUnnamedCreditIsNotTakenForAPurchaseOnceTransactionsAreNamed) {
    expectWarning("No reply to /deposit-social came within");
    logInWithFacebook();
    raise<lobby::BuyCreditClicked>();
    buy(SMALL);
    server.alterNextReply("/deposit-social", [](Json& reply) { reply = nullptr; });
    buy(LARGE);
    raise<lobby::ShareOnWallClicked>();
    ASSERT_EQ(deposits().size(), 3u);
    EXPECT_TRUE(stillWithTheStore());

    run(get<lobby::LobbyModel>().serverConfig.replyTimeout + 1);
    expectSettled(SMALL_CREDITS + LARGE_CREDITS + ReplyMatching::SHARE_CREDITS);
}

// What a server did on one connection says nothing of the next: one that has stopped naming transactions has its
// unnamed replies taken in order at once.
TEST_F(Purchases, TransactionsNamedOnAnEarlierConnectionAskNothingOfTheNext) {
    openStore();
    buy(SMALL);
    server.dropConnection();
    reconnect();
    server.alterReplies("/deposit-social", [](Json& reply) { reply["data"].erase("transactionId"); });
    buy(LARGE);
    expectSettled(SMALL_CREDITS + LARGE_CREDITS);
    EXPECT_EQ(deposits().size(), 2u);
}

// An earlier purchase's reply comes again after another's, while the next purchase is unread.
TEST_F(Purchases, AnEarlierReplyThatComesAgainLetsNoOtherPurchaseGo) {
    expectWarning("A deposit reply came twice");
    openStore();
    std::string first;
    core::Scope watching;
    server.replying.add(watching, [&](const Json& reply) {
        if (first.empty() && net::commandOf(reply) == "/deposit-social")
            first = core::jsonText(reply) + "\r\n";
    });
    buy(SMALL);
    buy("com.pellam.brannock.billing.coins_20k");
    server.holdRequests();
    buy(LARGE);
    server.sendRaw(first);
    settle();
    ASSERT_EQ(billing().holdings().size(), 1u);
    EXPECT_FALSE(billing().holdings()[0].finished);

    server.releaseRequests();
    expectSettled(SMALL_CREDITS + 20'000 + LARGE_CREDITS);
}

// Two confirmations ask for two listings; by the time the second comes, the first has had the small package consumed,
// and the player has bought it again.
TEST_F(Purchases, NoneIsConsumedBeforeTheServerHasCreditedIt) {
    openStore();
    server.holdReplies();
    buy(SMALL);
    buy(LARGE);
    billing().answers.hold();
    server.releaseReplies();
    settle();
    core::Scope listening;
    bool boughtAgain = false;
    billing().purchasesListed.add(listening, [&](const auto&) {
        if (!std::exchange(boughtAgain, true))
            order(SMALL);
    });
    billing().answers.release();
    for (int frame = 0; frame < 10 * 60; ++frame) {
        step();
        for (const auto& holding : billing().holdings()) {
            ASSERT_TRUE(holding.owned || server.sandbox().credited(holding.purchase.transactionId))
                << holding.purchase.transactionId << " of " << holding.purchase.productId << ", frame " << frame;
        }
    }
    listening.clear();
    get<social::InAppBillingService>().getPurchases();
    run(COUNT_SECONDS);
    EXPECT_THAT(billing().holdings(), IsEmpty());
    EXPECT_EQ(shownBalance(), server.balance());
}

// The store never answers one listing, or one consumption that it carries out all the same.
struct LostStoreAnswer : Purchases, testing::WithParamInterface<Step> {};

TEST_P(LostStoreAnswer, IsAskedForAgainPastItsBound) {
    openStore();
    billing().nextAnswers[GetParam()] = Fate::Lost;
    buy(SMALL);
    run(get<lobby::Config>().storeAnswerTimeout + 1);
    buy(SMALL);
    buy(SMALL);
    expectSettled(3 * SMALL_CREDITS);
}

INSTANTIATE_TEST_SUITE_P(Purchases, LostStoreAnswer, testing::Values(Step::List, Step::Consume),
                         [](const auto& info) { return info.param == Step::List ? "Listing" : "Consumption"; });

// The listing that a confirmation asks for comes after the package has been consumed and bought again. It shows the
// purchase that was credited; the new one, which is not, must not be consumed in its place.
TEST_F(Purchases, ALateListingConsumesNothingThatIsUncredited) {
    openStore();
    billing().nextAnswers[Step::List] = Fate::Late;
    buy(SMALL);
    run(get<lobby::Config>().storeAnswerTimeout + 1);
    EXPECT_THAT(billing().holdings(), IsEmpty());

    server.holdRequests();
    buy(SMALL);
    billing().sendLateAnswers();
    settle();
    EXPECT_TRUE(stillWithTheStore());
    server.releaseRequests();
    expectSettled(2 * SMALL_CREDITS);
}

// The store carries out a consumption long after its bound. Until it has, no second one goes out, which would take the
// package bought again meanwhile before the server has credited it.
TEST_F(Purchases, AConsumptionThatTheStoreRunsLateIsNeverSentAgain) {
    openStore();
    const auto& asked = record(billing().asked);
    billing().nextAnswers[Step::Consume] = Fate::RunLate;
    buy(SMALL);
    run(3 * (get<lobby::Config>().storeAnswerTimeout + 1));
    EXPECT_EQ(std::ranges::count(asked, Step::Consume), 1);

    server.holdRequests();
    order(SMALL);
    billing().sendLateAnswers();
    settle();
    order(SMALL);
    run(1);
    for (const auto& holding : billing().holdings()) {
        EXPECT_TRUE(holding.owned || server.sandbox().credited(holding.purchase.transactionId))
            << holding.purchase.transactionId;
    }
    server.releaseRequests();
    expectSettled(2 * SMALL_CREDITS);
}

// Its reply was lost with the run. The store holds it, and after the restart a player who never opens the store logs in
// first; the ledger knows it is not theirs, and its buyer has it at the next login. The ledger's file also holds an
// entry that cannot be read, which costs nothing more.
TEST_F(Purchases, OneSentButUnconfirmedGoesToItsBuyerAfterARestart) {
    openStore();
    server.holdReplies();
    buy(SMALL);
    quit();
    server.dropConnection();
    const auto ledgerFile = files.storageRoot() / "openPurchases.json";
    Json ledger = core::parseJson(files.read(ledgerFile));
    ASSERT_EQ(ledger["purchases"].size(), 1u);
    ledger["purchases"].push_back(42);
    files.write(ledgerFile, core::jsonText(ledger));

    expectWarning("An open purchase kept on the device cannot be read");
    server.requests.clear();
    logInWithFacebook();
    EXPECT_THAT(deposits(), IsEmpty());
    raise<lobby::LogoutRequested>();
    logInAsGuest();
    expectCreditedBeforeTheStoreOpens(SMALL_CREDITS);
    EXPECT_EQ(deposits().size(), 1u);
}

// The run ended before the store reported the purchase, which then reaches the server at the next login, though the
// player never opens the store.
TEST_F(Purchases, OneTheStoreHoldsUnreportedIsCreditedAtTheNextLogin) {
    openStore();
    billing().answers.hold();
    order(SMALL);
    quit();
    server.requests.clear();
    logInAsGuest();
    expectCreditedBeforeTheStoreOpens(SMALL_CREDITS);
    EXPECT_EQ(deposits().size(), 1u);
}

TEST_F(Purchases, OneThatIsRefusedStaysWithTheStoreUntilTheNextRun) {
    expectWarning(std::string("did not credit the purchase of ") + SMALL);
    openStore();
    server.alterNextReply("/deposit-social", [](Json& reply) { reply["data"].erase("creditChanged"); });
    order(SMALL);
    buy(LARGE);
    server.dropConnection();
    reconnect();
    buy(SMALL);
    EXPECT_EQ(deposits().size(), 2u);
    ASSERT_TRUE(stillWithTheStore());
    EXPECT_EQ(billing().holdings()[0].purchase.productId, SMALL);

    quit();
    openStore();
    expectSettled(SMALL_CREDITS + LARGE_CREDITS);
}

TEST_F(Purchases, OneWhoseReplyHasABrokenBalanceIsCreditedAndTheBalanceWaitsForTheNext) {
    expectWarning("The balance of a deposit's reply is passed over, since it is not a whole number: 10000.5");
    openStore();
    server.alterNextReply("/deposit-social",
                          [](Json& reply) { reply["data"]["creditChanged"]["creditAmount"] = 10000.5; });
    order(SMALL);
    run(COUNT_SECONDS);
    EXPECT_EQ(server.balance(), START_BALANCE + SMALL_CREDITS);
    EXPECT_EQ(shownBalance(), START_BALANCE);
    EXPECT_TRUE(billing().holdings().empty() || billing().holdings()[0].finished);
    buy(SMALL);
    expectSettled(2 * SMALL_CREDITS);
}

TEST_F(Purchases, OneThatIsConfirmedIsNeverSentAgain) {
    openStore();
    order(SMALL);
    const auto storeFile = files.storageRoot() / "standInBilling.json";
    const std::string beforeTheReply = files.read(storeFile);
    expectSettled(SMALL_CREDITS);

    // As if the client had died between saving the id and telling the store.
    quit();
    files.write(storeFile, beforeTheReply);
    openStore();
    expectSettled(SMALL_CREDITS);
    EXPECT_EQ(deposits().size(), 1u);
}

TEST_F(Purchases, OnlyItsBuyerIsCredited) {
    openStore();
    billing().answers.hold();
    order(SMALL);
    raise<lobby::LogoutRequested>();
    logInWithFacebook();
    billing().answers.release();
    settle();
    server.dropConnection();
    reconnect();
    EXPECT_THAT(deposits(), IsEmpty());

    raise<lobby::LogoutRequested>();
    logInAsGuest();
    expectSettled(SMALL_CREDITS);
}

TEST_F(Purchases, TheReplyToAHeldShareDoesNotConfirmIt) {
    expectWarning("did not credit");
    logInWithFacebook();
    raise<lobby::BuyCreditClicked>();
    server.stop();
    settle();
    raise<lobby::ShareOnWallClicked>();
    buy(SMALL);
    run(30);

    int replies = 0;
    server.alterReplies("/deposit-social", [&](Json& reply) {
        if (++replies == 2)
            reply.erase("data");
    });
    server.start();
    reconnect();
    ASSERT_EQ(deposits().size(), 2u);
    EXPECT_EQ(deposits()[0]["data"]["socialDepositType"], "postToWall");
    EXPECT_TRUE(stillWithTheStore());
}

TEST_F(Purchases, WhatIsAlreadyOwnedIsCreditedBeforeItIsConsumed) {
    launch();
    billing().products[0].source = "{}";
    billing().products[4].source = "not JSON";
    openStore();
    billing().record(SMALL, State::PURCHASED);
    billing().record(LARGE, State::PURCHASED);
    server.holdReplies();
    buy(SMALL);
    EXPECT_EQ(billing().holdings().size(), 2u);
    server.releaseReplies();
    expectSettled(SMALL_CREDITS + LARGE_CREDITS);
    EXPECT_EQ(deposits().size(), 2u);
}

TEST_F(Purchases, OneThatIsPaidThoughTheStoreReportsAFailureIsCredited) {
    openStore();
    server.holdReplies();
    billing().purchaseFailed.dispatch(
        {.purchases = {billing().record(SMALL, State::PURCHASED)}, .error = {"6", "error"}});
    settle();
    EXPECT_TRUE(stillWithTheStore());
    server.releaseReplies();
    expectSettled(SMALL_CREDITS);
}

TEST_F(Purchases, AProductIsNotConsumedWhileAnotherPurchaseOfItIsUncredited) {
    expectWarning("did not credit");
    openStore();
    billing().record(SMALL, State::PURCHASED);
    billing().record(SMALL, State::PURCHASED);
    server.alterNextReply("/deposit-social", [](Json& reply) { reply.erase("data"); });
    get<social::InAppBillingService>().finishPendingPurchases();
    settle();
    ASSERT_EQ(billing().holdings().size(), 2u);
    EXPECT_TRUE(billing().holdings()[0].owned && !billing().holdings()[0].finished);
    EXPECT_TRUE(billing().holdings()[1].finished);
}

TEST_F(Purchases, AStoreThatListsNothingIsAskedForSixProductsAndIsHeardUntilItIsDisposedOf) {
    launch();
    billing().googlePlay = billing().listsPurchases = false;
    openStore();
    EXPECT_THAT(log, HasSubstr("coins_450k,com.pellam.brannock.billing.coins_1000k\n"));
    buy(SMALL);
    EXPECT_THAT(billing().unfinishedPurchases(), IsEmpty());

    auto& service = get<social::InAppBillingService>();
    service.getProduct(LARGE);
    settle();
    EXPECT_EQ(get<social::InAppPurchaseProductsModel>().products().size(), 1u);
    EXPECT_EQ(get<social::InAppPurchaseProductsModel>().productsCollection().size(), 6u);

    order(LARGE);
    service.dispose();
    settle();
    EXPECT_EQ(deposits().size(), 1u);
    raise<lobby::BuyCreditClicked>();
    EXPECT_EQ(server.balance(), START_BALANCE + SMALL_CREDITS + LARGE_CREDITS);
}

TEST_F(Purchases, TheStoresOwnPagesWaitForItsSetUpAndCreditNothing) {
    launch();
    billing().answers.hold();
    logInAsGuest();
    auto& service = get<social::InAppBillingService>();
    auto& asked = record(billing().asked);
    const auto openTheStoresOwnPages = [&] {
        service.showProductView();
        service.showProductView(LARGE);
        service.restorePurchases();
        service.refreshApplicationReceipt();
        service.deliverPurchase();
        settle();
    };
    openTheStoresOwnPages();
    EXPECT_THAT(asked, IsEmpty());
    EXPECT_EQ(service.applicationReceipt(), "");

    billing().answers.release();
    raise<lobby::BuyCreditClicked>();
    asked.clear();
    openTheStoresOwnPages();
    EXPECT_THAT(asked, ElementsAre(Step::ProductView, Step::ProductView, Step::Restore, Step::Refresh));
    // Without an id, the page is that of the first package asked for.
    EXPECT_THAT(log, HasSubstr(std::string("page of ") + SMALL + " was closed"));
    EXPECT_THAT(log, HasSubstr(std::string("page of ") + LARGE + " was closed"));
    EXPECT_THAT(service.applicationReceipt(), Not(IsEmpty()));
    EXPECT_THAT(deposits(), IsEmpty());
    EXPECT_EQ(shownBalance(), START_BALANCE);
}

TEST_F(Purchases, TheAnswerToTheSampleReceiptIsNotTakenForAPurchases) {
    openStore();
    get<social::SendToServerDebugService>().sendDataToSever();
    buy(SMALL);
    expectSettled(SMALL_CREDITS);
    EXPECT_FALSE(deposits().at(0)["data"].contains("socialDepositType"));
}

TEST_F(Purchases, OneThatIsNotPaidIsFinishedOnceItHasEnded) {
    openStore();
    for (const auto state : {State::PURCHASING, State::CANCELLED, State::FAILED, State::REFUNDED, State::RESTORED,
                             State::REMOVED, State::NOT_ALLOWED, State::DEFERRED}) {
        billing().purchaseOutcome = state;
        buy(SMALL);
    }
    billing().purchaseFailed.dispatch({.purchases = {billing().record(LARGE, State::FAILED)}, .error = {"6", "error"}});

    std::vector<std::string> left;
    for (const auto& purchase : billing().unfinishedPurchases())
        left.push_back(purchase.transactionState);
    EXPECT_THAT(left, ElementsAre("purchasing", "deferred"));
    EXPECT_THAT(deposits(), IsEmpty());
}

} // namespace
} // namespace korvane::test
