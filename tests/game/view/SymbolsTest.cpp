/*
 * Checks that pooled symbol items are handed out, animated and taken back without keeping anything
 * from their last use, and that some payline and mini reel views react as their state says. A pool
 * is built from the fixture's symbol config, so each pool test alters the config first and calls
 * makePool after. Time passes when a test calls run, which lets a test stop in the middle of a
 * tween or a spin and look at the item there.
 */
#include "engine/display/Image.hpp"
#include "game/slotGame/view/freeSpin/ExtraScatterViews.hpp"
#include "game/slotGame/view/payLine/PayLineHolders.hpp"
#include "game/slotGame/view/payLine/TextureMaskStyle.hpp"
#include "game/view/ReelsFixture.hpp"

namespace korvane::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SymbolPool : public ReelsFixture {
protected:
    SymbolPoolPtr makePool() { return std::make_shared<SymbolPoolCollection>(engine, assets, symbols); }
};

// Filling makes one item fewer than the configured number: b takes the default of 3 and gets 2.
// The -1 of c fills nothing and logs nothing, so the line for b stays the last one.
TEST_F(SymbolPool, IsFilledOneShortAndHandsOutWhatCameBackLast) {
    symbols->symbolList.resize(3);
    symbols->defaultInitial = 3;
    symbol("a").initial = 4;
    symbol("c").initial = -1;
    std::string lastCount;
    logger.logged.add(scope, [&](const core::LogLine& line) { lastCount = line.message; });
    const auto pool = makePool();
    EXPECT_EQ(lastCount, "NUMBER OF SYMBOLS IN POOL: 2 FOR SYMBOL: b");

    SymbolItem* first = pool->getSymbol("a");
    SymbolItem* second = pool->getSymbol("a");
    // With initial at 4 the pool holds three items of a, and this call takes the last. The next
    // one has to make a fourth, and that logs the new total.
    pool->getSymbol("a");
    EXPECT_THAT(lastCount, HasSubstr("SYMBOL: b"));
    pool->getSymbol("a");
    EXPECT_EQ(lastCount, "NUMBER OF SYMBOLS IN POOL: 4 FOR SYMBOL: a");

    pool->returnSymbol(*first);
    pool->returnSymbol(*second);
    // Returned items are stacked: second went back after first, so it comes out before it.
    EXPECT_EQ(pool->getSymbol("a"), second);
    EXPECT_EQ(pool->getSymbol("z"), nullptr);
    EXPECT_THAT(warnings, ElementsAre("symbol missing in configz"));
}

TEST_F(SymbolPool, ATweenItemComesHomeUnchangedHoweverOftenItWasLifted) {
    symbol("a").animationType = ui::AnimationType::TWEEN_ANIMATION;
    symbol("a").tweenConfig = {.scale = 2, .duration = 0.5, .repeat = 2, .rotation = 1};
    const auto pool = makePool();
    SymbolItem& item = *pool->getSymbol("a");
    const auto sprite = item.displayObject();
    const auto home = stage.add<engine::Sprite>();
    home->setPosition(30, 40);
    home->addChild(sprite);
    sprite->setPosition(1, 2);

    // One animation lasts 0.5 × 2 = 1 second, and the second call starts it afresh at 0.2. After
    // 0.9 more the item is still lifted, and 0.2 later it is down. If the second call took the
    // pop-up layer for the item's home, the sprite would not return to its parent.
    item.animate(true);
    run(0.2);
    item.animate(true);
    run(0.9);
    EXPECT_EQ(sprite->parent(), &engine.popUps());
    // The lifted sprite keeps its place on the stage: 30 + 1 and 40 + 2.
    EXPECT_EQ(sprite->position(), (engine::Point{31, 42}));
    run(0.2);
    EXPECT_EQ(sprite->parent(), home.get());
    EXPECT_EQ(sprite->position(), (engine::Point{1, 2}));

    item.animate(false);
    EXPECT_EQ(sprite->scaleY(), 1);
    EXPECT_EQ(sprite->rotation(), 0);
}

TEST_F(SymbolPool, AWinSkipsTheClipWhenSuppressedAndTheBoxWhenItLiesOnALine) {
    symbol("a").reelItemComponents = {ui::MovieClipReelComponentVO(),
                                      ui::SpecialBoxAnimationReelComponentVO{.texture = "glow"}};
    const auto pool = makePool();
    SymbolItem& item = *pool->getSymbol("a");

    const auto running = [&](bool suppress, int line) {
        const PayLineVO win{.line = line};
        item.animate(false);
        item.animate(true, suppress, &win);
        const bool box = item.displayObject()->numChildren() == 2;
        // The box takes one place on the frame clock itself, so beside a box the clip counts as
        // running only if the clock holds more than one entry.
        return std::pair{frameClock.size() > (box ? 1u : 0u), box};
    };
    EXPECT_EQ(running(false, 0), std::pair(true, false));
    EXPECT_EQ(running(true, -1), std::pair(false, true));
}

TEST_F(SymbolPool, TheSpecialSymbolHasItsExtraEffectsOnlyWhileTheHolderShowsIt) {
    symbols->extraScatter = {.reelItemComponents = {ui::TweenReelComponentVO{.scale = 2}}};
    const auto pool = makePool();
    const auto holder = stage.add<ExtraScatterContainer>(frameClock, pool);
    SymbolItem& onAReel = *pool->getSymbol("a");
    // The pool hands back the item returned last, so this sends the same item through the pool and
    // shows what the trip gave it or took from it.
    const auto comesBackWithEffects = [&] {
        pool->returnSymbol(onAReel);
        return pool->getSymbol("a")->hasExtraScatterComponents();
    };

    holder->setExtraScatter("a");
    run(0.2);
    // An item already on a reel is left alone when the special symbol is set; its effects change
    // on its way through the pool.
    EXPECT_FALSE(onAReel.hasExtraScatterComponents());
    EXPECT_TRUE(comesBackWithEffects());
    EXPECT_TRUE(pool->getSymbol("a")->hasExtraScatterComponents()) << "an item made meanwhile";
    EXPECT_FALSE(pool->getSymbol("b")->hasExtraScatterComponents());
    holder->uninit();
    EXPECT_FALSE(comesBackWithEffects());

    holder->setExtraScatter("a");
    // Here uninit comes before the time that the holder needs to show the symbol, so the run that
    // follows must not bring the effects back.
    holder->uninit();
    run(0.2);
    EXPECT_FALSE(comesBackWithEffects());

    holder->setExtraScatter("a");
    pool->destroy();
    // The pool is gone first in this order, and uninit must still empty the holder.
    holder->uninit();
    EXPECT_EQ(holder->numChildren(), 0u);
}

TEST_F(SymbolPool, CopiesOfASymbolsEffectsLeaveOutItsPicturesAndAreNotAttached) {
    symbol("a").reelItemComponents = {ui::MovieClipReelComponentVO(), ui::TweenReelComponentVO{.scale = 2},
                                      ui::ShineFilterReelComponentVO()};
    const auto pool = makePool();
    SymbolItem& item = *pool->getSymbol("b");
    // Of the three components of a, the movie clip is a picture and is left out, which leaves the
    // tween and the shine filter. The copies are made for item but not added to it, as the last
    // check shows.
    EXPECT_EQ(pool->getSpecialSymbolComponents("a", item).size(), 2u);
    EXPECT_TRUE(pool->getSpecialSymbolComponents("z", item).empty());
    EXPECT_TRUE(item.components().empty());
}

TEST_F(SymbolPool, TheMiniReelLandsOnEachSymbolThatItsStripHas) {
    const auto popUp = stage.add<ExtraScatterPopUp>(engine);
    const ui::UILayerVO layer{.children = {{.id = "${containerLayer}", .width = CELL, .height = CELL}},
                              .extraData = idsOf("abca")};
    popUp->addMiniReel(layer, makePool(), boxes, 1, 0.05);
    const auto& miniReel = dynamic_cast<Reel&>(*popUp->childAt(0));

    // Neighbouring ids differ, so every start has to move the reel on to another symbol. At 2.9
    // seconds it is not yet stopping, and one second later it rests on the id asked for.
    for (const std::string& id : idsOf("abcab")) {
        popUp->startAnimation(id);
        run(2.9);
        EXPECT_FALSE(miniReel.isStoppedInProgress());
        run(1);
        EXPECT_THAT(miniReel.column().mainSymbols(), ElementsAre(id));
        popUp->setSpecialSymbolText("shuffled");
    }
    // The strip has no t to land on, so the reel is hidden and the warning names the layer's
    // extraData.
    popUp->startAnimation("t");
    EXPECT_FALSE(miniReel.visible());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("extraData")));
}

using LineHolder = test::EngineFixture;

TEST_F(LineHolder, IsDimmedWhileItsLineIsNotSelectedAndStillTakesTouches) {
    const auto holder = stage.add<PayLineHolderLineNumber>();
    holder->setDefaultState(std::make_shared<engine::Image>(engine::Texture::solid(20, 20, engine::WHITE)));
    holder->payLines = {3};
    int triggers = 0;
    holder->triggered().add(scope, [&] { ++triggers; });

    holder->setLinesSelected(3);
    tap(*holder);
    EXPECT_EQ(holder->alpha(), 0.5);
    EXPECT_EQ(triggers, 1);
    holder->setLinesSelected(4);
    EXPECT_EQ(holder->alpha(), 1);
}

using TextureMask = test::EngineFixture;

TEST_F(TextureMask, DrawsOnlyWhatReachesItsThreshold) {
    const auto style = std::make_shared<TextureMaskStyle>();
    stage.add<engine::Image>(engine::Texture::solid(20, 20, engine::WHITE, 0.4))->setStyle(style);
    EXPECT_EQ(colorAt(10, 10), engine::BLACK);
    style->setThreshold(0.3);
    // White at alpha 0.4 over black gives 0.4 × 255 = 102, which is 0x66 in each channel. The
    // default threshold lies above 0.4, so nothing was drawn before.
    EXPECT_TRUE(test::sameColor(colorAt(10, 10), 0x666666));
}

} // namespace
} // namespace korvane::game
