/*
 * Drives SlotGameStateModel by its two start flags, by immediate and deferred state changes and by
 * endGame, and compares the events it raises with exact lists. The fixture writes the name of each
 * event it listens to into `heard`, so order and repetition both count. The tests replace `model`
 * freely, while the listeners stay on the shared events.
 */
#include "baseGame/signal/Events.hpp"
#include "core/TypeName.hpp"
#include "game/model/SlotGameStateModel.hpp"
#include "game/signal/SessionEvents.hpp"
#include "support/ModelTest.hpp"

namespace korvane::baseGame {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using S = SlotGameState;

struct GameStateModel : test::ModelTest {
    std::vector<std::string> heard;
    std::shared_ptr<ISlotGameStateModel> model;

    GameStateModel() {
        hear<InitializeGame, AutoPlayChanged, GameSuspended, GameIdle, FreeSpinResumed, BonusResumed, GameStarted,
             StopAvailable, ReelsStopped, SpecialReelStateStart, PayLinesStarted, AskForGamble, StartBonus,
             SpecialReelStateEnd, GameEnded>();
        model = injector.make<SlotGameStateModel>();
    }

    template <class... Events>
    void hear() {
        // The events are mapped as singletons before the first listener is added and before a
        // model is made, so both sides use the same event objects.
        injector.singletons<Events...>();
        (get<Events>().add(scope, [this] { heard.push_back(core::nameOf(typeid(Events))); }), ...);
    }

    /// Begins a new game, and goes from its idle through the given states.
    void reach(std::initializer_list<std::string_view> states) {
        model = injector.make<SlotGameStateModel>();
        model->setGameAssetsLoaded(true);
        model->setGameConfiguredWithServerConfig(true);
        for (const std::string_view state : states)
            model->changeState(state, 0);
        // Cleared last, so that a test hears nothing of the start and the walk, only what it does
        // itself afterwards.
        heard.clear();
    }
    void reachOffer() { reach({S::BONUS_RESUMED, S::ASK_FOR_GAMBLE}); }
};

TEST_F(GameStateModel, TheSecondStartFlagStartsTheGameOnceInEitherOrder) {
    // Checked from inside the event: while the game's screen is being initialized the model does
    // not yet count as initialized.
    get<InitializeGame>().add(scope, [this] { EXPECT_FALSE(model->initialized()); });
    for (const bool assetsFirst : {true, false}) {
        model = injector.make<SlotGameStateModel>();
        heard.clear();
        assetsFirst ? model->setGameAssetsLoaded(true) : model->setGameConfiguredWithServerConfig(true);
        EXPECT_THAT(heard, IsEmpty());
        // One of these two calls repeats the flag set above. In the first pass it is the assets,
        // in the second the configuration, which gives one warning each and no second start.
        model->setGameAssetsLoaded(true);
        model->setGameConfiguredWithServerConfig(true);
        EXPECT_THAT(heard, ElementsAre("InitializeGame", "GameIdle"));
        EXPECT_TRUE(model->initialized());
    }
    EXPECT_THAT(warnings, ElementsAre("game assets loaded twice",
                                      "setting game configured to truewhile that is already the state of the game"));
}

TEST_F(GameStateModel, AGameEndedWhileItsScreenIsBuiltNeverStarts) {
    // The listener ends the game in the middle of the second start flag's call, before the model
    // has reached its idle state.
    get<InitializeGame>().add(scope, [this] { model->endGame(true); });
    reach({});
    EXPECT_FALSE(model->initialized());
    EXPECT_EQ(model->state(), S::GAME_SUSPENDED);
}

TEST_F(GameStateModel, ADeferredRequestNeverReachesALaterStayEvenInTheSameState) {
    reach({});
    model->changeState(S::GAME_STARTED, 1);
    // Enters idle anew at once. The start asked for above belonged to the earlier stay, so it is
    // dropped although the state has the same name when its delay of 1 runs out.
    model->changeState(S::RESTART_GAME_IDLE, 0);
    model->changeState(S::GAME_IDLE, std::nullopt);
    frameClock.advance(2);
    EXPECT_THAT(heard, ElementsAre("GameIdle"));

    model->changeState(S::PAYLINES); // denied, which leaves the next its turn
    model->changeState(S::FREE_SPIN_RESUMED);
    model->changeState(S::GAME_STARTED);
    // Requests without a delay wait for the frame clock, so nothing has moved yet. At the next
    // advance PAYLINES is denied, FREE_SPIN_RESUMED is taken, and GAME_STARTED lapses with the
    // stay it was made in.
    EXPECT_EQ(model->state(), S::GAME_IDLE);
    frameClock.advance(0.01);
    EXPECT_THAT(heard, ElementsAre("GameIdle", "FreeSpinResumed"));
}

TEST_F(GameStateModel, StartingFromTheOfferPassesTheRoundsEndAndIdle) {
    reachOffer();
    model->changeState(S::GAME_STARTED, 0);
    EXPECT_THAT(heard, ElementsAre("GameEnded", "GameIdle", "GameStarted"));

    reachOffer();
    // Ends the game halfway through the walk to GAME_STARTED, so the GameIdle and GameStarted of
    // the first part must not follow.
    get<GameEnded>().add(scope, [this] { model->endGame(true); });
    model->changeState(S::GAME_STARTED, 0);
    EXPECT_THAT(heard, ElementsAre("GameEnded", "GameSuspended")) << "the rest of the walk must raise nothing";
}

TEST_F(GameStateModel, OnlyAnUnforcedEndPassesIdleAndOnlyWhereTheRoundLeadsThere) {
    reachOffer();
    model->endGame();
    EXPECT_THAT(heard, ElementsAre("GameEnded", "GameIdle", "GameSuspended"));

    reachOffer();
    model->endGame(true);
    EXPECT_THAT(heard, ElementsAre("GameSuspended"));

    // From a started round an unforced end goes straight to suspended, just as a forced one does,
    // and without a warning.
    reach({S::GAME_STARTED});
    model->endGame();
    EXPECT_THAT(heard, ElementsAre("GameSuspended"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(GameStateModel, AnEndedModelIsResetAndSilent) {
    reach({});
    model->setAutoPlay(true);
    model->setAutoPlay(true);
    // Still waiting for the next frame when the model is ended, so advancing the clock below must
    // not bring the start back.
    model->changeState(S::GAME_STARTED);
    model->endGame();
    model->endGame();
    model->changeState(S::GAME_IDLE, 0);
    frameClock.advance(1);
    EXPECT_THAT(heard, ElementsAre("AutoPlayChanged", "AutoPlayChanged", "GameSuspended"));
    EXPECT_FALSE(model->autoPlay());
    EXPECT_FALSE(model->initialized());
}

} // namespace
} // namespace korvane::baseGame
