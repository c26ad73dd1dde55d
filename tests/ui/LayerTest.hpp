/*
 * Prepares the screen and assets for layer tests. SetUp starts the client, hides its own root,
 * writes small pictures, an atlas and a particle config into a temporary folder and loads them
 * from there. builder then makes layers in root, a sprite of the test's own. TearDown goes in
 * reverse, since the builder refers to both the assets and the root.
 */
#pragma once

#include "core/JsonMapping.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "support/ClientTest.hpp"
#include "ui/view/UILayerHandler.hpp"

#include <fstream>

namespace korvane::ui {

/// A blank screen over the running client, with a few assets to build layers from. A stage unit is a pixel.
class LayerTest : public test::ClientTest {
protected:
    void SetUp() override {
        screenSize = {1920, 1080};
        start();
        engine().root()->setVisible(false);
        writePicture("wide", 1000, 600, 0x000040);
        writePicture("red", 301, 100, 0xFF0000);
        writePicture("green", 100, 100, 0x00FF00);
        // Grey steps from black to 0xD8D8D8: 9 * 0x18 = 0xD8, so no channel spills over into the
        // next.
        for (int frame = 0; frame < 10; ++frame)
            writePicture(fmt::format("frame{}", frame), 100, 100, 0x181818 * frame);
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the folder is enqueued.
        std::ofstream(_folder.path() / "sparks.pex") << SPARKS;
        writePicture("sheet", 20, 10, 0xFF0000);
        std::ofstream(_folder.path() / "sheet.xml") << SHEET;

        assets.emplace(engine(), files, store, workers);
        assets->enqueue(_folder.path());
        assets->loadQueue(scope, {});
        // Loading may go on after loadQueue returns, and the tests need the textures from their
        // first layer on.
        runUntil([this] { return !assets->loading(); });
        root = engine().stage().add<engine::Sprite>();
    }

    void TearDown() override {
        scope.clear();
        // The builder was given references to the assets and the root, so it must go before both.
        _builder.reset();
        std::exchange(root, nullptr)->dispose();
        assets.reset();
        ClientTest::TearDown();
    }

    // Made on first use, as it needs the assets and the root that SetUp provides.
    UILayerHandler& builder() { return _builder ? *_builder : _builder.emplace(engine(), *assets, *root); }

    static UILayerVO layer(std::string_view json) { return core::fromJson<UILayerVO>(core::parseJson(json)); }

    /// Counts the taps that the object raises from now on.
    const int& tapsOf(engine::DisplayObject& object) {
        // A deque keeps this reference valid when later calls add counters; the tap handler and
        // the caller both hold it.
        int& count = _tapCounts.emplace_back();
        object.triggered().add(scope, [&count] { ++count; });
        return count;
    }

    std::optional<engine::AssetManager> assets;
    std::shared_ptr<engine::Sprite> root;
    core::Scope scope;

private:
    static constexpr std::string_view SHEET = R"(<TextureAtlas imagePath="sheet.png">
        <SubTexture name="ember0" x="0" y="0" width="10" height="10"/>
        <SubTexture name="ember1" x="10" y="0" width="10" height="10"/></TextureAtlas>)";
    static constexpr std::string_view SPARKS = R"(<particleEmitterConfig>
        <maxParticles value="100"/><particleLifeSpan value="1"/><speed value="100"/><angleVariance value="180"/>
        <startParticleSize value="20"/><finishParticleSize value="4"/><gravity x="0" y="60"/>
        <startColor red="1" green="1" blue="1" alpha="1"/><finishColor red="1" green="1" blue="1" alpha="0"/>
        <blendFuncSource value="770"/><blendFuncDestination value="1"/></particleEmitterConfig>)";

    void writePicture(const std::string& name, int width, int height, std::uint32_t color) {
        platform::Image image{.width = width, .height = height};
        image.pixels.resize(std::size_t{4} * width * height);
        // Splits 0xRRGGBB into bytes and adds full alpha: 0x000040 becomes 00 00 40 FF.
        const std::array<std::uint8_t, 4> pixel{static_cast<std::uint8_t>(color >> 16),
                                                static_cast<std::uint8_t>(color >> 8), static_cast<std::uint8_t>(color),
                                                0xFF};
        for (std::uint8_t *at = image.pixels.data(), *end = at + image.pixels.size(); at != end; at += 4)
            std::memcpy(at, pixel.data(), 4);
        std::ofstream(_folder.path() / (name + ".png"), std::ios::binary) << platform::encodePng(image);
    }

    test::TemporaryFolder _folder;
    std::optional<UILayerHandler> _builder;
    std::deque<int> _tapCounts;
};

} // namespace korvane::ui
