/*
 * Checks the arithmetic of money in a game and in the lobby: which bets a balance covers, how a
 * win is counted into it over time, and which balance is handed over when a game is left. The
 * fixture writes each signal down as a short text, so a test compares the order of events as well
 * as their values. A reply first stores its win and balance, applyPendingWin then shows the win,
 * and applyPendingBalance counts it in as the clock is advanced by hand. The last tests format
 * amounts, which are whole cents.
 */
#include "baseGame/signal/Events.hpp"
#include "core/Clock.hpp"
#include "core/Logger.hpp"
#include "game/signal/CreditEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/signal/LobbyEvents.hpp"

#include <gmock/gmock.h>

namespace korvane::lobby {
namespace {

using core::Money;
using testing::ElementsAre;
using testing::IsEmpty;

// Members are initialised in the order of their declaration, so the clock and the signals must
// stand above the two models that are built from them.
class Credits : public testing::Test {
protected:
    Credits() {
        balanceUpdated.add(scope, [this](const BalanceUpdatedVO& now) { note("balance", now.balance); });
        betUpdated.add(scope, [this](const game::BetVO& now) { note("totalBet", now.totalBet); });
        winUpdated.add(scope, [this](const WinVO& now) { note("win", now.win); });
        linesUpdated.add(scope, [this](const game::LinesSelectedVO& now) { note("lines", now.linesSelected); });
        countStarted.add(scope, [this] { _heard.emplace_back("count"); });
    }

    // Puts the game at its minimum bet with every line selected. The events of this setup are
    // thrown away at the end, so a test hears just what it causes itself.
    void startGame(Money min, Money max, Money step, int lines, Money balance) {
        credits.enterGame();
        credits.initializeBetPerLineGame(min, max, step);
        credits.maxNumberOfLines = lines;
        credits.setLinesSelected(lines);
        credits.initializeBalance(balance);
        heard();
    }

    /// From a balance of 700, a win of 200 is half counted.
    void countHalfOfAWin(std::function<void()> whenCounted = {}) {
        startGame(1, 10, 1, 1, 700);
        credits.creditsWon(200, 900);
        credits.applyPendingWin();
        // The count runs for 2 seconds and the clock then moves by 1, which puts the balance at
        // 800 and the win at 100.
        credits.applyPendingBalance(true, 2, std::move(whenCounted));
        clock.advance(1);
    }

    /// The events since the last call.
    std::vector<std::string> heard() { return std::exchange(_heard, {}); }

    core::Logger logger;
    core::FrameClock clock{logger};
    BalanceUpdated balanceUpdated;
    LobbyBalanceUpdated lobbyUpdated;
    game::BetUpdated betUpdated;
    game::WinUpdated winUpdated;
    game::LinesSelectedUpdated linesUpdated;
    game::BalanceTweenStarted countStarted;
    baseGame::SpecialWinApplied specialWinApplied;
    CreditModel credits{logger,     clock,        balanceUpdated, betUpdated,
                        winUpdated, linesUpdated, countStarted,   specialWinApplied};
    LobbyBalanceModel lobby{clock, lobbyUpdated, countStarted};
    core::Scope scope;

private:
    void note(std::string_view what, Money value) { _heard.push_back(fmt::format("{} {}", what, value)); }

    std::vector<std::string> _heard;
};

TEST_F(Credits, TheAffordableMaximumIsABetThatTheGameOffersAndTheBalanceCovers) {
    struct Case {
        Money min, max, step;
        int lines;
        Money balance, affordable;
    };
    // The balance is divided by the lines and rounded down to a bet on offer: 499 / 10 = 49, which
    // gives 45 in steps of 5. If the minimum itself is not covered the result is 0. A step of 0 or
    // less acts as a step of 1, so 75 over 2 lines gives 37. The last row needs more than 32 bits.
    for (const Case& c : std::initializer_list<Case>{
             {5, 50, 5, 10, 500, 50},
             {5, 50, 5, 10, 499, 45},
             {5, 50, 5, 10, 430, 40},
             {5, 50, 5, 10, 50, 5},
             {5, 50, 5, 10, 40, 0},
             {5, 50, 5, 10, -1, 0},
             {20, 100, 10, 1, 15, 0},  // on the grid, but below the minimum
             {10, 100, 40, 1, 15, 10}, // the grid passes the minimum by
             {10, 100, 40, 1, 9, 0},
             {1, 100, 0, 2, 75, 37},
             {1, 100, -5, 2, 75, 37},
             {1, 4'000'000'000'000, 1, 20, 60'000'000'019, 3'000'000'000},
         }) {
        SCOPED_TRACE(fmt::format("{} to {} by {}, balance {}", c.min, c.max, c.step, c.balance));
        startGame(c.min, c.max, c.step, c.lines, c.balance);
        EXPECT_EQ(credits.maxBetPerLine(), c.affordable);
        EXPECT_EQ(credits.maxTotalBet(), c.affordable * c.lines);
    }
}

TEST_F(Credits, TheBetStepsBetweenTheMinimumAndWhatIsAffordable) {
    // The bet starts at 10 and the balance of 55 covers up to 50. Lowering it at the minimum is
    // silent, whereas raising it at the maximum announces 50 once more. The argument true jumps
    // straight to the end of the range.
    startGame(10, 100, 10, 1, 55);
    credits.decreaseBetPerLine();
    credits.increaseBetPerLine();
    credits.increaseBetPerLine(true);
    credits.increaseBetPerLine();
    credits.decreaseBetPerLine();
    credits.decreaseBetPerLine(true);
    EXPECT_THAT(heard(), ElementsAre("totalBet 20", "totalBet 50", "totalBet 50", "totalBet 40", "totalBet 10"));
}

TEST_F(Credits, RaisingABetThatIsNoLongerCoveredLowersItUnlessItIsTheMaximum) {
    startGame(10, 100, 10, 1, 5);
    // A balance of 5 covers no bet, so the affordable maximum is 0. A bet of 100 is the game's own
    // maximum and is left as it is, while 90 drops to 0.
    credits.setBetPerLine(100);
    credits.increaseBetPerLine();
    EXPECT_EQ(credits.betPerLine(), 100);

    credits.setBetPerLine(90);
    credits.increaseBetPerLine();
    EXPECT_EQ(credits.betPerLine(), 0);
}

TEST_F(Credits, LinesStayInRangeAndMoveTheTotalBet) {
    startGame(10, 100, 10, 20, 150);
    credits.increaseLinesSelected();
    // Values outside 1 to 20 are refused, and 20 is already selected, so none of them is
    // announced.
    for (const int refused : {0, 20, 21})
        credits.changeLinesSelected(refused);
    EXPECT_THAT(heard(), IsEmpty());
    // 150 over 20 lines leaves 7 a line, less than the minimum of 10. On one line the game's
    // maximum of 100 is covered.
    EXPECT_EQ(credits.maxTotalBet(), 0);

    // Going round from 20 lines leads to 1, and the decrease after it finds nothing lower.
    credits.circularLinesIncrease();
    credits.decreaseLinesSelected();
    EXPECT_THAT(heard(), ElementsAre("lines 1", "totalBet 10"));
    EXPECT_EQ(credits.maxTotalBet(), 100);
}

TEST_F(Credits, AWinIsCountedIntoTheBalance) {
    std::optional<Money> lastWinWhenCounted;
    countHalfOfAWin([&] { lastWinWhenCounted = credits.lastWin(); });
    EXPECT_THAT(heard(), ElementsAre("win 200", "count", "balance 800", "win 100"));
    EXPECT_FALSE(lastWinWhenCounted);

    // This goes 0.3 past the end of the count, and the balance still stops at 900. The displayed
    // win is 0 by then, but lastWin keeps the 200 for the callback.
    clock.advance(1.3);
    EXPECT_THAT(heard(), ElementsAre("balance 900", "win 0"));
    EXPECT_EQ(lastWinWhenCounted, 200);
}

TEST_F(Credits, ACountThatEndsInItsFirstFrameTellsTheDisplaysThatTheWinIsGone) {
    startGame(1, 10, 1, 1, 700);
    credits.creditsWon(200, 900);
    credits.applyPendingWin();
    heard();
    credits.applyPendingBalance(true, 2);
    // One step of 3 seconds passes the whole count of 2, so there is no frame in between that
    // lowers the win. The final 0 has to be announced all the same.
    clock.advance(3);
    EXPECT_THAT(heard(), ElementsAre("count", "balance 900", "win 0"));
}

// A gamble's collect counts, and the round's end counts again before that has finished (the window was minimised).
TEST_F(Credits, ANewCountTakesOverARunningOneSoThatNothingOverwritesABalanceSetAfter) {
    std::vector<std::string> called;
    countHalfOfAWin([&] { called.emplace_back("first"); });
    heard();
    credits.applyPendingBalance(true, 0.5, [&] {
        called.emplace_back("second");
        credits.setBalance(381); // a deposit that waited for the round's end
    });
    clock.advance(0.5);
    // Taking over the first count does not lose its callback: it runs, and runs before the second
    // one.
    EXPECT_THAT(called, ElementsAre("first", "second"));
    EXPECT_THAT(heard(), ElementsAre("count", "balance 900", "win 0", "balance 381"));
    // The second count began with 100 of the win still on display, and lastWin must not shrink to
    // that.
    EXPECT_EQ(credits.lastWin(), 200);

    // The first count would have had half a second left. Were it still on the clock, it would now
    // write over the 381.
    clock.advance(2);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Credits, WithNothingToCountTheCallbackRunsAtOnceAndTheWinStays) {
    startGame(10, 10, 1, 2, 720);
    // Two lines at 10 take 20 from 720. The reply's balance of 700 equals what is shown, so no
    // count starts, and the win of 5 stays on display.
    credits.betCurrent();
    credits.creditsWon(5, 700);
    credits.applyPendingWin();
    bool called = false;
    credits.applyPendingBalance(true, 2, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_THAT(heard(), ElementsAre("balance 700", "win 5"));
}

TEST_F(Credits, ATeardownHandsOverTheDepositElseTheCountsTargetElseTheBalance) {
    countHalfOfAWin();
    EXPECT_EQ(credits.leaveGame(5000), 5000);

    countHalfOfAWin();
    // With the clock purged the count can no longer finish by itself, so leaveGame must know its
    // target of 900.
    clock.purge();
    EXPECT_EQ(credits.leaveGame({}), 900);

    countHalfOfAWin();
    clock.advance(1);
    // The count has finished at 900 and the stake of 1 comes off it. The old target must not be
    // handed over any more.
    credits.betCurrent();
    EXPECT_EQ(credits.leaveGame({}), 899);

    // A reply whose count has not begun is a count cut short, until its win is staked again or a new stake is taken.
    startGame(1, 10, 1, 1, 700);
    credits.betCurrent();
    credits.creditsWon(200, 899);
    EXPECT_EQ(credits.leaveGame({}), 899);
    startGame(1, 10, 1, 1, 700);
    credits.creditsWon(200, 900);
    // Dropping the reply's balance of 900 leaves the 700 from before it.
    credits.dropReplyBalance();
    EXPECT_EQ(credits.leaveGame({}), 700);
    startGame(1, 10, 1, 1, 700);
    credits.creditsWon(200, 900);
    // The new stake comes off the 700 on display, and the 900 of the earlier reply no longer
    // counts.
    credits.betCurrent();
    EXPECT_EQ(credits.leaveGame({}), 699);
}

TEST_F(Credits, ACountThatStartsDuringTheTeardownNeverRuns) {
    countHalfOfAWin([] { FAIL(); });
    heard();
    // Leaving hands over the target of the running count without announcing it and without running
    // its callback, which would fail the test.
    EXPECT_EQ(credits.leaveGame({}), 900);
    clock.advance(2);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Credits, AnEntryStartsCleanAndHasNoBalanceToHandOverBeforeItsInitReply) {
    // Every value that a game can leave behind is set to something other than zero here, so that
    // the reset has something to clear.
    countHalfOfAWin();
    clock.advance(1);
    credits.creditsWon(30, 930);
    credits.setWin(30);
    credits.specialWin = 10;
    credits.pendingDeposit = 5000;

    credits.enterGame();
    EXPECT_FALSE(credits.pendingDeposit);
    EXPECT_THAT((std::array{credits.pendingBalance(), credits.pendingWin, credits.win(), credits.lastWin(),
                            credits.specialWin}),
                testing::Each(0));
    // This balance does not come from initializeBalance, so the game still has none of its own to
    // hand over, not even with a deposit waiting.
    credits.setBalance(123);
    EXPECT_EQ(credits.leaveGame(5000), std::nullopt);
}

TEST_F(Credits, TheLobbyCountsToThePushedBalanceAndFinishesACountCutShort) {
    lobby.setBalance(100);
    lobby.tweenBalance(400);
    clock.advance(0.75);
    // Halfway between 100 and 400 after 0.75 seconds, so a count in the lobby lasts 1.5. The next
    // one starts from here and needs both steps.
    EXPECT_EQ(lobby.balance(), 250);
    lobby.tweenBalance(1000);
    clock.advance(0.75);
    clock.advance(0.75);
    EXPECT_EQ(lobby.balance(), 1000);

    lobby.tweenBalance(2000);
    clock.advance(0.5);
    clock.purge();
    // The purge stopped the count partway. Taking over with no balance from a game goes to the
    // count's target.
    lobby.takeOver({});
    EXPECT_EQ(lobby.balance(), 2000);
}

TEST_F(Credits, AnOldCountDoesNotOverwriteANewLobbyBalance) {
    lobby.tweenBalance(2000);
    clock.advance(0.5);
    lobby.setBalance(300);
    clock.advance(2);
    EXPECT_EQ(lobby.balance(), 300);
}

TEST(Currency, AmountsReadAsMoneyOrAsGroupedWholeNumbers) {
    const CurrencyChanger plain;
    const CurrencyChanger euro{.balanceCurrencyEnabled = true, .currencyConfigVO = {.currencySign = "€"}};
    struct Case {
        double amount;
        const char *plain, *euro;
    };
    // Halves round upwards, so 2.5 becomes 3 but -2.5 becomes -2. As money the rounded cents are
    // split by 100, with at least one digit before the comma and dots between the thousands.
    for (const Case& c : std::initializer_list<Case>{
             {0, "0", "0,00€"},
             {2.5, "3", "0,03€"},
             {-2.5, "-2", "-0,02€"},
             {999, "999", "9,99€"},
             {-1000, "-1,000", "-10,00€"},
             {500000, "500,000", "5.000,00€"},
             {-12345678905, "-12,345,678,905", "-123.456.789,05€"},
         }) {
        EXPECT_EQ(plain.formatByModel(c.amount), c.plain);
        EXPECT_EQ(euro.formatByModel(c.amount), c.euro);
    }
    EXPECT_EQ((CurrencyChanger{.balanceCurrencyEnabled = true}).formatByModel(500000), "5.000,00");
}

TEST(Currency, AnotherFormatterWritesOnlyMoney) {
    CurrencyChanger changer{.currencyFormatter = [](Money cents) { return fmt::format("{} cents", cents); }};
    // The formatter is passed over while currency is disabled, so the amount is grouped as a plain
    // number.
    EXPECT_EQ(changer.formatByModel(1234), "1,234");
    changer.balanceCurrencyEnabled = true;
    EXPECT_EQ(changer.formatByModel(1234), "1234 cents");
}

} // namespace
} // namespace korvane::lobby
