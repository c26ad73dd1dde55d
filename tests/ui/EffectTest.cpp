/*
 * Runs animated effects on symbols and layers and checks them by pixels, display list and clocks.
 * itemWith places a symbol, reads effect records from JSON and lets the factory turn them into
 * components; animate then starts or stops them while run moves time on. Items and pool are shared
 * within a test, so a pool must be filled before an item that borrows from it is made. The last
 * two tests check the fire's bitmap and bitmap scrolling without a client.
 */
#include "core/Random.hpp"
#include "engine/assets/Xml.hpp"
#include "engine/display/PopUps.hpp"
#include "ui/LayerTest.hpp"
#include "ui/view/effect/EffectFactory.hpp"
#include "ui/view/effect/FilterComponents.hpp"
#include "ui/view/effect/Fire.hpp"
#include "ui/view/effect/ParticleComponents.hpp"

namespace korvane::ui {
namespace {

using engine::Pixel;

struct Effects : LayerTest {
    static constexpr std::string_view SPARKS = R"("config": "sparks", "texture": "green", "name": "sparks")";

    /// An item at (300, 300) on the stage, with a green picture and the effects.
    EffectsAnimableItem& itemWith(std::string_view effects, const std::string& textureKey = "frame") {
        const auto reel = root->add<engine::Sprite>();
        reel->setPosition(200, 200);
        const auto sprite = reel->add<engine::Sprite>();
        sprite->setPosition(100, 100);
        // This picture is child 0, so a count of 1 means no emitter and 2 means one.
        sprite->add<engine::Image>(assets->texture("green"));

        EffectsAnimableItem& item = items.emplace_back(sprite);
        for (const auto& record :
             readEffects(core::parseJson(fmt::format("[{}]", effects)), EffectHost::Symbol, logger)) {
            if (auto component = factory().make(record, item, textureKey))
                item.addComponent(std::move(component));
        }
        return item;
    }

    EffectFactory factory() { return {engine(), *assets, pool}; }

    void fillPool(int amount = 1) {
        factory().fillPool({.texture = "green", .config = "sparks", .name = "sparks", .amount = amount});
    }

    static const auto& filtersOf(const IAnimatableItem& item) {
        return dynamic_cast<const engine::FilterChain&>(*item.displayObject()->filter()).filters();
    }

    std::size_t clockWork() {
        return engine().frameClock().size() + engine().tweenClock().size() + engine().timerClock().size();
    }

    // Components and pooled emitters are let go while the assets and the engine still exist; the
    // base class takes those down.
    void TearDown() override {
        items.clear();
        pool.reset();
        LayerTest::TearDown();
    }

    // A deque, because itemWith hands out references and a vector would move the items when it
    // grows.
    std::deque<EffectsAnimableItem> items;
    std::shared_ptr<ParticlePool> pool = std::make_shared<ParticlePool>();
};

TEST_F(Effects, EveryKindChangesThePictureAndDestroyingItWhileItRunsLeavesNothing) {
    // The pool is filled before the idle count is taken, so work of its own does not look like a
    // leftover.
    fillPool();
    run(2);
    const std::size_t idleWork = clockWork();
    for (const std::string_view type :
         {"movieClipAnimation", "tweenAnimation", "particleAnimation", "imageAnimation", "particleAnimationPoolTarget",
          "shineFilter", "chromaticAberrationFilter", "gpuParticleAnimation", "fireBitmapped", "specialBoxAnimation"}) {
        SCOPED_TRACE(type);
        // The comma builds a bare item first and then takes the picture, which is the state that
        // destroy must bring back.
        const auto plain = (itemWith(""), pixels().pixels);
        items.back().displayObject()->dispose();

        // No texture is called just frame: the pictures are frame0 to frame9. imageAnimation is
        // therefore keyed to red, which exists under that very name.
        auto& item = itemWith(fmt::format(R"({{"type": "{}", "scale": 2, "duration": 0.8, {}}})", type,
                                          type == "specialBoxAnimation" ? R"("texture": "frame")" : SPARKS),
                              type == "imageAnimation" ? "red" : "frame");
        // A stop and a doubled start must not leave a second copy of the effect, which the single
        // destroy below would miss.
        item.animate(true);
        item.animate(false);
        item.animate(true);
        item.animate(true);
        run(0.4);
        EXPECT_TRUE(pixels().pixels != plain);

        item.components()[0]->destroy();
        EXPECT_TRUE(pixels().pixels == plain);
        EXPECT_EQ(clockWork(), idleWork);
        EXPECT_EQ(engine().popUps().numChildren(), 0U);
        item.displayObject()->dispose();
    }
}

TEST_F(Effects, ALiftedSymbolThatIsStartedAgainStillReturnsToItsReel) {
    auto& item = itemWith(R"({"type": "tweenAnimation", "scale": 2, "ease": "linear"})");
    const auto sprite = item.displayObject();
    const engine::Container* reel = sprite->parent();
    item.animate(true);
    run(0.5);
    item.animate(true);
    run(0.75);
    // While lifted, the symbol has its stage position; in the reel it is at (100, 100). A linear
    // growth from 1 to 2 is at 1.75 after three quarters.
    EXPECT_EQ(sprite->position(), (engine::Point{300, 300}));
    EXPECT_NEAR(sprite->scaleX(), 1.75, 1e-6);

    run(0.3);
    EXPECT_EQ(sprite->parent(), reel);
    EXPECT_EQ(sprite->bounds(), (engine::Rect{100, 100, 100, 100}));
}

TEST_F(Effects, AShineAndAColourSplitShareOneChainWinAfterWin) {
    auto& item = itemWith(R"({"type": "shineFilter"}, {"type": "chromaticAberrationFilter"})");
    item.animate(true);
    item.animate(false);
    EXPECT_EQ(item.displayObject()->filter(), nullptr);
    item.animate(true);
    // Two filters after the second start, so the first win's pair is gone rather than added to.
    ASSERT_EQ(filtersOf(item).size(), 2U);

    const auto& shine = dynamic_cast<const engine::ShineFilter&>(*filtersOf(item)[0]);
    const auto& split = dynamic_cast<const engine::ChromaticAberrationFilter&>(*filtersOf(item)[1]);
    EXPECT_EQ(shine.tint(), (std::array{1.0, 1.0, 0.7}));
    run(0.4);
    EXPECT_NEAR(shine.intensity(), 0.5, 1e-6);
    run(0.6);
    EXPECT_EQ(shine.intensity(), 0);
    EXPECT_NEAR(split.angle(), 3.14, 1e-6);
    run(1.5);
    EXPECT_NEAR(shine.position(), -1, 1e-6);
}

TEST_F(Effects, AGlowLiesUnderItsShineWhichReplacesAnEarlierColourSplit) {
    auto& item = itemWith(R"({"type": "chromaticAberrationFilter"}, {"type": "shineFilter", "glow": true})");
    item.animate(true);
    // Still two filters, but glow and shine: the split that was listed first has no place in the
    // chain.
    ASSERT_EQ(filtersOf(item).size(), 2U);
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::GlowFilter>(filtersOf(item)[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::ShineFilter>(filtersOf(item)[1]));
    item.animate(false);
    EXPECT_EQ(item.displayObject()->filter(), nullptr);
}

TEST_F(Effects, APooledEmitterGoesToOneItemAtATime) {
    const std::string borrowing = R"({"type": "particleAnimationPoolTarget", "name": "sparks"})";
    // An unknown name fails when the item is made, not when it is started.
    EXPECT_THAT([&] { itemWith(borrowing); },
                testing::ThrowsMessage<std::runtime_error>("particle pool has no component named: sparks"));
    fillPool(2);
    auto& first = itemWith(borrowing);
    auto& second = itemWith(borrowing);
    auto& third = itemWith(borrowing);
    // The doubled start of first must take just one of the two emitters, or second would go
    // without.
    first.animate(true);
    first.animate(true);
    second.animate(true);
    third.animate(true);
    EXPECT_EQ(first.displayObject()->numChildren(), 2U);
    EXPECT_EQ(second.displayObject()->numChildren(), 2U);
    EXPECT_EQ(third.displayObject()->numChildren(), 1U);
    second.animate(false);
    first.animate(false);
    third.animate(true);
    EXPECT_EQ(first.displayObject()->numChildren(), 1U);
    EXPECT_EQ(third.displayObject()->numChildren(), 2U);
}

TEST_F(Effects, APoolWhoseEmittersCannotBeMadeLendsNothingAndStopsNoGame) {
    expectWarning("Cannot make the emitter \"nope\"");
    factory().fillPool({.texture = "green", .config = "nope", .name = "dust", .amount = 3});
    // The name dust is known although its pool is empty, so making the item does not throw as it
    // does for an unknown name.
    auto& item = itemWith(R"({"type": "particleAnimationPoolTarget", "name": "dust"})");
    item.animate(true);
    EXPECT_EQ(item.displayObject()->numChildren(), 1U);
}

TEST_F(Effects, AMaskClipsAnEmitterUnlessItHasNoArea) {
    const auto showsAtItsSource = [this](std::string_view mask) {
        auto& item = itemWith(fmt::format(
            R"({{"type": "particleAnimation", "position": {{"x": 150, "y": 150}}, "mask": {}, {}}})", mask, SPARKS));
        // The emitter's (150, 150) is (450, 450) on the stage, outside the 100-unit picture, so a
        // change there comes from particles.
        const std::uint32_t plain = pixels().argbAt(450, 450);
        item.animate(true);
        run(0.5);
        const bool lit = pixels().argbAt(450, 450) != plain;
        item.destroy();
        return lit;
    };
    // The first mask spans 140 to 160 and holds the source at 150; the second ends at 140 and cuts
    // it off; the third has no height, thus no area, and is ignored.
    EXPECT_TRUE(showsAtItsSource(R"({"x": 140, "y": 140, "width": 20, "height": 20})"));
    EXPECT_FALSE(showsAtItsSource(R"({"width": 140, "height": 140})"));
    EXPECT_TRUE(showsAtItsSource(R"({"width": 140})"));
}

TEST_F(Effects, AFireBeginsWithAWhiteFrameVanishesOnAStopAndGoesOnWhereItWas) {
    auto& item = itemWith(R"({"type": "fireBitmapped", "width": 60, "height": 80, "position": {"x": 10}})");
    // The fire starts at x 310, so this is a pixel just inside its upper left corner, with the
    // green picture behind it.
    const auto corner = [this] { return pixels().argbAt(311, 301); };
    item.animate(true);
    step();
    EXPECT_EQ(corner(), 0xFFFFFFFF);
    item.animate(false);
    EXPECT_EQ(corner(), 0xFF00FF00);
    item.animate(true);
    step();
    EXPECT_EQ(corner(), 0xFF00FF00);
}

TEST_F(Effects, APooledKindOfEmitterThatIsStoppedBeforeItsTimerNeverAppearsAndATimedOneRetires) {
    auto& item = itemWith(fmt::format(R"({{"type": "gpuParticleAnimation", "emit": 0.5, {}}})", SPARKS));
    auto& destroyed = itemWith(fmt::format(R"({{"type": "gpuParticleAnimation", {}}})", SPARKS));
    item.animate(true);
    item.animate(false);
    destroyed.animate(true);
    destroyed.destroy();
    run(0.1);
    ASSERT_EQ(item.displayObject()->numChildren(), 1U);
    EXPECT_EQ(destroyed.displayObject()->numChildren(), 1U);

    item.animate(true);
    run(0.7);
    const auto& emitter = dynamic_cast<const engine::ParticleEmitter&>(*item.displayObject()->childAt(1));
    // 100 particles with a life of 1 s mean 100 births a second, so 0.5 s of emission makes 50,
    // and at 0.7 s none has died yet.
    EXPECT_NEAR(static_cast<double>(emitter.particles().size()), 50, 1);
    run(1);
    EXPECT_FALSE(emitter.onClock());
    EXPECT_EQ(engine().particleStore().idle.size(), 1U);
}

TEST_F(Effects, AnEmitterWithAnAtlasXMLTakesItsPicturesFromTheAtlasOfItsTexturesName) {
    const auto fromAtlas = [this](std::string_view texture) -> auto& {
        return itemWith(fmt::format(
            R"({{"type": "gpuParticleAnimation", "config": "sparks", "texture": "{}", "atlasXML": "any"}})", texture));
    };
    // green exists as a picture but not as an atlas, and with atlasXML the name has to be that of
    // an atlas.
    expectWarning("the texture \"green\" is missing");
    EXPECT_TRUE(fromAtlas("green").components().empty());

    fromAtlas("sheet").animate(true);
    run(0.5);
    EXPECT_EQ(pixels().argbAt(302, 302), 0xFFFFFF00) << "red embers add to the green picture";
}

TEST_F(Effects, RadialParticlesCircleTheirEmitter) {
    const auto config = engine::ParticleConfig::fromXml(engine::parseXml(R"(<particleEmitterConfig>
        <emitterType value="1"/><maxParticles value="1"/><particleLifespan value="2"/>
        <maxRadius value="100"/><minRadius value="0"/><rotatePerSecond value="90"/></particleEmitterConfig>)"));
    const auto emitter = root->add<engine::ParticleEmitter>(engine(), config, std::vector{assets->texture("green")});
    emitter->start(std::nullopt);
    // One particle per 2 s of life: the first step creates it, the second ages it by 1 s. Its
    // radius has then gone halfway from 100 to 0 and it has turned by 90 degrees, hence (0, -50).
    emitter->advanceTime(2);
    emitter->advanceTime(1);
    EXPECT_NEAR((emitter->particles().at(0).position - engine::Point{0, -50}).length(), 0, 1e-3);

    EXPECT_THROW(engine::ParticleConfig::fromXml(engine::parseXml(
                     R"(<particleEmitterConfig><maxParticles value="9000000"/></particleEmitterConfig>)")),
                 engine::AssetError);
}

TEST_F(Effects, AnImageLayerGetsOnlyTheEmittersThatCanBeMade) {
    expectWarning("Cannot make the emitter \"nope\"");
    UILayerVO record = layer(R"({"texture": "green"})");
    // Set directly, past the reader: the tween is no emitter, nope cannot be made, and sparks is
    // the one that remains.
    record.effectComponents = {TweenReelComponentVO{}, ParticleAnimationReelComponentVO{"green", "nope"},
                               ParticleAnimationReelComponentVO{"green", "sparks"}};
    EXPECT_EQ(builder().handleImageLayerComponents(record)->components().size(), 1U);
}

TEST(Fire, BurnsInItsPaletteFromTheBottomMiddle) {
    EXPECT_EQ(FireBitmapData::PALETTE.apply({.red = 100}), (Pixel{255, 0, 0, 240}));
    EXPECT_EQ(FireBitmapData::PALETTE.apply({.red = 128}), (Pixel{255, 128, 0, 255}));
    EXPECT_EQ(FireBitmapData::CONTRAST.apply({.red = 100}).green, 0);
    EXPECT_EQ(FireBitmapData::CONTRAST.apply({.red = 120}).green, 80);

    // A fixed seed gives the same flames in each run, so the averages below are repeatable.
    core::Random random(1);
    FireBitmapData fire(320, 435, random);
    int atBase = 0;
    int atTop = 0;
    for (int frame = 0; frame < 60; ++frame) {
        fire.step();
        atBase += fire.bitmap().colorAt(160, 420).alpha;
        atTop += fire.bitmap().colorAt(160, 20).alpha;
    }
    EXPECT_GT(atBase / 60, 100);
    EXPECT_LT(atTop / 60, 10);
}

TEST(Bitmaps, ScrollRoundTheirEdgesEvenByMoreThanTheirSize) {
    const Pixel mark{1, 2, 3, 255};
    engine::Bitmap bitmap(4, 3);
    bitmap.setColorAt(3, 0, mark);
    // Across, 3 + 1 = 4 wraps to 0; down, 0 - 14 = -14 wraps to 1, as -14 + 5 * 3 = 1.
    bitmap.scroll(1, -14);
    EXPECT_EQ(bitmap.colorAt(0, 1), mark);

    engine::Bitmap copy(2, 2);
    copy.copyPixels(bitmap, 0, 1, 1, 1, 1, 0);
    EXPECT_EQ(copy.colorAt(1, 0), mark);
}

} // namespace
} // namespace korvane::ui
