/*
 * Replays short player stories against a simulated server and cuts the connection at a later point
 * in each run, until a run ends without having met its cut. After each run the player has to get
 * back to the menu and play another round, the balance shown has to agree with the server's, and
 * at most one stake may have been taken. The balance changes of all runs are collected and must be
 * exactly the set that the story names. Once the cut has happened, the remaining steps of a story
 * fall through, so the recovery always starts from where the cut left the screen.
 */
#include "game/model/vo/SlotGameState.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "platform/standIn/StandIns.hpp"
#include "simulator/Errands.hpp"
#include "simulator/checks/BalanceCheck.hpp"
#include "simulator/checks/StakeCheck.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace korvane::test::simulator {
namespace {

using State = game::SlotGameState;

class CutConnection;

/// What a player does, from the start screen or, if it names a game, from that game at rest.
struct Story {
    std::string name;
    std::string game;
    std::function<void(CutConnection&)> play;
    /// All that the account can gain by it, depending on where it is cut. A login, which has no account, gives none.
    std::set<core::Money> gains;
};

void PrintTo(const Story& story, std::ostream* out) {
    *out << story.name;
}

/// The player gets over each cut by the screen alone. But for a login, one client lives through all cuts of a story.
class CutConnection : public testing::TestWithParam<Story> {
public:
    World world{1};

    /// The steps of a story do nothing once the connection has been cut.
    void waitFor(const Condition& condition) {
        // Asked again after the wait, to tell a met condition from patience that ran out.
        const auto over = [&] { return _wasCut || condition(); };
        world.pass(Harness::PATIENCE, over);
        if (!over())
            world.journal.fail(Check::Stuck, "The story does not go on");
    }

    void tap(std::string_view name) {
        waitFor([&] { return _hand.usable(name) != nullptr; });
        // The wait also ends on a cut, when there may be nothing usable to tap.
        if (!_wasCut)
            _hand.tap(_hand.usable(name));
    }

    void reach(std::string_view state) { waitFor(world.stateIs(std::string(state))); }

    void force(std::initializer_list<const char*> outcomes) {
        for (const char* outcome : outcomes)
            world.server.sandbox().forceRound({.outcome = outcome});
    }

    void playToItsEnd(std::string_view startButton) {
        tap(startButton);
        // Right after the tap the game may still be idle, and waiting for idle at once would end
        // before the round began.
        waitFor([this] { return world.gameState() != State::GAME_IDLE; });
        reach(State::GAME_IDLE);
    }

protected:
    CutConnection() {
        world.useStandIns = true;
        world.frameTime = 0.25;
        world.installPack(game());
        world.relaunch();
    }

    std::string game() const { return GetParam().game.empty() ? "quillora" : GetParam().game; }

    void sweep() {
        if (!GetParam().game.empty()) {
            world.logInAsGuest();
            _errands.playRound(game());
        }
        // The last run meets no cut, so the gains include those of an undisturbed story. With
        // eight places to cut, the runs are 0 to 8 and points ends as 9.
        for (bool wasCut = true; wasCut; ++points) {
            SCOPED_TRACE(points);
            wasCut = playCutAt(points);
            // Proves that the player can go on, and brings a story that starts in a game back to
            // that game at rest.
            _errands.playRound(game());
        }
    }

    int points = 0;
    std::set<core::Money> gains;

private:
    void relaunchLoggedOut() {
        using Key = lobby::ApplicationServiceKey;
        world.quit();
        // Written while no client runs, so that the next launch stays at the start screen instead
        // of logging in by itself.
        world.storeDefault(Key::FACEBOOK, Key::FACEBOOK_AUTO_LOGIN_FALSE);
        world.relaunch();
    }

    bool playCutAt(int point) {
        const Story& story = GetParam();
        if (story.game.empty())
            relaunchLoggedOut();
        // Before the very first login the server has no player whose balance could be asked.
        const core::Money before = world.server.sandbox().lastPlayer().empty() ? 0 : world.server.balance();
        world.server.sandbox().stakes().clear();
        _wasCut = false;
        // The lambda counts its own copy of the point down and answers true just once: for 2 it
        // says no, no, yes, and no from then on. It marks the cut in the same step, which makes
        // the story's later steps do nothing.
        world.server.cutsHere = [this, point]() mutable { return point-- == 0 && (_wasCut = true); };
        story.play(*this);
        // The cut stays armed for one more second, so that messages which trail behind the story's
        // last step are covered too.
        world.pass(1);
        // The recovery is to run without a second cut.
        world.server.cutsHere = [] { return false; };

        _errands.reachMenu();
        EXPECT_EQ(world.shownBalance(), world.server.balance());
        // A round asked for again after the cut must not be charged again.
        EXPECT_LE(world.server.sandbox().stakes().size(), 1u);
        // A purchase still held by the billing service would be one that was never completed.
        EXPECT_THAT(world.standIns().billing.holdings(), testing::IsEmpty());
        if (!story.game.empty())
            gains.insert(world.server.balance() - before);
        return _wasCut;
    }

    Hand _hand{world};
    Errands _errands{world, _hand};
    BalanceCheck _balance{world};
    StakeCheck _stakes{world};
    bool _wasCut = false;
};

// Every stake is 100.
const Story STORIES[] = {
    {"Login", "",
     [](CutConnection& player) {
         player.waitFor(player.world.screenIs("lobby"));
         player.world.pass(1);
         player.tap("buttonGuestLogin");
         player.waitFor(player.world.screenIs("menu"));
     }},
    {"Spin",
     "quillora",
     [](CutConnection& player) {
         player.force({"lineWin"});
         player.playToItsEnd("buttonStart");
     },
     {0, 150}},
    {"FreeSpins",
     "quillora",
     [](CutConnection& player) {
         player.force({"freeSpins", "loss", "lineWin", "loss", "loss", "loss", "loss", "loss", "loss"});
         player.playToItsEnd("buttonStart");
     },
     {0, 200}},
    {"Gamble",
     "quillora",
     [](CutConnection& player) {
         player.force({"lineWin"});
         player.world.server.sandbox().forceCard({.outcome = "win"});
         for (const char* button : {"buttonStart", "buttonGamble", "4", "bonusButtonHalf", "bonusButtonCollect"})
             player.tap(button);
         player.reach(State::GAME_IDLE);
     },
     {0, 150, 400}},
    {"Draw",
     "arvelmo",
     [](CutConnection& player) {
         player.force({"win"});
         player.playToItsEnd("bingoButtonStart");
     },
     {0, 100}},
    {"FreeDraws",
     "ombrisk",
     [](CutConnection& player) {
         player.force({"freeSpins", "loss", "win", "loss", "loss", "loss"});
         player.playToItsEnd("bingoButtonStart");
     },
     {0, 100}},
    {"Purchase",
     "quillora",
     [](CutConnection& player) {
         // Cuts are put aside on the way to the shop, so that the points number only the messages
         // of the purchase itself. The countdown is not called meanwhile and goes on from where it
         // stood.
         const auto cutsHere = std::exchange(player.world.server.cutsHere, [] { return false; });
         for (const char* button : {"buttonExit", "buttonBuyCredit"})
             player.tap(button);
         player.world.server.cutsHere = cutsHere;
         player.tap("com.pellam.brannock.billing.coins_10k");
     },
     {10'000}},
};

TEST_P(CutConnection, BeforeOrAfterAnyMessageCostsNothingAndThePlayerGoesOn) {
    try {
        sweep();
    } catch (const Halt&) {
        // The count goes up only after a run is complete, so it still names the cut that failed.
        FAIL() << "Cut at point " << points << ": " << world.journal.finding()->text << '\n'
               << world.journal.lastSteps();
    }
    // At least four runs must have been cut, or the story hardly tested anything.
    EXPECT_GT(points, 4);
    EXPECT_EQ(gains, GetParam().gains);
    EXPECT_THAT(world.warnings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(In, CutConnection, testing::ValuesIn(STORIES), testing::PrintToStringParamName());

} // namespace
} // namespace korvane::test::simulator
