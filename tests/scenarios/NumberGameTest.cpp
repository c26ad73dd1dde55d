/*
 * Plays the number games arvelmo and ombrisk through their buttons against a test server, and
 * compares what the screen shows with the server's ledger. A test enters a game, marks numbers,
 * queues outcomes with force and only then starts the round that is to use them. The waits go by
 * game state, and the server's list of stakes tells how many paid rounds were really placed.
 */
#include "baseGame/model/IBaseGameStateModel.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "lobby/model/CreditModel.hpp"
#include "support/NumberGamePlayer.hpp"

namespace korvane::test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// The sample number games as they ship, played as a new player would.
struct NumberGameScenario : NumberGamePlayer {
    void playToTheLedgersBalance(const char* outcome) {
        force({outcome});
        play();
        EXPECT_EQ(shownBalance(), server.balance()) << outcome;
    }

    // A state model that is absent counts as not auto playing.
    bool autoPlays() {
        const auto state = client().injector().lazy<baseGame::IBaseGameStateModel>();
        return state && state->autoPlay();
    }

    // The balance is compared again on the menu, so the game must have handed it over correctly on
    // the way out.
    void leave() {
        tap(Button::EXIT);
        runUntil(screenIs("menu"));
        run(3);
        EXPECT_EQ(shownBalance(), server.balance());
    }
};

TEST_F(NumberGameScenario, APlayerPicksBetsDrawsAndLetsArvelmoPlayByItself) {
    enterGame("arvelmo");
    pick({7, 23, 80});
    tap(Button::ERASE);
    EXPECT_THAT(numbersThatAre(Look::Selected), IsEmpty());
    tap(Button::QUICK_TIP);
    EXPECT_THAT(numbersThatAre(Look::Selected), SizeIs(10));
    for (int step = 0; step < 12; ++step)
        tapBet("increase");
    EXPECT_EQ(get<lobby::CreditModel>().totalBet(), 1000) << "A higher bet could win more than the cap";
    tapBet("decrease");

    playToTheLedgersBalance("win");
    // The gain is net: the stake has already been taken off.
    EXPECT_EQ(shownBalance(), START + 900);
    EXPECT_THAT(numbersThatAre(Look::Won), SizeIs(4));
    EXPECT_EQ(std::ranges::count(strip(), 'H'), 4);
    EXPECT_THAT(payTable().back(), StartsWith("*"));

    holdStart();
    // The round played by hand placed the first stake, so four means that auto play has placed
    // three.
    runUntil([this] { return server.sandbox().stakes().size() == 4; });
    tap(Button::AUTO_START);
    reach(S::GAME_IDLE);
    // The round under way when auto play was stopped is played out, but no fifth stake may follow
    // it.
    run(5);
    EXPECT_THAT(server.sandbox().stakes(), SizeIs(4));
    leave();
}

// Whenever auto play is on, its button stands in the start button's place and stops it; the idle after lets the player
// leave.
TEST_F(NumberGameScenario, AutoPlayStopsInEveryPhaseOfARound) {
    for (const std::string_view phase : {S::GAME_STARTED, S::NUMBERS_AVAILABLE, S::START_DISPLAYING_NUMBERS,
                                         S::WINNINGS_DISPLAY_COMPLETE, S::GAME_ENDED, S::GAME_IDLE}) {
        SCOPED_TRACE(phase);
        enterGame("arvelmo");
        tap(Button::QUICK_TIP);
        force({"loss", "win"});
        holdStart();
        reach(S::GAME_IDLE);
        // GAME_IDLE is the gap between two rounds and needs no further wait. The other phases are
        // waited for from GAME_STARTED on, so that they belong to the round after that gap.
        if (phase != S::GAME_IDLE) {
            reach(S::GAME_STARTED);
            reach(phase);
        }
        ASSERT_TRUE(autoPlays());
        EXPECT_FALSE(find(Button::START));
        EXPECT_TRUE(enabled(Button::AUTO_START));
        tap(Button::AUTO_START);
        EXPECT_FALSE(autoPlays());

        // Idle alone would not do, as it also comes between two automatic rounds; the start button
        // is back only once auto play is off.
        runUntil([&] { return gameState() == S::GAME_IDLE && enabled(Button::START); });
        const std::size_t stakes = server.sandbox().stakes().size();
        run(3);
        EXPECT_EQ(server.sandbox().stakes().size(), stakes);
        EXPECT_FALSE(find(Button::AUTO_START));
        EXPECT_TRUE(enabled(Button::EXIT));
        leave();
    }
}

TEST_F(NumberGameScenario, AutoPlayEndsWithTheCreditThatAPushTakesAway) {
    enterGame("arvelmo");
    tap(Button::QUICK_TIP);
    force({"loss"});
    holdStart();
    reach(S::GAME_IDLE);
    // Crediting the negative of the balance brings the ledger to 0 between two rounds. Nobody taps
    // the button, so auto play has to end by itself.
    server.credit(-server.balance());
    runUntil([this] { return !find(Button::AUTO_START); });
    EXPECT_FALSE(autoPlays());
    EXPECT_TRUE(enabled(Button::EXIT));
}

TEST_F(NumberGameScenario, APlayerWinsOmbrisksPowerBallAndResumesItsFreeRounds) {
    logIn();
    enterGame("ombrisk");
    pick({5, 17, 33, 48, 62, 79});
    playToTheLedgersBalance("powerBall");
    EXPECT_THAT(strip(), EndsWith("P"));
    // One bet is staked and six come back, a net gain of five bets.
    EXPECT_EQ(shownBalance(), START - BET + 3 * 2 * BET);

    force({"freeSpins", "win", "loss", "bigWin", "loss", "win"});
    play();
    reach(S::WINNINGS_DISPLAY_COMPLETE);
    interruptAndResume();
    EXPECT_THAT(payTable(), Contains(StartsWith("*")));
    tap(Button::START);
    runUntil(sends("/bingogame/collect"), 2 * PATIENCE);
    reach(S::GAME_IDLE);
    // The power ball round and the round that won the free ones were paid for; the free rounds add
    // no stake.
    EXPECT_THAT(server.sandbox().stakes(), SizeIs(2));
    EXPECT_EQ(shownBalance(), server.balance());
    leave();
}

TEST_F(NumberGameScenario, NumberGamesAndSlotsHandTheBalanceOn) {
    enterGame("arvelmo");
    tap(Button::QUICK_TIP);
    playToTheLedgersBalance("win");
    leave();

    enterGame("quillora");
    force({"loss"});
    tap("buttonStart");
    runUntil(sends("/slotgame/spin"));
    reach(S::GAME_IDLE);
    tap("buttonExit");

    enterGame("ombrisk");
    // None of the 80 numbers may keep a mark from the game played before.
    EXPECT_THAT(numbersThatAre(Look::Neutral), SizeIs(80));
    EXPECT_EQ(strip(), "");
    tap(Button::QUICK_TIP);
    playToTheLedgersBalance("loss");
    leave();
}

} // namespace
} // namespace korvane::test
