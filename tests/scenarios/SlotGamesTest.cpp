/*
 * Plays the sample slots with outcomes forced on a test server, and checks the reels, balance,
 * pop-ups and notices against the server's replies. EverySlot repeats its tests for each sample
 * slot, while the aliases of SlotPlay group the tests of one game or one subject. Outcomes are
 * queued before the spins that use them. The tests then wait for a game state or a display object,
 * and run on for a fixed time only where an animation has to get somewhere.
 */
#include "core/Clock.hpp"
#include "core/CommandMap.hpp"
#include "core/MediatorMap.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/texture/VideoTexture.hpp"
#include "game/command/Teardown.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/signal/ReelEvents.hpp"
#include "game/signal/StateEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "scenarios/SlotPlay.hpp"

#include <set>

namespace korvane::test {
namespace {

class EverySlot : public SlotPlay, public testing::WithParamInterface<std::string> {};

// The game's name becomes the end of the test's name, so the names must differ and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EverySlot, SAMPLE_SLOTS, [](const auto& instance) { return instance.param; });

// Auto play runs twelve spins without a break: three paid, eight free and one paid again. The
// handler compares the reels at every stop, so a wrong landing is reported with the number of its
// spin.
TEST_P(EverySlot, LandsOnTheServersSymbolsThroughPaidAndFreeSpins) {
    enterGame(GetParam());
    int spins = 0;
    // Declared after the counter, so that it is destroyed before the variable its handler refers
    // to.
    core::Scope watching;
    get<game::ReelsStopped>().add(watching, [&] {
        ++spins;
        EXPECT_EQ(onTheReels(), fromTheServer()) << "spin " << spins;
        // Spins 4 to 11 are the free ones. The third only wins them and still has the normal
        // background, whatever its reply says; the twelfth is paid, and its reply must no longer
        // hold freeSpin.
        EXPECT_EQ(find("freeBackground") != nullptr, spins > 3 && lastSpin.contains("freeSpin")) << "spin " << spins;
    });

    for (const char* outcome : {"loss", "bigWin", "freeSpins"})
        force(outcome);
    for (int freeSpin = 0; freeSpin < 8; ++freeSpin)
        force(freeSpin % 2 == 0 ? "loss" : "lineWin");
    force("nearMiss");
    tap("buttonAutoPlay");
    runUntil([&] { return spins == 12; }, 5 * PATIENCE);
    tap("buttonAutoPlay");
    reach(State::GAME_IDLE);

    EXPECT_THAT(server.requestsOf("/slotgame/freespin"), SizeIs(8));
    EXPECT_EQ(shownBalance(), server.balance());
    EXPECT_THAT(onPopUpLayer(), IsEmpty());
}

TEST_P(EverySlot, GamblesAWinOnCardsThatShow) {
    enterGame(GetParam());
    spin("lineWin", State::ASK_FOR_GAMBLE);
    const int win = lastSpin["creditsObject"]["totalWin"];
    tap("buttonGamble");
    settle();
    // The game's own collect button is off during the gamble; the win is taken with
    // bonusButtonCollect instead.
    EXPECT_FALSE(shown<engine::Button>("buttonCollect").enabled());
    EXPECT_NE(textOf("gamble/infoBarGamble"), "");
    EXPECT_EQ(textOf("gamble/gambleToWin"), std::to_string(2 * win));

    server.sandbox().forceCard({.randoms = {2}});
    tap("4");
    // The games differ in which of the two holders shows the card.
    runUntil([this] { return find("deckHolder/heart") || find("deckHolder3D/heart"); });
    // The button comes back once the draw is settled; only then are the card's history and the new
    // win compared.
    runUntil([this] { return shown<engine::Button>("4").enabled(); });
    EXPECT_TRUE(find("previousCards/heart"));
    EXPECT_EQ(textOf("gamble/displayWin"), std::to_string(2 * win));

    const core::Money before = shownBalance();
    tap("bonusButtonCollect");
    reach(State::GAME_IDLE);
    EXPECT_FALSE(find("gamble"));
    // The win stays out of the shown balance until it is collected: a win of 50, doubled once,
    // adds 100 here.
    EXPECT_EQ(shownBalance(), before + 2 * win);
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_P(EverySlot, LeavesNothingBehindWhenItEndsInTheMiddleOfAnything) {
    // Counts what a game could leave behind: objects on the stage, mediators, pop-ups and entries
    // in the frame clock.
    const auto census = [this] {
        return std::array{engine().stage().objectCount(), get<core::MediatorMap>().size(),
                          engine().popUps().numChildren(), get<core::FrameClock>().size()};
    };
    // The baseline follows one full visit, so that anything a first visit leaves for good is
    // already counted in it.
    enterGame(GetParam());
    tap("buttonExit");
    run(3);
    const auto atTheMenu = census();
    auto& popUpEnds = record<game::FreeSpinPopUpAnimationFinished>();

    const std::vector<std::pair<std::string, Condition>> moments{
        {"nearMiss", [this] { return !onPopUpLayer().empty() || gameState() == State::REELS_STOPPED; }},
        {"bigWin", [this] { return gameState() == State::PAYLINES && !onPopUpLayer().empty(); }},
        {"freeSpins", [this] { return find("specialSymbolPopUp") || find("freeBackground"); }},
        {"", shows("freeSpinPopUp")}};
    for (const auto& [outcome, moment] : moments) {
        SCOPED_TRACE(outcome);
        enterGame(GetParam());
        // Weak pointers do not keep the objects alive, so they expire only if nothing else still
        // owns the screen or its reels.
        const std::weak_ptr<engine::DisplayObject> screen = find("slotGame");
        const std::weak_ptr<engine::DisplayObject> reels = find("reels");
        // A game torn down during its free spins may open in the resumed state instead of the idle
        // one.
        runUntil([this] { return gameState() == State::GAME_IDLE || gameState() == State::FREE_SPIN_RESUMED; });
        force(outcome.empty() ? "freeSpins" : outcome);
        tap("buttonStart");
        runUntil(moment, 5 * PATIENCE);
        run(0.1);

        get<core::CommandMap>().execute<game::DestroyGameCommand>(game::DestroyGameVO{.force = true});
        run(3);
        EXPECT_EQ(census(), atTheMenu);
        EXPECT_TRUE(screen.expired() && reels.expired());
    }
    // A pop-up destroyed halfway must not report that it has finished.
    EXPECT_THAT(popUpEnds, IsEmpty());
}

using Brisqen = SlotPlay;

TEST_F(Brisqen, DrawsASpecialSymbolAfterAGlowingWaitAndExpandsIt) {
    enterGame("brisqen");
    force("freeSpins");
    force("expanded");
    tap("buttonStart");
    runUntil(shows("reelGlow"));
    reach(State::REELS_STOPPED);
    EXPECT_FALSE(find("reelGlow"));

    runUntil(shows("specialSymbolPopUp"));
    run(5);
    EXPECT_TRUE(find("specialSymbolPopUp/scarab"));
    reach(State::SPECIAL_REEL_STATE_START);
    EXPECT_TRUE(find("freeSpinSpecialSymbolHolder/scarab"));
    EXPECT_FALSE(find("specialSymbolPopUp"));

    // Long enough for the symbol to expand, yet before the round's end, where the plain symbols
    // must be back.
    run(0.69);
    EXPECT_EQ(onTheReels(), fromTheServer("expandedSpecialSymbol"));
    reach(State::GAME_ENDED);
    EXPECT_EQ(onTheReels(), fromTheServer());

    runUntil(shows("freeSpinPopUp"), 5 * PATIENCE);
    run(2.5);
    EXPECT_EQ(textOf("freeSpinPopUp"), textOf("displayWin"));
    reach(State::GAME_IDLE);
    EXPECT_TRUE(find("normalBackground") && !find("freeSpinSpecialSymbolHolder"));
}

TEST_F(Brisqen, ResumesItsFreeSpinsWithTheirLookAndSymbol) {
    enterGame("brisqen");
    spin("freeSpins", State::GAME_IDLE);
    interruptAndResume("brisqen");

    EXPECT_TRUE(find("freeBackground") && find("freeSpinSpecialSymbolHolder/scarab"));
    // In resumed free spins the player can do nothing but start.
    EXPECT_THAT(usable(), ElementsAre("Start"));
    spin("loss", State::REELS_STOPPED);
    EXPECT_EQ(onTheReels(), fromTheServer());
}

using Yolvani = SlotPlay;

TEST_F(Yolvani, KeepsTheServersWildsInFrontOfItsReelsAlsoAfterAResume) {
    const auto wilds = [this] { return shown<engine::Container>("stickyWilds").numChildren(); };
    enterGame("yolvani");
    spin("freeSpins", State::GAME_IDLE);
    // No tap is needed here, as the free spins go on by themselves; after the resume below, the
    // player has to start them.
    force("stickyWild");
    reach(State::PAYLINES);
    // The new wilds are not in front of the reels yet while the lines are shown, only at the idle
    // that follows.
    EXPECT_EQ(wilds(), 0u);
    reach(State::GAME_IDLE);

    std::size_t stuck = 0;
    for (const Json& reel : lastSpin["freeSpin"]["stickyWildPositions"])
        stuck += std::count(reel.begin(), reel.end(), "W");
    // Without a single wild, the comparisons below would hold for an empty layer too.
    ASSERT_GT(stuck, 0u);
    EXPECT_EQ(wilds(), stuck);

    interruptAndResume("yolvani");
    EXPECT_EQ(wilds(), stuck);
    tap("buttonStart");
    // Idle also comes between free spins, so the gamble offer is awaited first as the sign that
    // they are over.
    reach(State::ASK_FOR_GAMBLE);
    reach(State::GAME_IDLE);
    EXPECT_FALSE(find("stickyWilds"));
    EXPECT_EQ(shownBalance(), server.balance());
}

using Kestamor = SlotPlay;

TEST_F(Kestamor, StopsATouchedReelFirstExpandsItsWildsAndPlaysItsCardsAsVideos) {
    // The longer delay keeps the reels turning until the touch; it must be set before the game
    // loads its configuration.
    alterConfig("kestamor", [](Json& config) { config["slotReels"]["baseDelay"] = 5; });
    enterGame("kestamor");
    auto& landings = record<game::ReelStopped>();
    spin("expanded", State::STOP_AVAILABLE);
    run(0.5);
    tap(*shown<engine::Container>("reels").childAt(3));
    reach(State::REELS_STOPPED);
    EXPECT_EQ(landings.at(0).reelId, 3);
    EXPECT_EQ(onTheReels(), fromTheServer());
    reach(State::SPECIAL_REEL_STATE_START);
    run(0.69);
    EXPECT_EQ(onTheReels(), fromTheServer("specialSymbols"));

    reach(State::ASK_FOR_GAMBLE);
    EXPECT_EQ(onTheReels(), fromTheServer());
    tap("buttonGamble");
    settle();
    // The second card shows that the video starts from its beginning again, as its time must once
    // more be near 1.
    for (int card = 0; card < 2; ++card) {
        server.sandbox().forceCard({.randoms = {2}});
        tap("4");
        runUntil(shows("deckHolder/heart"));
        run(1);
        // The cast to a reference throws if the card is a still picture, which fails the test.
        const auto& video = dynamic_cast<engine::VideoTexture&>(*shown<engine::Image>("deckHolder/heart").texture());
        EXPECT_NEAR(video.time(), 1, 0.1);
        run(1.1);
        EXPECT_FALSE(find("deckHolder/heart"));
        run(1);
    }
}

using GameFault = SlotPlay;

// Sent back to the menu without a word, the player could not tell a fault of the game from one of the connection.
TEST_F(GameFault, AGameEndedByAReplyThatCannotBePlayedSaysWhyInThePlayersLanguage) {
    const Alteration faults[] = {
        [](Json& reply) { reply["data"]["response"].erase("symbols"); },
        [](Json& reply) { reply["data"]["response"]["creditsObject"]["totalWin"] = std::int64_t{1} << 62; },
        // A refusal without the server's words is told in the player's language too, in words of its own.
        [](Json& reply) {
            reply = {{"cmd", "/slotgame/spin"}, {"result", 400}};
        },
    };
    // The fixture fails on warnings, so the one that these replies cause has to be announced.
    expectWarning("The reply to /slotgame/spin cannot be applied");
    std::set<std::string> notices;
    for (const char* locale : {"eng", "de", "hr"}) {
        if (running())
            quit();
        launch();
        // The language is set between launch and start, before the client comes up with its texts.
        get<lobby::LobbyLocaleModel>().setLocale(locale);
        start();
        for (const auto& fault : faults) {
            enterGame("quillora");
            server.alterNextReply("/slotgame/spin", fault);
            tap("buttonStart");
            runUntil(screenIs("menu"));
            runUntil(shows("notificationMessage"));
            const std::string shown = textOf("notificationText");
            EXPECT_THAT(shown, HasSubstr(get<lobby::LobbyLocaleModel>().getGameNameForID("quillora"))) << locale;
            // A percent sign would be a placeholder that was never filled in.
            EXPECT_THAT(shown, testing::Not(HasSubstr("%"))) << locale;
            notices.insert(shown);
            tap("buttonClosePopUp");
        }
    }
    // Nine faults give six texts: in each of the three languages the two unplayable replies share
    // one, and the refusal has its own.
    EXPECT_THAT(notices, SizeIs(6));
}

using SlotDeposit = SlotPlay;

TEST_F(SlotDeposit, HeldAtATeardownItReachesTheLobbyAndNotTheNextGame) {
    enterGame("quillora");
    spin("lineWin", State::PAYLINES);
    const core::Money before = shownBalance();
    server.push("/credit/changed", {{"currentBalance", 5000}});
    settle();
    // During a round the deposit is held back, so the shown balance does not move.
    ASSERT_EQ(shownBalance(), before);

    server.push("/emergency/action", {{"canPlayGame", false}});
    runUntil(screenIs("menu"));
    run(2);
    EXPECT_EQ(textOf("lobbyBalance"), "5,000");

    server.push("/emergency/action", {{"canPlayGame", true}});
    // Without this the lobby could take the player back to the interrupted round instead of a new
    // game.
    server.alterReplies("/hello", [](Json& hello) { hello["data"].erase("resumable"); });
    settle();
    server.alterNextReply("/slotgame/init",
                          [](Json& reply) { reply["data"]["response"]["creditsObject"]["credits"] = 300; });
    enterGame("brisqen");
    run(2);
    EXPECT_EQ(textOf("displayCredits"), "300");
    EXPECT_EQ(get<lobby::CreditModel>().win(), 0);
}

} // namespace
} // namespace korvane::test
