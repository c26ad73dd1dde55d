/*
 * Plays the slot quillora with chosen balances and outcomes and compares the amounts on its
 * displays with the balance the test server keeps. The first three tests follow a fixed script of
 * bets, deposits and gambles, while the last mixes pseudo-random presses, deposits and held
 * messages. The two can differ while a round or a message is under way, so the last test compares
 * them only after comeToRest has let everything finish. Forced outcomes wait in a queue, so they
 * must be set before the round that is to use them.
 */
#include "baseGame/model/IBaseGameStateModel.hpp"
#include "core/Number.hpp"
#include "core/Random.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "scenarios/SlotPlay.hpp"

namespace korvane::test {
namespace {

/// Holds what the screen's own displays say against the server's ledger.
struct SlotMoney : SlotPlay {
    // The balance is set between login and entry, so the game opens with it already in place.
    void enterWith(core::Money balance) {
        logInAsGuest();
        server.setBalance(balance);
        enterGame("quillora");
    }

    // Grouped with commas like the displays, so that the two can be compared as text: 1050 gives
    // "1,050".
    std::string ledger() const { return core::groupedText(server.balance(), ','); }

    // Taps the button if it is there and enabled, and tells whether it did. A missing object, or
    // one that is not a Button, gives a null pointer and counts as not usable.
    bool tapIfUsable(const std::string& name) {
        const auto button = std::dynamic_pointer_cast<engine::Button>(find(name));
        const bool usable = button && button->enabled();
        if (usable)
            tap(*button);
        return usable;
    }

    // The tap happens inside the condition, which is tried again until the button becomes usable
    // and takes one press.
    void pressInGamble(const std::string& name) {
        runUntil([&] { return tapIfUsable(name); });
        settle();
    }

    /// Makes a deposit, holds or frees one direction of the connection, or presses a control.
    void meddle(core::Random& random) {
        const std::array controls{"buttonStart",
                                  "buttonMaxBet",
                                  "buttonAutoPlay",
                                  "buttonGamble",
                                  "buttonGamble",
                                  "buttonCollect",
                                  "4",
                                  "5",
                                  "bonusButtonHalf",
                                  "bonusButtonHalf",
                                  "bonusButtonCollect"};
        // Of the 16 values, 0 deposits, 1 holds replies, 4 holds requests, and 2, 3, 5 and 6
        // release them, so releases are twice as likely as holds. The nine from 7 to 15 press a
        // control.
        const int move = random.below(16);
        if (move == 0)
            server.credit(150);
        else if (move <= 3)
            move == 1 ? server.holdReplies() : server.releaseReplies();
        else if (move <= 6)
            move == 4 ? server.holdRequests() : server.releaseRequests();
        else
            tapIfUsable(controls[random.below(controls.size())]);
    }

    /// Lets everything under way end, until the game has stayed idle outside free spins for a second.
    void comeToRest() {
        // Messages are released first, since a round that waits for a held one cannot end. Auto
        // play goes off next, or new rounds would keep breaking the idle time.
        server.releaseReplies();
        server.releaseRequests();
        get<baseGame::IBaseGameStateModel>().setAutoPlay(false);
        double idleFor = 0;
        runUntil(
            [&] {
                // Tried at every check, because an open gamble would otherwise keep the game from
                // going idle.
                tapIfUsable("bonusButtonCollect");
                const bool idle = gameState() == State::GAME_IDLE && !get<game::FreeSpinModel>().active();
                // One frame that is not idle sets the count back to zero, so the second of rest
                // has to be unbroken.
                idleFor = idle ? idleFor + FRAME : 0;
                return idleFor > 1;
            },
            5 * PATIENCE);
    }
};

TEST_F(SlotMoney, BetsAreRaisedAndLostUntilTheCreditsRunOutAndADepositLetsPlayGoOn) {
    enterWith(550);
    tap("selectorBetPerLines");
    EXPECT_EQ(textOf("displayTotalBet"), "200");
    // The balance goes from 550 to 350 here, and the maximum bet of 300 then leaves the 50
    // expected below.
    spin("loss", State::GAME_IDLE);
    force("loss");
    tap("buttonMaxBet");
    run(10);
    EXPECT_EQ(textOf("displayTotalBet") + " " + textOf("displayCredits"), "300 50");
    EXPECT_EQ(textOf("displayInfoBar"), core::upperCase(get<game::GameLocaleModel>().infoText("noCredits").value()));

    // With 50 credits against a bet of 300, none of the four ways to start may stake, so the
    // server still counts two spins.
    for (const char* control : {"buttonStart", "buttonMaxBet", "buttonAutoPlay"})
        tap(control);
    press({.code = platform::KeyCode::SPACE});
    run(2);
    EXPECT_THAT(server.requestsOf("/slotgame/spin"), SizeIs(2));

    server.credit(1000);
    settle();
    spin("lineWin", State::GAME_IDLE);
    EXPECT_EQ(textOf("displayCredits"), ledger());
    tap("buttonExit");
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(SlotMoney, TheLastCreditsWinIsGambledThroughALostConnectionHalvedAndLost) {
    allowWarning("ocket");
    enterWith(100);
    spin("lineWin", State::ASK_FOR_GAMBLE);
    tap("buttonGamble");
    server.sandbox().forceCard({.outcome = "win"});
    pressInGamble("4");

    server.dropConnection();
    // The offer to resume has to be there before the game is chosen again. The gamble comes back
    // in the BONUS state, so interruptAndResume, which waits for resumed free spins, does not fit.
    runUntil([this] { return get<lobby::GameManagerModel>().resumeInProgress.has_value(); });
    get<lobby::GameChosen>().dispatch({"quillora", true});
    reach(State::BONUS);
    settle();
    EXPECT_EQ(textOf("gamble/displayWin") + " " + textOf("displayCredits"), "500 0");
    tap("buttonExit"); // the gamble covers it
    ASSERT_EQ(gameState(), State::BONUS);

    // Half of the 500 is paid out as credits and the other 250 stays at risk. The losing card
    // takes only that part, and a lost stake of 100 then leaves 150.
    pressInGamble("bonusButtonHalf");
    EXPECT_EQ(textOf("gamble/displayWin") + " " + textOf("displayCredits"), "250 250");
    server.sandbox().forceCard({.outcome = "loss"});
    pressInGamble("5");
    reach(State::GAME_IDLE);
    EXPECT_EQ(textOf("displayWin") + "|" + textOf("displayCredits") + "|" + ledger(), "|250|250");
    spin("loss", State::GAME_IDLE);
    EXPECT_EQ(textOf("displayCredits"), "150");
}

TEST_F(SlotMoney, ASeriesWinIsTakenIntoTheGambleAndCollected) {
    enterWith(1000);
    // The paid spin takes "freeSpins" from the head of the queue. The seven losses and the one
    // that spin adds are left for the eight rounds after it.
    force("freeSpins");
    for (int freeSpin = 0; freeSpin < 7; ++freeSpin)
        force("loss");
    spin("loss", State::ASK_FOR_GAMBLE);
    tap("buttonGamble");
    pressInGamble("bonusButtonCollect");
    reach(State::GAME_IDLE);
    EXPECT_EQ(textOf("displayCredits"), ledger());
}

TEST_F(SlotMoney, AgreesWithTheLedgerAtRestWhateverIsPressedDepositedOrDelayed) {
    const std::vector<std::string> outcomes{"loss", "lineWin", "lineWin", "doubler"};
    // The fixed seed repeats the same moves in every run, so a failing bout can be played again.
    core::Random random(1);
    enterWith(2000);
    for (int bout = 0; bout < 30; ++bout) {
        force(bout == 5 ? "freeSpins" : outcomes[random.below(4)]);
        for (int move = 0; move < 120; ++move) {
            meddle(random);
            step(random.below(3) == 0 ? 0.25 : FRAME);
            ASSERT_EQ(screen(), "game") << "bout " << bout;
        }
        comeToRest();
        ASSERT_EQ(textOf("displayCredits"), ledger()) << "bout " << bout;
    }
    // Shows that the random moves did reach gambles and free spins; without these the agreement
    // would prove much less.
    EXPECT_THAT(server.commands(), testing::IsSupersetOf({"/slotgame/bonus/select", "/slotgame/bonus/half",
                                                          "/slotgame/bonus/timeout", "/slotgame/freespin"}));
}

} // namespace
} // namespace korvane::test
