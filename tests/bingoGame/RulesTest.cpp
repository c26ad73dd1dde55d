/*
 * Checks a number game's pays, bet limits and pick limits, then the order of its round states,
 * without running a whole game. One fixture wires models and commands through an injector: a test
 * writes to the models, runs a command or guard on them and reads the result back. The other
 * listens to the state events and asks the state model for changes, so an accepted change shows as
 * an event name and a refused one as nothing. Steps within a test build on the state left by
 * earlier ones.
 */
#include "baseGame/signal/Events.hpp"
#include "bingoGame/command/Bets.hpp"
#include "bingoGame/model/BingoConfigModel.hpp"
#include "bingoGame/model/BingoGameStateModel.hpp"
#include "bingoGame/model/BingoNumberModel.hpp"
#include "bingoGame/model/BingoNumberPayModel.hpp"
#include "core/CommandMap.hpp"
#include "core/TypeName.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/SessionEvents.hpp"
#include "game/signal/StateEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "support/ModelTest.hpp"

namespace korvane::bingoGame {
namespace {

using core::Money;
using testing::ElementsAre;
using testing::IsEmpty;
using S = BingoGameState;

struct NumberRules : test::ModelTest {
    core::CommandMap commands{injector};

    NumberRules() {
        injector.value<core::CommandMap>(commands);
        injector.singletons<lobby::BalanceUpdated, game::BetUpdated, game::WinUpdated, game::LinesSelectedUpdated,
                            game::BalanceTweenStarted, baseGame::SpecialWinApplied, UpdateBingoPays, lobby::CreditModel,
                            BingoConfigModel, BingoNumberModel, BingoNumberPayModel>();
        get<BingoConfigModel>().serverConfig = {
            .bingoPlayerMinDrawNumbers = 2, .bingoPlayerMaxDrawNumbers = 10, .bingoServerMaxWin = 900};
        credits().initializeBetPerLineGame(100, 1000, 100);
        credits().initializeBalance(5000);
    }

    lobby::CreditModel& credits() { return get<lobby::CreditModel>(); }
    BingoNumberPayModel& pays() { return get<BingoNumberPayModel>(); }

    Money betAfter(const char* click) {
        commands.execute<BingoBetClickedCommand>(game::BetClickedVO{click});
        return credits().totalBet();
    }
};

TEST_F(NumberRules, PaysAreOrderedByTheirHitsAsNumbers) {
    // The outer list goes by the number of picks, starting at one: one pick has no pays here, two
    // picks have four entries. Sorted as text, "10" would stand before "3", and "x" is no number,
    // so it must be left out.
    pays().setServerPayConfig(
        {{}, {{"3", {.bingoPay = 2}}, {"10", {.bingoPay = 30}}, {"5", {.bingoPay = 7}}, {"x", {}}}});
    std::vector<int> hits;
    get<UpdateBingoPays>().add(scope, [&](const UpdateBingoPaysVO& update) {
        for (const BingoPayVO& pay : update.bingoPayVOs)
            hits.push_back(pay.numberOfBalls);
    });
    pays().selectedCountChanged(2, 10);
    EXPECT_THAT(hits, ElementsAre(10, 5, 3));
    EXPECT_EQ(pays().minimumWinCountForSelectedNumbers(2), 3);
    EXPECT_EQ(pays().maxWinForBet(2, 10), 300);
    pays().powerMultiplier = 3;
    EXPECT_EQ(pays().maxWinForBet(2, 10), 900);

    // -1 and 0 lie before the list, 1 finds an empty entry and 3 is past the end. All four must
    // give 0 instead of reading outside the list.
    for (const int picksWithoutPays : {-1, 0, 1, 3}) {
        EXPECT_EQ(pays().maxWinForBet(picksWithoutPays, 10), 0);
        EXPECT_EQ(pays().minimumWinCountForSelectedNumbers(picksWithoutPays), 0);
    }
}

TEST_F(NumberRules, TheBetComesDownUntilTheTopWinIsWithinTheCap) {
    struct Case {
        Money cap, topPay, bet, lowered;
    };
    // At 500 a top pay of 3 would win 1500, so the bet falls to 300, where 900 just meets the cap.
    // A pay of 10 exceeds 900 even at 100, and a pay of 1 exceeds a cap of 0, yet the bet goes no
    // lower than 100. The huge bet ends at 100 too, not at 300.
    for (const Case& c : {Case{900, 3, 500, 300},
                          {900, 3, 200, 200},
                          {900, 10, 500, 100},
                          {0, 1, 500, 100},
                          {900, 3, 1'000'000'000'000'000, 100}}) {
        get<BingoConfigModel>().serverConfig->bingoServerMaxWin = c.cap;
        pays().setServerPayConfig({{{"1", {.bingoPay = c.topPay}}}});
        credits().setBetPerLine(c.bet);
        commands.execute<SelectedNumbersCountChangedCommand>(SelectedNumbersCountChangedVO{1});
        EXPECT_EQ(credits().totalBet(), c.lowered) << "from " << c.bet << " with the top pay " << c.topPay;
    }
}

TEST_F(NumberRules, BetSelectorsStepWithinTheBalanceAndTheCap) {
    credits().setBalance(350);
    // Braces evaluate their elements from left to right, which the expected bets rely on. A
    // balance of 350 covers 300 but not 400, so an increase at 300 leaves the bet there.
    EXPECT_THAT((std::vector{betAfter("decrease"), betAfter("increase"), betAfter("other"), betAfter(""),
                             betAfter("increase"), betAfter("decrease"), betAfter(""), betAfter("")}),
                ElementsAre(100, 200, 200, 300, 300, 200, 300, 100));

    // Now the cap of 900 is the tighter limit: 200 times 4 is 800 and fits, while 300 times 4
    // would be 1200.
    pays().setServerPayConfig({{{"1", {.bingoPay = 4}}}});
    get<BingoNumberModel>().selectedNumbersCount = 1;
    EXPECT_THAT((std::vector{betAfter("increase"), betAfter("increase")}), ElementsAre(200, 200));
}

TEST_F(NumberRules, AStartNeedsAsManyPicksAsTheServerAllows) {
    EXPECT_FALSE(commands.approves<SelectedNumbersInAvailableRangeGuard>());
    struct Case {
        int fewest, picks;
        bool approved;
    };
    // Both ends of the range count, so 2 and 10 picks pass while 1 and 11 do not. Even a minimum
    // of 0 does not let a round start without picks.
    for (const Case& c :
         {Case{2, 1, false}, {2, 2, true}, {2, 10, true}, {2, 11, false}, {0, 0, false}, {0, 1, true}}) {
        get<BingoConfigModel>().serverConfig->bingoPlayerMinDrawNumbers = c.fewest;
        get<BingoNumberModel>().selectedNumbers = SelectedNumberVO{std::vector<std::string>(c.picks)};
        EXPECT_EQ(commands.approves<SelectedNumbersInAvailableRangeGuard>(), c.approved)
            << c.picks << " of at least " << c.fewest;
    }
}

struct NumberStates : test::ModelTest {
    std::vector<std::string> heard;
    std::shared_ptr<IBingoGameStateModel> model;

    NumberStates() {
        injector.singletons<game::InitializeGame, baseGame::AutoPlayChanged>();
        listenTo<BingoGameSuspended, BingoGameIdle, game::FreeSpinResumed, BingoBonusResumed, BingoGameStarted,
                 BingoNumbersAvailable, BingoStartDisplayingNumbers, BingoWinningsDisplayComplete, BingoAskForGamble,
                 BingoStartBonus, BingoGameEnded>();
        // Made after the events are registered and listened to, so that the model raises the same
        // instances the listeners are on.
        model = injector.make<BingoGameStateModel>();
        model->setGameAssetsLoaded(true);
        model->setGameConfiguredWithServerConfig(true);
    }

    template <class... Events>
    void listenTo() {
        injector.singletons<Events...>();
        (get<Events>().add(scope, [this] { heard.push_back(core::nameOf(typeid(Events))); }), ...);
    }

    /// The events that asking for these states raises.
    std::vector<std::string> ask(std::initializer_list<std::string_view> states) {
        // Just the record is cleared. The model keeps its state, so the next call goes on from
        // where this one ended.
        heard.clear();
        for (const std::string_view state : states)
            model->changeState(state, 0);
        return heard;
    }
};

TEST_F(NumberStates, ARoundTakesItsStatesInOrderAndSkipsNone) {
    EXPECT_THAT(ask({S::NUMBERS_AVAILABLE, S::WINNINGS_DISPLAY_COMPLETE, S::GAME_IDLE}), IsEmpty());
    // The start is accepted; the other three are refused because the numbers have not become
    // available yet.
    EXPECT_THAT(ask({S::GAME_STARTED, S::GAME_ENDED, S::GAME_IDLE, S::START_DISPLAYING_NUMBERS}),
                ElementsAre("BingoGameStarted"));
    EXPECT_THAT(ask({S::NUMBERS_AVAILABLE, S::START_DISPLAYING_NUMBERS, S::WINNINGS_DISPLAY_COMPLETE, S::GAME_ENDED,
                     S::GAME_IDLE}),
                ElementsAre("BingoNumbersAvailable", "BingoStartDisplayingNumbers", "BingoWinningsDisplayComplete",
                            "BingoGameEnded", "BingoGameIdle"));
}

TEST_F(NumberStates, AnOfferedGambleIsLeftByWayOfTheRoundsEnd) {
    EXPECT_THAT(ask({S::BONUS_RESUMED, S::ASK_FOR_GAMBLE, S::GAME_IDLE}),
                ElementsAre("BingoBonusResumed", "BingoAskForGamble", "BingoGameEnded", "BingoGameIdle"));
    // The result is dropped, as this call just brings the model back to the offer. Starting from
    // there raises three events for one request: end, idle and start.
    ask({S::BONUS_RESUMED, S::ASK_FOR_GAMBLE});
    EXPECT_THAT(ask({S::GAME_STARTED}), ElementsAre("BingoGameEnded", "BingoGameIdle", "BingoGameStarted"));
}

} // namespace
} // namespace korvane::bingoGame
