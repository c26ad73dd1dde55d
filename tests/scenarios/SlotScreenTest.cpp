/*
 * Drives the slot screen by touch, keys and signals and checks which controls it offers in each
 * state of a round, above all around auto play and free spins. Other tests cover the sound
 * switches, start keys, pay table, debug window and packs from which no screen can be built. The
 * tests force an outcome, wait for a state and then compare the list from usable. A game is idle
 * on entry, so a test that wants the idle after a round first waits for GAME_STARTED.
 */
#include "baseGame/model/IBaseGameStateModel.hpp"
#include "core/CommandMap.hpp"
#include "engine/controls/toolkit/List.hpp"
#include "game/command/Teardown.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/signal/InputEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "scenarios/SlotPlay.hpp"
#include "ui/view/widget/ToggleButton.hpp"

namespace korvane::test {
namespace {

using platform::KeyCode;
using platform::KeyPhase;
using SlotScreen = SlotPlay;

// ElementsAre also checks the order, which is that of the list in usable and not of the screen.
const auto AT_IDLE = ElementsAre("Start", "Exit", "MaxBet", "WinTable", "AutoPlay");

// Follows one winning round from idle to idle, then empties and refills the balance to show that
// the controls follow the credit without a spin.
TEST_F(SlotScreen, OffersInEachPhaseWhatThePlayerMayDo) {
    enterGame("brisqen");
    EXPECT_THAT(usable(), AT_IDLE);
    EXPECT_FALSE(find("gameUsername"));
    spin("bigWin", State::PAYLINES);
    EXPECT_THAT(usable(), IsEmpty());

    // A touch collects also where a win box and a lifted symbol lie over the screen.
    run(0.1);
    // The touch during PAYLINES cuts the display of the win short and brings the question whether
    // to gamble.
    tap("winBox");
    run(0.1);
    EXPECT_EQ(gameState(), State::ASK_FOR_GAMBLE);
    EXPECT_THAT(usable(), ElementsAre("Collect", "Gamble", "MaxBet", "AutoPlay"));
    tap("buttonCollect");
    // While the win is being collected, the choice is gone and a new round is not yet on offer.
    EXPECT_THAT(usable(), ElementsAre("AutoPlay"));
    reach(State::GAME_IDLE);
    EXPECT_THAT(usable(), AT_IDLE);

    server.credit(-server.balance());
    settle();
    EXPECT_THAT(usable(), ElementsAre("Exit", "WinTable"));
    server.credit(1000);
    settle();
    EXPECT_THAT(usable(), AT_IDLE);
}

// The home button that looks disabled does not hurry the round on; a sound switch does what it shows.
TEST_F(SlotScreen, WhileAWinShowsAButtonKeepsItsTouchAndATouchElsewhereCollects) {
    enterGame("brisqen");
    // The reference stays bound to the recording, so events dispatched later show up in it.
    const auto& collects = record<game::CollectClicked>();
    spin("bigWin", State::PAYLINES);
    tap("buttonExit");
    tap("buttonSound");
    EXPECT_THAT(collects, IsEmpty());
    EXPECT_EQ(gameState(), State::PAYLINES);
    EXPECT_TRUE(shown<ui::ToggleButton>("buttonSound").toggled());
    tap("reels");
    EXPECT_THAT(collects, SizeIs(1));
}

// Auto play is switched off, on and off again. Inside the spin that leaves the other controls
// locked; at idle, in the pause before the next round, it frees them at once.
TEST_F(SlotScreen, AutoPlaySwitchedOffFreesTheControlsAtIdleButNotInASpin) {
    enterGame("quillora");
    force("loss");
    force("loss");
    tap("buttonAutoPlay");
    reach(State::STOP_AVAILABLE);
    tap("buttonAutoPlay");
    EXPECT_THAT(usable(), ElementsAre("AutoPlay"));
    tap("buttonAutoPlay");

    reach(State::GAME_IDLE);
    EXPECT_THAT(usable(), ElementsAre("Start", "AutoPlay"));
    tap("buttonAutoPlay");
    EXPECT_THAT(usable(), AT_IDLE);
    EXPECT_FALSE(shown<ui::ToggleButton>("buttonAutoPlay").toggled());
}

TEST_F(SlotScreen, AutoPlayWithoutADelaySwitchedOffInASpinFreesNothingBeforeItsEnd) {
    // The pack has to be altered before the game is entered. With no delay set, the second spin
    // follows the first so closely that the test waits for its request instead of for an idle.
    alterConfig("quillora", [](Json& config) { config["game"].erase("autoPlayDelay"); });
    enterGame("quillora");
    force("loss");
    force("loss");
    tap("buttonAutoPlay");
    runUntil([this] { return server.requestsOf("/slotgame/spin").size() == 2; });
    tap("buttonAutoPlay");
    EXPECT_THAT(usable(), ElementsAre("AutoPlay"));
    reach(State::GAME_IDLE);
    EXPECT_THAT(usable(), AT_IDLE);
}

/// Auto play stakes round after round: whenever it is on, its button stops it, and the idle after lets the player
/// leave.
struct SlotAutoPlay : SlotPlay {
    // The state model is looked up without requiring it, and no model counts as no auto play.
    bool autoPlays() {
        const auto state = client().injector().lazy<baseGame::IBaseGameStateModel>();
        return state && state->autoPlay();
    }

    // Checks the model and the button's picture on both sides of the tap, as they could drift
    // apart. A failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
    void stopAutoPlay() {
        ASSERT_TRUE(autoPlays());
        EXPECT_THAT(usable(), Contains("AutoPlay"));
        EXPECT_TRUE(shown<ui::ToggleButton>("buttonAutoPlay").toggled());
        tap("buttonAutoPlay");
        EXPECT_FALSE(autoPlays());
        EXPECT_FALSE(shown<ui::ToggleButton>("buttonAutoPlay").toggled());
    }

    // Free spins pass through GAME_IDLE too, so the wait also asks that no series is active. Three
    // seconds with no new stake then show that auto play has really stopped, before the exit is
    // tried.
    void leaveAtTheNextRest() {
        runUntil([this] { return gameState() == State::GAME_IDLE && !get<game::FreeSpinModel>().active(); },
                 5 * PATIENCE);
        const std::size_t stakes = server.requestsOf("/slotgame/spin").size();
        run(3);
        EXPECT_EQ(server.requestsOf("/slotgame/spin").size(), stakes);
        EXPECT_THAT(usable(), AT_IDLE);
        tap("buttonExit");
        runUntil(screenIs("menu"));
    }
};

TEST_F(SlotAutoPlay, StopsInEveryPhaseOfARound) {
    for (const std::string_view phase : {State::GAME_STARTED, State::STOP_AVAILABLE, State::PAYLINES,
                                         State::ASK_FOR_GAMBLE, State::GAME_ENDED, State::GAME_IDLE}) {
        SCOPED_TRACE(phase);
        enterGame("brisqen");
        force("bigWin");
        tap("buttonAutoPlay");
        // Without this wait the GAME_IDLE case would be met by the idle before the round. The big
        // win makes the round pass through PAYLINES and ASK_FOR_GAMBLE.
        reach(State::GAME_STARTED);
        reach(phase);
        stopAutoPlay();
        leaveAtTheNextRest();
    }
}

TEST_F(SlotAutoPlay, StopsInFreeSpinsWhileTheWayOutStaysShut) {
    enterGame("brisqen");
    force("freeSpins");
    tap("buttonAutoPlay");
    // The first free spin request proves that the series is running, which the state alone does
    // not tell.
    runUntil([this] { return !server.requestsOf("/slotgame/freespin").empty(); }, 5 * PATIENCE);
    EXPECT_THAT(usable(), ElementsAre("AutoPlay"));
    stopAutoPlay();
    reach(State::GAME_IDLE);
    // This idle lies inside the series, so the exit is still shut; leaveAtTheNextRest waits for
    // the one after it.
    EXPECT_THAT(usable(), ElementsAre("Start"));
    leaveAtTheNextRest();
}

// Stopped in the round that awards a series, or in the series, auto play stays off until the series has ended.
TEST_F(SlotAutoPlay, CannotBeSwitchedOnAgainInASeriesOfFreeSpins) {
    for (const bool inTheSeries : {false, true}) {
        SCOPED_TRACE(inTheSeries);
        enterGame("brisqen");
        // Requests left from the first pass would satisfy the wait for a free spin at once in the
        // second.
        server.requests.clear();
        force("freeSpins");
        tap("buttonAutoPlay");
        reach(State::GAME_STARTED);
        if (!inTheSeries)
            stopAutoPlay();
        runUntil([this] { return !server.requestsOf("/slotgame/freespin").empty(); }, 5 * PATIENCE);
        if (inTheSeries)
            stopAutoPlay();
        EXPECT_THAT(usable(), IsEmpty());
        // The button takes no press in the series, so this tap has to leave auto play off.
        tap("buttonAutoPlay");
        EXPECT_FALSE(autoPlays());
        leaveAtTheNextRest();
    }
}

// The credit is taken in the pause between two automatic rounds, so auto play has to end on the
// server's message and not on a refused stake.
TEST_F(SlotAutoPlay, EndsWithTheCreditThatAPushTakesAway) {
    enterGame("quillora");
    force("loss");
    tap("buttonAutoPlay");
    reach(State::GAME_STARTED);
    reach(State::GAME_IDLE);
    server.credit(-server.balance());
    runUntil([this] { return !shown<ui::ToggleButton>("buttonAutoPlay").toggled(); });
    EXPECT_FALSE(autoPlays());
    EXPECT_THAT(usable(), ElementsAre("Exit", "WinTable"));
}

// The first idle of a resumed series comes a moment before the series does, and longer while the window is down.
TEST_F(SlotAutoPlay, AResumedSeriesShutsTheWayOutAndAutoPlayFromItsFirstIdle) {
    enterGame("brisqen");
    spin("freeSpins", State::GAME_IDLE);
    allowWarning("ocket");
    server.dropConnection();
    runUntil([this] { return get<lobby::GameManagerModel>().resumeInProgress.has_value(); });
    get<lobby::GameChosen>().dispatch({"brisqen", true});
    // Stops at the early idle on purpose. Waiting for FREE_SPIN_RESUMED, as interruptAndResume
    // does, would miss the moment under test.
    runUntil(stateIs(std::string(State::GAME_IDLE)));
    EXPECT_THAT(usable(), ElementsAre("Start"));

    // Minimising draws that moment out, so both taps fall into it. Had the exit worked, the wait
    // for FREE_SPIN_RESUMED below would fail.
    window().minimise();
    run(1);
    tap("buttonAutoPlay");
    tap("buttonExit");
    window().restore();
    reach(State::FREE_SPIN_RESUMED);
    EXPECT_FALSE(autoPlays());
    EXPECT_THAT(usable(), ElementsAre("Start"));
    tap("buttonStart");
    leaveAtTheNextRest();
}

TEST_F(SlotScreen, AnIdleWithTooLittleForAStakeOffersOnlyTheWayOut) {
    enterGame("quillora");
    // Brings the balance to exactly one stake: with a bet of 100 and a balance of 1000 it credits
    // -900. The one lost round then leaves zero.
    server.credit(get<lobby::CreditModel>().totalBet() - server.balance());
    settle();
    force("loss");
    tap("buttonAutoPlay");
    reach(State::GAME_STARTED);
    reach(State::GAME_IDLE);
    // Gives auto play time to try another round before the balance and the controls are checked.
    run(1);
    EXPECT_EQ(server.balance(), 0);
    EXPECT_THAT(usable(), ElementsAre("Exit", "WinTable"));
    EXPECT_FALSE(shown<ui::ToggleButton>("buttonAutoPlay").toggled());

    tap("buttonExit");
    runUntil(screenIs("menu"));
    // A game entered with no credit has to lock its controls from its first idle, without a round
    // before it.
    enterGame("yolvani");
    EXPECT_THAT(usable(), ElementsAre("Exit", "WinTable"));
}

TEST_F(SlotScreen, SoundsSwitchedOffStayOffAtTheNextVisitAndTheMusicHasItsOwnSwitch) {
    enterGame("quillora");
    // Bound to the model's own field, so each later check reads the current value. It is read
    // again on the second visit, so the model has to outlast the game.
    const bool& soundActive = get<lobby::GameManagerModel>().soundActive;
    tap("buttonSoundBackground");
    EXPECT_TRUE(soundActive);
    tap("buttonSound");
    EXPECT_FALSE(soundActive);

    tap("buttonExit");
    runUntil(screenIs("menu"));
    enterGame("quillora");
    // Toggled means switched off here. The sound switch comes back as it was left, while the music
    // switch starts untoggled although it was tapped on the first visit.
    EXPECT_TRUE(shown<ui::ToggleButton>("buttonSound").toggled());
    EXPECT_FALSE(shown<ui::ToggleButton>("buttonSoundBackground").toggled());
    tap("buttonSound");
    EXPECT_TRUE(soundActive);
}

// Counts start signals, not rounds, so presses made while a spin is running count as well.
TEST_F(SlotScreen, EachStartKeyCountsOnceWhileItIsHeld) {
    enterGame("quillora");
    auto& starts = record<game::StartClicked>();
    // Sends a single phase of a key, so that a key can stay down while others are pressed.
    const auto send = [this](KeyPhase phase, int code, bool repeat = false) {
        window().send(platform::KeyInput{.phase = phase, .code = code, .repeat = repeat});
        step();
    };
    // Held since before the game showed, the key only repeats.
    send(KeyPhase::Down, KeyCode::SPACE, true);
    send(KeyPhase::Up, KeyCode::SPACE);
    EXPECT_THAT(starts, IsEmpty());

    // The second Down comes with no Up between and without the repeat mark, so the screen itself
    // has to remember that the key is held. The key A starts nothing, which leaves one start.
    send(KeyPhase::Down, KeyCode::SPACE);
    press({.code = KeyCode::A});
    send(KeyPhase::Down, KeyCode::SPACE);
    EXPECT_THAT(starts, SizeIs(1));

    send(KeyPhase::Up, KeyCode::SPACE);
    // After the release, three different start keys add one start each, which makes four.
    for (const int code : {KeyCode::SPACE, KeyCode::X, KeyCode::ENTER})
        press({.code = code});
    EXPECT_THAT(starts, SizeIs(4));
}

TEST_F(SlotScreen, AKeyThatStartsASpinUnderThePayTableClosesIt) {
    enterGame("brisqen");
    force("nearMiss");
    tap("buttonWinTable");
    press({.code = KeyCode::SPACE});
    reach(State::GAME_STARTED);
    EXPECT_FALSE(find("payTable"));
    reach(State::GAME_IDLE);
    // The button has to open the table again, which shows that closing it by key left nothing
    // stuck.
    tap("buttonWinTable");
    EXPECT_TRUE(find("payTable/pays"));
}

TEST_F(SlotScreen, HoldersChooseAndShowLinesAndThePayTableFollowsTheBet) {
    enterGame("quillora");
    tap("lineHolder4");
    // Four lines at 10 each make the total bet of 40.
    EXPECT_EQ(textOf("displaySelectedLines") + " " + textOf("displayTotalBet"), "4 40");
    tap("betHolder1");
    EXPECT_GT(shown<engine::Container>("payLines").numChildren(), 0u);

    const auto cell = [this](const std::string& symbol) { return textOf("payTable/" + symbol); };
    tap("buttonWinTable");
    EXPECT_EQ(cell("seven"), "5 - 7,500\n4 - 1,500\n3 - 400");
    EXPECT_EQ(cell("star"), "5 - 2,000\n4 - 400\n3 - 80");
    // The bet changes while the table is open, and the cells have to follow at once: three sevens
    // go from 400 to 800 and three stars from 80 to 160.
    get<game::BetClicked>().dispatch({.type = "increase"});
    EXPECT_THAT(cell("seven"), HasSubstr("3 - 800"));
    EXPECT_THAT(cell("star"), HasSubstr("3 - 160"));

    EXPECT_FALSE(shown<engine::Button>("buttonPayTablePrevious").enabled());
    for (int page = 0; page < 3; ++page)
        tap("buttonPayTableNext");
    EXPECT_FALSE(shown<engine::Button>("buttonPayTableNext").enabled());
    tap("buttonPayTableBack");
    tap("buttonWinTable");
    EXPECT_TRUE(find("payTable/pays"));
}

TEST_F(SlotScreen, TheDebugWindowForcesTheNextSpinOnlyAndGoesWithItsGame) {
    configureLobby([](Json& lobby) { lobby["gameDebug"] = true; });
    enterGame("quillora");
    tap("DEBUG");
    // Selects the old text so that typing replaces it, commits with Enter and returns what the
    // field then shows, which can differ from what was typed.
    const auto enter = [this](int reel, const std::string& text) {
        const std::string field = "gameDebugWindow/" + std::to_string(reel);
        tap(field);
        press({.code = KeyCode::A, .control = true});
        type(text);
        press({.code = KeyCode::ENTER});
        return textOf(field);
    };
    // An entry of 40 ends as 0, and leading zeros are dropped, so "001" ends as 1.
    EXPECT_EQ(enter(0, "40"), "0");
    EXPECT_EQ(enter(1, "001"), "1");
    // Reel 1 is left out and keeps the 1 from above, hence the "1" in second place in the request.
    for (const auto& [reel, stop] : {std::pair{0, "10"}, {2, "29"}, {3, "25"}, {4, "27"}})
        enter(reel, stop);
    tap("REPAIR");
    tap("ADD");
    tap("EXIT");

    tap("buttonStart");
    reach(State::ASK_FOR_GAMBLE);
    EXPECT_EQ(server.lastRequest("/slotgame/spin")["data"]["randoms"], Json({"10", "1", "29", "25", "27"}));
    reach(State::GAME_IDLE);
    spin("loss", State::GAME_IDLE);
    // The chosen stops are used up by one spin; the next request does not carry the field at all.
    EXPECT_FALSE(server.lastRequest("/slotgame/spin")["data"].contains("randoms"));

    tap("DEBUG");
    EXPECT_EQ(textOf("gameDebugWindow/0"), "9");
    for (const auto& part : visibleFrom(find("gameDebugWindow"))) {
        if (const auto* wins = dynamic_cast<engine::toolkit::List*>(part.get())) {
            EXPECT_EQ(wins->item(0).label, "totalWin = 3000  1 paylines");
            EXPECT_EQ(wins->item(1).label, "5 bell | win: 3000 | line: 10001");
        }
    }
    // The debug window is still open here, so an empty pop-up layer shows that it goes down with
    // its game.
    get<core::CommandMap>().execute<game::DestroyGameCommand>(game::DestroyGameVO{.force = true});
    EXPECT_THAT(onPopUpLayer(), IsEmpty());
}

// The cells of the pay table name the server's symbols and pays, which only the pay table's own page shows.
TEST_F(SlotScreen, APayTableCellThatNamesNoPayOfTheServersIsLeftBlank) {
    alterConfig("brisqen", [](Json& config) {
        // The first cell gets a symbol and the second a pay that the server does not have. Both
        // expected warnings are announced before the game is entered.
        Json& cells = layerNamed(config, "payTable")["slides"][0]["symbols"];
        cells[0]["name"] = "sphinx";
        cells[1]["textFields"][0]["name"] = "9";
    });
    for (const char* part : {"sphinx", "No root value for 9"})
        expectWarning(part);
    enterGame("brisqen");
    tap("buttonWinTable");
    EXPECT_THAT(textOf("payTable/pharaoh"), testing::Not(HasSubstr("9 -")));
    tap("buttonPayTableBack");
    // The faulty cells must not keep the game from being played.
    spin("loss", State::GAME_IDLE);
    EXPECT_EQ(shownBalance(), server.balance());
}

// Built from the pack before the player sees it, the screen finds what it lacks before anything is staked, and the
// pack is taken away and offered again.
TEST_F(SlotScreen, AScreenThatCannotBeBuiltFromItsPackRefusesThePack) {
    const auto withoutChild = [](std::string layer, std::string child) {
        // Layer and child are captured by value, since the alteration runs long after withoutChild
        // has returned.
        return [layer, child](Json& config) {
            // The named child has to exist in the pack, because erase needs an iterator to a real
            // element.
            Json& children = layerNamed(config, layer)["children"];
            children.erase(std::ranges::find_if(children, [&](const Json& each) { return each["name"] == child; }));
        };
    };
    // Pairs a part of the expected warning with the change to the pack that has to cause it.
    const std::pair<std::string, Alteration> faults[] = {
        {"unrecognizeble bonus layer wheel", [](Json& config) { layerNamed(config, "gamble")["type"] = "wheel"; }},
        {"particle pool has no component named: dust",
         [](Json& config) {
             // The update overwrites these two keys of the first symbol and keeps its others.
             config["symbols"]["symbolList"][0].update(core::parseJson(R"({"animationType": "obsolete",
                 "reelItemComponents": [{"type": "particleAnimationPoolTarget", "name": "dust"}]})"));
         }},
        {"unknown kind \"${quadLayer}\"",
         [](Json& config) {
             // Replaces the whole layer, so its name and other settings go along with its kind.
             layerNamed(config, "freeSpinPopUp") = {{"id", "${quadLayer}"}};
         }},
        {"container for its reel", [](Json& config) { layerNamed(config, "specialSymbolPopUp").erase("children"); }},
        {"must be a toggle button", [](Json& config) { layerNamed(config, "buttonSound").erase("type"); }},
        {"has no \"bonusButtonCollect\"", withoutChild("gamble", "bonusButtonCollect")},
        {"has no \"buttonPayTableBack\"", withoutChild("payTable", "buttonPayTableBack")},
    };
    logInAsGuest();
    for (const auto& [error, fault] : faults) {
        SCOPED_TRACE(error);
        expectWarning(error);
        alterConfig("brisqen", fault);
        // Chosen by signal, as the expected end is a notice over the menu and not a running game.
        get<lobby::GameChosen>().dispatch({.game = "brisqen"});
        runUntil(noticeIs(lobbyText("errorGameDownloadFailed")));
        // Both parts have to stand in the same warning, which ties the refusal to its cause.
        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("The pack of brisqen cannot be used"), HasSubstr(error))));
        EXPECT_EQ(screen(), "menu");
        EXPECT_FALSE(find("slotGame") || find("preloader"));
        // The unpacked folder has to be gone, or the refused pack would still lie there at the
        // next choice.
        EXPECT_FALSE(files.exists(packFolder("brisqen")));
        EXPECT_THAT(server.requestsOf("/slotgame/spin"), IsEmpty());
        tap("buttonClosePopUp");
    }
    // After seven refusals the same game can still be entered and played, so a refused pack does
    // not bar its game.
    enterGame("brisqen");
    spin("loss", State::GAME_IDLE);
}

} // namespace
} // namespace korvane::test
