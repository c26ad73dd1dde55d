/*
 * Renders small scenes and compares single pixels with colours worked out by hand. Textures come
 * from functions that give a value for each pixel, so the expected result follows from the
 * formula. Other tests ask whether a change calls for a new frame, or read the cost counters of
 * the last picture. Those counters are refreshed by drawing, so a picture has to be taken before
 * they are read.
 */
#include "engine/display/Image.hpp"
#include "engine/display/Polyline.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/filter/Filters.hpp"
#include "engine/render/FrameCost.hpp"
#include "engine/render/Painter.hpp"
#include "engine/texture/RenderTexture.hpp"
#include "support/EngineFixture.hpp"

#include <numbers>

namespace korvane::engine {
namespace {

using test::sameColor;

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;
constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr double SCREEN_PIXELS = 640 * 360;

/// `argbAt` gives each premultiplied pixel.
std::vector<std::uint8_t> pixelsOf(int width, int height, const std::function<std::uint32_t(int, int)>& argbAt) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        const std::uint32_t argb = argbAt(i % width, i / width);
        // Puts the bytes in the order red, green, blue, alpha: 0x80112233 is stored as 11 22 33
        // 80. Rows follow each other from the top.
        for (const int shift : {16, 8, 0, 24}) {
            pixels.push_back(static_cast<std::uint8_t>(argb >> shift));
        }
    }
    return pixels;
}

TexturePtr textureOf(int width, int height, const std::function<std::uint32_t(int, int)>& argbAt) {
    return Texture::fromPixels(width, height, pixelsOf(width, height, argbAt));
}

class Drawing : public test::EngineFixture {
protected:
    struct Spot {
        int x;
        int y;
        Color color;
    };

    // As a default argument, the builtin gives the line of the caller, so a failure points to the
    // test rather than to this helper.
    void expectColors(const std::vector<Spot>& spots, int line = __builtin_LINE()) {
        for (const Spot& spot : spots) {
            EXPECT_TRUE(sameColor(colorAt(spot.x, spot.y), spot.color))
                << "at " << spot.x << ", " << spot.y << " in line " << line;
        }
    }

    static std::shared_ptr<Quad> quadIn(Container& parent, const Rect& area, Color color = WHITE) {
        auto quad = parent.add<Quad>(area.width, area.height, color);
        quad->setPosition(area.x, area.y);
        return quad;
    }

    /// Whether the change makes the engine ask for a frame.
    bool redraws(const std::function<void()>& change) {
        // Drawing first settles whatever was pending, so the answer depends on the change alone.
        // The change stays in place, and later calls in a test build on it.
        picture();
        change();
        return engine.needsRender();
    }
};

TEST_F(Drawing, OrderTransformsAndAlphaCompose) {
    stage.setColor(0x202020);
    // Twice as wide as the window, so stage x is halved on screen while y is kept.
    stage.setStageSize(1280, 360);
    quadIn(stage, {0, 0, 200, 100}, RED);
    const auto group = stage.add<Sprite>();
    group->setPosition(300, 50);
    group->setRotation(std::numbers::pi / 2);
    group->setScale(2);
    group->setAlpha(0.5);
    // Turned and doubled, this covers x from 100 to 300 and y from 50 to 150 on the stage, which
    // is 50 to 150 both ways in the window.
    quadIn(*group, {0, 0, 50, 100}, BLUE);
    quadIn(engine.nativeOverlay(), {0, 90, 20, 20}, GREEN);
    quadIn(stage, {0, 0, 20, 20}, GREEN)->setBlendMode(BlendMode::ADD);

    expectColors({{25, 25, RED},
                  {75, 75, 0x800080},
                  {125, 125, 0x101090},
                  {155, 125, 0x202020},
                  {15, 95, GREEN},
                  {5, 5, 0xFFFF00}});
    // The screenshot has the same colours, with the alpha forced to full.
    EXPECT_EQ(engine.screenshot().argbAt(75, 75), picture().argbAt(75, 75) | OPAQUE);
}

TEST_F(Drawing, AtlasRegionsAreTurnedUprightAndKeepTheirTrimmedMargins) {
    // Upright, the picture is 20 by 10, red on the left and green on the right. Turned clockwise, red is on top.
    const auto atlas = textureOf(30, 30, [](int x, int y) {
        return OPAQUE | (x < 10 || x >= 20 || y < 5 || y >= 25 ? BLUE : y < 15 ? RED : GREEN);
    });
    // The region is 10 by 20 in the atlas and 20 by 10 upright. The negative offsets put it at
    // (10, 20) inside an untrimmed 40 by 40.
    const auto image = stage.add<Image>(atlas->subTexture({10, 5, 10, 20}, Rect{-10, -20, 40, 40}, true));
    EXPECT_EQ(image->bounds(), (Rect{0, 0, 40, 40}));
    // Checks the first and last pixels of the picture and the ones just beyond its edges. Blue at
    // any of these would mean that the atlas around the region leaks in.
    expectColors({{10, 20, RED}, {29, 29, GREEN}, {9, 25, BLACK}, {30, 25, BLACK}, {15, 19, BLACK}, {15, 30, BLACK}});

    image->setColor(0x800000);
    expectColors({{15, 25, 0x800000}, {25, 25, BLACK}});
}

TEST_F(Drawing, BadTexturesAreRefused) {
    // Four pixels need sixteen bytes.
    EXPECT_THROW(Texture::fromPixels(2, 2, {1, 2, 3}), std::invalid_argument);
    EXPECT_THROW(RenderTexture(100000, 10), std::invalid_argument);
    const auto texture = Texture::empty(2, 2);
    // The byte count is right for one pixel, but column 2 lies outside a texture two wide.
    EXPECT_THROW(texture->upload(2, 0, 1, 1, std::vector<std::uint8_t>(4)), std::invalid_argument);
    EXPECT_THROW(texture->subTexture({0, 0, std::nan(""), 1}), std::invalid_argument);
}

TEST_F(Drawing, AStronglyShrunkPictureIsAveragedNotSampled) {
    // Odd sides leave their last row and column out of the next level.
    for (const int side : {256, 253}) {
        stage.removeChildren();
        // One column in four is white, so the true average is 0xFF / 4, about 0x40. Reading single
        // texels would give black or white depending on the column, which is why neighbouring
        // pixels are compared.
        const auto stripes = textureOf(side, side, [](int x, int) { return OPAQUE | (x % 4 == 0 ? WHITE : BLACK); });
        stage.add<Image>(stripes)->setScale(1.0 / 6);
        expectColors({{10, 10, 0x404040}, {11, 10, 0x404040}, {12, 10, 0x404040}, {40, 40, 0x404040}});
    }
}

TEST_F(Drawing, AShrunkPictureOfOddSizeIsAveragedAlongEachAxisApart) {
    // Red lines across the top half, green ones down the bottom half: texels taken from the wrong row or column
    // would mix the two.
    const auto lines = textureOf(257, 255, [](int x, int y) {
        return y < 128 ? OPAQUE | (y % 4 == 0 ? RED : BLACK) : OPAQUE | (x % 4 == 0 ? GREEN : BLACK);
    });
    stage.add<Image>(lines)->setScale(1.0 / 6);
    // Rows 8 and 34 show the texture around rows 48 and 204, one on either side of the change at
    // 128. Each is checked in two columns.
    expectColors({{6, 8, 0x400000}, {30, 8, 0x400000}, {6, 34, 0x004000}, {30, 34, 0x004000}});
}

TEST_F(Drawing, MasksAreLiveAndMayBeInvertedOrTurned) {
    const auto layer = stage.add<Sprite>();
    layer->setPosition(100, 0);
    quadIn(*layer, {0, 0, 200, 200}, RED)->setAlpha(0.5);
    const Color shown = 0x800000;

    const auto box = std::make_shared<Quad>(50, 100);
    layer->setMask(box);
    expectColors({{100, 0, shown}, {149, 99, shown}, {150, 50, BLACK}, {120, 100, BLACK}});
    // The mask isn't set again: changing the box must be enough to change what shows.
    box->setHeight(40);
    expectColors({{120, 39, shown}, {120, 40, BLACK}});

    box->setPosition(100, 50);
    box->setRotation(std::numbers::pi / 4);
    // The box is now a tilted square with its top corner at (200, 50). The second point lies
    // within its bounding rectangle but outside the box itself, so masking by bounds would fail
    // here.
    expectColors({{200, 80, shown}, {175, 55, BLACK}});
    layer->setMask(box, MaskMode::Inverted);
    expectColors({{200, 80, BLACK}, {175, 55, shown}});

    // Lies inside the layer it masks, so it shares the layer's offset of 100. Its white quads must
    // not be drawn themselves, or the last check would find white instead of the layer's red.
    const auto holes = layer->add<Sprite>();
    quadIn(*holes, {10, 10, 40, 40});
    quadIn(*holes, {30, 30, 40, 40});
    layer->setMask(holes, MaskMode::Inverted);
    // The point (140, 40) is covered by both quads and must still count as one hole, not cancel
    // out.
    expectColors({{120, 20, BLACK}, {140, 40, BLACK}, {169, 69, BLACK}, {170, 69, shown}, {160, 20, shown}});
    layer->setMask(holes);
    expectColors({{120, 20, shown}, {140, 40, shown}, {160, 20, BLACK}});
}

TEST_F(Drawing, ATranslucentLineHasEvenJoinsAndSmoothEdges) {
    // The repeated point makes a segment of no length, which has no direction to build a join
    // from.
    stage.add<Polyline>(std::vector<Point>{{50, 200.5}, {200, 200.5}, {200, 200.5}, {100, 50}},
                        LineStyle{.width = 20, .color = WHITE, .alpha = 0.5});
    const Color half = 0x808080;
    // The line covers y from 190.5 to 210.5, so row 210 is half covered and gets half of the 0x80.
    // The ends reach past their points, but the sharp turn grows no spike as far as (216, 209).
    expectColors({{100, 200, half}, {207, 202, half}, {43, 200, half}, {100, 210, 0x404040}, {216, 209, BLACK}});
    for (int i = 0; i < 60 * 60; ++i) {
        // White at half alpha gives 0x80, with one step allowed for rounding. Overlapping pieces
        // would blend twice and come out brighter.
        ASSERT_LE(colorAt(160 + i % 60, 160 + i / 60) & 0xFF, 0x81U) << "drawn twice near the join";
    }
}

TEST_F(Drawing, ATurnAboutTheVerticalAxisNarrowsInPerspective) {
    const auto card = quadIn(stage, {200, 100, 200, 160});
    // With the pivot in its middle, the card is centred on x = 200 and would span 100 to 300
    // unturned.
    card->setPivotX(100);
    card->setRotationY(std::numbers::pi / 3);
    // A turn of 60 degrees halves the width. The near edge on the right grows above the card's top
    // at 100, while the far edge on the left shrinks below it.
    expectColors({{200, 180, WHITE}, {140, 180, BLACK}, {270, 180, BLACK}, {250, 95, WHITE}, {162, 103, BLACK}});
}

TEST_F(Drawing, UploadsAndRenderTexturesReachTheScreen) {
    const auto pixels = Texture::empty(20, 20);
    const auto brush = std::make_shared<Image>(pixels);
    const auto canvas = std::make_shared<RenderTexture>(60, 40);
    stage.add<Image>(canvas);
    stage.add<Image>(pixels)->setX(100);
    expectColors({{105, 5, BLACK}});

    pixels->upload(0, 0, 20, 10, pixelsOf(20, 10, [](int, int) { return OPAQUE | GREEN; }));
    expectColors({{105, 5, GREEN}, {105, 15, BLACK}});

    // Drawing adds to what the canvas holds, so the first stamp stays when the brush is moved and
    // drawn again.
    canvas->draw(*brush);
    brush->setPosition(30, 20);
    canvas->draw(*brush);
    expectColors({{5, 5, GREEN}, {5, 15, BLACK}, {35, 25, GREEN}});
    // Throws away what the GPU holds. Both the uploaded pixels and the drawn canvas have to come
    // back by themselves.
    engine.disposeContext();
    expectColors({{5, 5, GREEN}, {105, 5, GREEN}});
    canvas->clear();
    expectColors({{5, 5, BLACK}});
}

TEST_F(Drawing, FiltersShineGlowAndSplitInAChain) {
    const auto symbol = quadIn(stage, {100, 100, 100, 100}, 0x404040);
    const auto shine = std::make_shared<ShineFilter>(std::array{1.0, 0.0, 0.0});
    const auto chain = std::make_shared<FilterChain>();
    symbol->setFilter(chain);
    chain->append(shine);
    shine->setIntensity(1);
    // At its starting position the shine leaves these points unchanged, even at full intensity.
    expectColors({{150, 150, 0x404040}, {100, 100, 0x404040}, {99, 100, BLACK}});
    shine->setPosition(-1);
    // Red is added to the grey and stops at its maximum, while green and blue keep 0x40.
    expectColors({{150, 150, 0xFF4040}, {105, 105, 0x404040}});

    chain->append(std::make_shared<GlowFilter>(Glow{.color = BLUE, .blur = 3}));
    expectColors({{150, 150, 0xFF4040}, {80, 150, BLACK}});
    // The third pixel outside each edge, so an uneven or shifted halo would show. The wide
    // tolerance leaves room for the exact falloff of the blur.
    for (const Color halo : {colorAt(97, 150), colorAt(202, 150), colorAt(150, 97), colorAt(150, 202)}) {
        EXPECT_TRUE(sameColor(halo, 0x000090, 0x20));
    }
    // Taking out the first filter must leave the rest of the chain working.
    chain->remove(*shine);
    expectColors({{150, 150, 0x404040}});

    const auto split = std::make_shared<ChromaticAberrationFilter>();
    split->setIntensity(40);
    symbol->setFilter(split);
    // Red moves right and blue moves left past the edges at 200 and 100. In the middle the shifted
    // channels still overlap and give the old grey.
    expectColors({{205, 150, 0x400000}, {95, 150, 0x000040}, {150, 150, 0x404040}});
    split->setAngle(std::numbers::pi / 2);
    expectColors({{150, 205, 0x400000}, {205, 150, BLACK}});
}

TEST_F(Drawing, AStyleDrawsWithItsOwnShader) {
    struct Swapped : MeshStyle {
        Effect effect() const override {
            // The swizzle moves red into blue, and the parameter halves it, so 0xFF0000 becomes
            // 0x000080.
            return {"void main() { result = texture(image, uv).gbra * parameters[0].x; }", {0.5F}};
        }
    };
    const auto texture = Texture::solid(20, 20, RED);
    stage.add<Image>(texture)->setStyle(std::make_shared<Swapped>());
    // Shares the texture but has no style, so it must keep the plain red.
    stage.add<Image>(texture)->setX(20);
    expectColors({{10, 10, 0x000080}, {30, 10, RED}});
}

TEST_F(Drawing, OnlyAChangeThatShowsAsksForAFrame) {
    const auto group = stage.add<Sprite>();
    const auto quad = quadIn(*group, {5, 5, 10, 10});
    EXPECT_FALSE(redraws([&] {
        quad->setPosition(5, 5);
        quad->setColor(WHITE);
        // A position that isn't a number is ignored and doesn't count as a change.
        quad->setX(std::nan(""));
        group->addChild(quad);
        run(1);
    }));
    EXPECT_TRUE(redraws([&] { quad->setX(6); }));
    EXPECT_TRUE(redraws([&] { group->setVisible(false); }));
    // Nothing inside a hidden group shows, so moving the quad needs no frame. It appears at its
    // new place once the group is shown.
    EXPECT_FALSE(redraws([&] { quad->setX(7); }));
    EXPECT_TRUE(redraws([&] { group->setVisible(true); }));
    EXPECT_TRUE(redraws([&] { group->setAlpha(0); }));
    EXPECT_FALSE(redraws([&] { quad->setX(8); }));
    EXPECT_TRUE(redraws([&] { group->setAlpha(1); }));
    EXPECT_TRUE(redraws([&] { quad->removeFromParent(); }));
    EXPECT_FALSE(redraws([&] { quad->setX(9); }));
    // Here the tree is unchanged, but the window has lost its picture and needs it drawn again.
    EXPECT_TRUE(redraws([&] { window.exposed.dispatch(); }));
}

TEST_F(Drawing, CoveredTransparentAndOffScreenPixelsAreNotShadedAndThePictureStaysTheSame) {
    const auto gradient = [](int x, int y) -> std::uint32_t { return OPAQUE | x / 2 << 16 | y / 2 << 8; };
    const auto frame = textureOf(480, 300, [](int x, int y) -> std::uint32_t {
        const int fromEdge = std::min({x, y, 479 - x, 299 - y});
        // A rim four pixels wide is translucent, the band up to 60 is opaque and the middle is
        // empty, so one image needs all three treatments.
        return fromEdge < 4 ? 0x80000080 : fromEdge < 60 ? OPAQUE | BLUE : 0;
    });
    quadIn(stage, {0, 0, 640, 360}, RED);
    const auto scene = stage.add<Sprite>();
    const auto background = scene->add<Image>(textureOf(500, 500, gradient));
    const auto panel = scene->add<Image>(Texture::solid(400, 250, GREEN));
    const auto border = scene->add<Image>(frame);
    background->setSize(640, 400);
    // Fractions of a pixel leave edge pixels partly covered, where leaving out hidden parts could
    // most easily change the picture.
    panel->setPosition(100.3, 50.5);
    border->setPosition(80.25, 30.5);
    // Begins at x = 700, beyond the right side of the 640 wide window.
    quadIn(*scene, {700, 0, 100, 100});
    // Held by value, so that it can be compared with the picture taken further down.
    const platform::Image culled = picture();
    EXPECT_LT(engine.frameCost().opaquePixels, 1.1 * SCREEN_PIXELS) << "the opaque quads add up to over 2.4 screens";
    EXPECT_LT(engine.frameCost().blendedPixels, 0.5 * 480 * 300);

    // A style of its own, though it does what the standard shader does, has an image drawn whole and blended.
    struct Standard : MeshStyle {
        Effect effect() const override { return {"void main() { result = texture(image, uv) * tint; }"}; }
    };
    for (const auto& image : {background, panel, border}) {
        image->setStyle(std::make_shared<Standard>());
    }
    const platform::Image& plain = picture();
    // Proves that the second picture really was drawn without the savings. Otherwise the
    // comparison would set one method against itself.
    EXPECT_GT(engine.frameCost().blendedPixels, SCREEN_PIXELS);
    for (int i = 0; i < SCREEN_PIXELS; ++i) {
        const int x = i % 640;
        const int y = i / 640;
        ASSERT_TRUE(sameColor(culled.argbAt(x, y), plain.argbAt(x, y))) << x << ", " << y;
    }
}

TEST_F(Drawing, AnAtlasTakesOneDrawCallAndLeavesTheGpuWithItsLastUser) {
    auto atlas = textureOf(16, 16, [](int, int) { return 0x80808080; });
    const auto sprites = stage.add<Sprite>();
    for (int i = 0; i < 500; ++i) {
        // Alternates between two regions of the atlas, so a change of region must not break up the
        // single draw call.
        sprites->add<Image>(atlas->subTexture({i % 2 * 8.0, 0, 8, 8}))->setX(i);
    }
    // From here the images' regions are what keeps the atlas alive.
    atlas.reset();
    picture();
    EXPECT_EQ(engine.frameCost().drawCalls, 1U);
    EXPECT_EQ(engine.frameCost().quads, 500U);
    EXPECT_EQ(engine.frameCost().textures, 1U);

    sprites->dispose();
    // Disposed objects are let go when a frame passes, and the picture after it renews the texture
    // count.
    step();
    picture();
    EXPECT_EQ(engine.frameCost().textures, 0U);
}

} // namespace
} // namespace korvane::engine
