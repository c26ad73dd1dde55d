/*
 * Loads real files through the asset store, from disk and from the local server, and checks what
 * the store then holds, which errors it reports and what it draws. Many tests write files, queue
 * them, call load() and look the results up by name in the table of their kind; others pass their
 * own callbacks and pump the inbox themselves. Atlases and bitmap fonts need their picture in the
 * store too, so those tests write XML and PNG together.
 */
#include "core/Json.hpp"
#include "engine/assets/AssetFixture.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/assets/TextureCache.hpp"
#include "engine/assets/Xml.hpp"
#include "engine/controls/toolkit/List.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/Fonts.hpp"
#include "engine/text/TextField.hpp"
#include "engine/texture/VideoTexture.hpp"
#include "platform/media/Sound.hpp"

#include <gmock/gmock.h>

namespace korvane::test {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Assets = AssetFixture;

constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;

/// Two frames of 16-bit stereo at 44.1 kHz.
const std::string WAV = "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
                        "data\x08\0\0\0\1\0\2\0\3\0\4\0"s;

std::string atlasXml(std::string_view frames) {
    return fmt::format("<TextureAtlas>{}</TextureAtlas>", frames);
}

std::string fontXml(std::string_view size, std::string_view page, std::string_view characters) {
    return fmt::format(R"(<font><info face="Other" size="{}"/><common lineHeight="10"/>
        <pages><page id="0" file="{}"/></pages><chars>{}</chars>
        <kernings><kerning first="65" second="269" amount="-2"/></kernings></font>)",
                       size, page, characters);
}

// The name is the file name up to its last dot, so locale.eng.json becomes "locale.eng", and one
// name may stand in several tables. Extensions count in either case, and the unknown .txt gives no
// error. A video is kept as a path alone, so its bytes can be nonsense.
TEST_F(Assets, AFolderIsLoadedWholeIntoATableForEachKind) {
    write("pack/same.json", R"({"bet": 5})");
    write("pack/deep/er/same.PNG", png(3, 2, RED));
    write("pack/same.pex", R"(<particleEmitterConfig><speed value=" 1.5"/></particleEmitterConfig>)");
    write("pack/same.wav", WAV);
    write("pack/locale.eng.json", "[]");
    write("pack/notes.txt", "passed over");
    const auto video = write("pack/same.mp4", "never read");
    assets.enqueue(folder.path() / "pack");

    EXPECT_THAT(load(), IsEmpty());
    EXPECT_EQ(assets.object("same")->at("bet"), 5);
    EXPECT_EQ(assets.texture("same")->width(), 3);
    EXPECT_EQ(assets.xml("same")->requiredChild("speed").number("value"), 1.5);
    EXPECT_THAT(assets.sound("same")->samples, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(assets.video("same"), video);
    EXPECT_TRUE(assets.object("locale.eng"));
    EXPECT_FALSE(assets.texture("locale.eng"));

    const std::weak_ptr<Texture> texture = assets.texture("same");
    assets.purge();
    EXPECT_EQ(assets.assetCount(), 0u);
    EXPECT_TRUE(texture.expired());
}

TEST_F(Assets, WhatACommonToolExportsIsLoaded) {
    const std::string tool = fmt::format("cd '{}' && ffmpeg -v error -nostdin -f lavfi -i", folder.path().string());
    ASSERT_EQ(std::system((tool + " color=red:16x8 -frames:v 1 short.jpg -frames:v 1 long.jpeg -t 1 clip.mpg").c_str()),
              0);
    ASSERT_EQ(std::system((tool + " sine=duration=1 vorbis.ogg mpeg.mp3").c_str()), 0);
    assets.enqueue(folder.path());
    assets.enqueueUrl(url("mpeg.mp3"));
    ASSERT_THAT(load(), IsEmpty());
    for (const char* name : {"vorbis", "mpeg"})
        EXPECT_NEAR(assets.sound(name)->seconds(), 1, 0.05) << name;

    std::optional<TexturePtr> video;
    assets.openVideo(scope, "clip", [&](std::shared_ptr<VideoTexture> opened) { video = std::move(opened); });
    deliverUntil([&] { return video.has_value(); });
    for (const TexturePtr& texture : {assets.texture("short"), assets.texture("long"), *video}) {
        stage.removeChildren();
        stage.add<Image>(texture);
        EXPECT_TRUE(sameColor(colorAt(15, 7), RED, 8));
    }
}

// The order of queueing decides, not the order of arrival: "first" has its local file queued after
// the remote one and stays local, "second" the other way round. A later entry that fails leaves
// the earlier one in place, as "broken" and "absent" show.
TEST_F(Assets, TheLaterQueuedFileHoldsUnlessItFails) {
    write("web/first.json", R"("remote")");
    write("web/second.json", R"("remote")");
    write("web/broken.json", "{");
    assets.enqueueUrl(url("web/first.json"));
    for (const char* name : {"first", "second", "broken", "absent"})
        assets.enqueue(write(fmt::format("{}.json", name), R"("local")"));
    assets.enqueueUrl(url("web/second.json?version=1.2"));
    assets.enqueueUrl(url("web/broken.json"));
    assets.enqueueUrl(url("web/absent.json"));
    assets.enqueueUrl((folder.path() / "web/first.json").string());
    assets.enqueue(folder.path() / "nowhere");

    EXPECT_THAT(load(), UnorderedElementsAre(HasSubstr("web/broken.json"), HasSubstr("web/absent.json"),
                                             HasSubstr("not an HTTP"), HasSubstr("nowhere: no such file")));
    EXPECT_EQ(*assets.object("first"), "local");
    EXPECT_EQ(*assets.object("second"), "remote");
    EXPECT_EQ(*assets.object("broken"), "local");
    EXPECT_EQ(*assets.object("absent"), "local");
}

// The content 1 is no PNG, so c.png fails; it still counts as a quarter of the progress, and the
// completion still comes.
TEST_F(Assets, ProgressEndsAtOneAndTheOneCompletionMayLoadAgain) {
    for (const char* name : {"a.json", "b.json", "c.png", "d.json"})
        assets.enqueue(write(name, "1"));
    std::vector<double> ratios;
    int completions = 0;
    // Loading an empty queue must complete later, not inside the call. The outer completion makes
    // the count 1, the check after loadQueue() must still see 1, and the inner completion then
    // brings it to 11.
    const auto loadNothing = [&] {
        ++completions;
        assets.loadQueue(scope, {.onComplete = [&] { completions += 10; }});
        EXPECT_EQ(completions, 1);
    };
    assets.loadQueue(scope, {.onComplete = loadNothing, .onProgress = [&](double ratio) { ratios.push_back(ratio); }});
    EXPECT_THAT(ratios, IsEmpty());

    deliverUntil([&] { return !assets.loading(); });
    EXPECT_THAT(ratios, ElementsAre(0.25, 0.5, 0.75, 1.0));
    EXPECT_EQ(completions, 11);
}

TEST_F(Assets, ACancelledLoadSaysAndStoresNothingMore) {
    for (const char* name : {"a.json", "b.json", "c.json"})
        write(name, "1");
    auto store = std::make_unique<AssetManager>(engine, files, http, workers);
    core::Scope owner;
    // Each ending runs inside the first progress report, while two of the three files are still to
    // be reported. The first three leave the store usable for the next round; the reset destroys
    // it and so has to come last.
    const std::function<void()> endings[] = {[&] { store->cancel(); }, [&] { store->purge(); }, [&] { owner.clear(); },
                                             [&] { store.reset(); }};
    for (const auto& end : endings) {
        int calls = 0;
        const auto onProgress = [&](double) {
            ++calls;
            end();
        };
        store->enqueue(folder.path());
        store->loadQueue(owner, {.onComplete = [] { ADD_FAILURE(); }, .onProgress = onProgress});
        workers.finishAll();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(!store || (store->assetCount() == 0 && !store->loading()));
    }
}

TEST_F(Assets, AtlasFramesAreTexturesWithTheirTrimmingAndRotationUndone) {
    write("card.png", png(40, 20, [](int, int y) { return y < 10 ? RED : BLUE; }));
    write("card.xml", atlasXml(R"(
        <SubTexture name="card2" x="0" y="0" width="10" height="20" rotated="true"/>
        <SubTexture name="card1" x="20" y="0" width="10" height="8" frameX="-10" frameY="-4" frameWidth="30"
                    frameHeight="16"/>)"));
    write("card0.png", png(5, 5, RED));
    assets.enqueue(folder.path());
    ASSERT_THAT(load(), IsEmpty());

    // Standalone pictures and atlas frames come in one list sorted by name, card2 last although
    // the XML has it first; the sheet "card" itself is not among them.
    EXPECT_THAT(assets.textures("card"),
                ElementsAre(assets.texture("card0"), assets.texture("card1"), assets.atlas("card")->texture("card2")));
    EXPECT_EQ(assets.atlas("card")->sheet()->width(), 40);
    EXPECT_EQ(assets.xml("card")->children.size(), 2u);

    // The frame offset of -10, -4 puts the 10 by 8 region of card1 at (10, 4) of a 30 by 16
    // picture. So (5, 8) lies in the clear margin and (15, 8) on the region.
    EXPECT_EQ(stage.add<Image>(assets.texture("card1"))->bounds(), (Rect{0, 0, 30, 16}));
    stage.add<Image>(assets.texture("card2"))->setY(50);
    EXPECT_EQ(colorAt(5, 8), BLACK);
    EXPECT_EQ(colorAt(15, 8), RED);
    // card2 takes 10 by 20 in the sheet and is shown as 20 by 10: the sheet's red top becomes the
    // left half, its blue bottom the right half.
    EXPECT_EQ(colorAt(4, 55), RED);
    EXPECT_EQ(colorAt(16, 55), BLUE);
}

TEST_F(Assets, ABitmapFontIsRegisteredByItsFileNameAndOutlivedByItsTexts) {
    write("score_0.png", png(20, 10, [](int x, int) { return x < 10 ? WHITE : BLUE; }));
    write("score.fnt", fontXml("-10", "score_0.png", R"(
        <char id="65" x="1" y="1" width="6" height="8" xadvance="10"/>
        <char id="269" x="12" y="1" width="6" height="4" xoffset="1" yoffset="5" xadvance="10"/>)"));
    assets.enqueue(folder.path());
    ASSERT_THAT(load(), IsEmpty());
    EXPECT_THAT(engine.fonts().registeredNames(), ElementsAre("score"));

    const auto field =
        stage.add<TextField>(engine, 200, 50, "", TextFormat{"score", 20, 0x00FFFF, false, HAlign::Left, VAlign::Top});
    // The text is set after the font is unregistered and the store emptied, so the field has to
    // keep the font and its page alive itself.
    engine.fonts().unregisterFont("score");
    assets.purge();
    field->setText("Ač");

    EXPECT_THAT(engine.fonts().registeredNames(), IsEmpty());
    // The font size of -10 counts as 10, so text at 20 doubles all measures. A advances 20, the
    // kerning takes back 4 and č advances 20, which makes 36. č is drawn from x = 16 + 2 to 30 and
    // from y = 10 to 18. The white A takes the format's cyan, while blue times cyan stays blue.
    EXPECT_EQ(field->textBounds(), (Rect{0, 0, 36, 20}));
    EXPECT_EQ(colorAt(5, 5), 0x00FFFFu);
    EXPECT_EQ(colorAt(19, 5), BLACK);
    EXPECT_EQ(colorAt(19, 14), BLUE);
    EXPECT_EQ(colorAt(31, 14), BLACK);
}

TEST_F(Assets, HostileXmlIsRefusedWithAClearError) {
    std::string nested;
    // The opening tags all come before the closing ones, so the text is well-formed and 200,000
    // levels deep. At 1.4 million bytes it is far below the 9 MiB case, so its depth gets it
    // refused.
    for (const char* tag : {"<a>", "</a>"})
        for (int level = 0; level < 200'000; ++level)
            nested += tag;
    const std::pair<std::string, std::string> cases[] = {
        {"", "malformed XML"},
        {"<TextureAtlas><SubTexture", "malformed XML"},
        {nested, "nested deeper"},
        {std::string(9 << 20, ' '), "larger than"},
        {atlasXml(R"(<SubTexture x="0" y="0" width="1" height="1"/>)"), "lacks the attribute \"name\""},
        {atlasXml(R"(<SubTexture name="f" x="nan" y="0" width="1" height="1"/>)"), "x=\"nan\""},
        {atlasXml(R"(<SubTexture name="f" x="0" y="0" width="1" height="1" frameWidth="1e30"/>)"), "frameWidth"},
        {atlasXml(R"(<SubTexture name="f" x="0" y="0" width="1" height="1" frameWidth="2e6" frameHeight="1"/>)"),
         "too large"},
        {atlasXml(R"(<SubTexture name="f" x="0" y="0" width="1" height="1"/>
                     <SubTexture name="g" x="4" y="0" width="5" height="1"/>)"),
         "\"g\" does not lie on its picture"},
        {"<font/>", "lacks the element <info>"},
        {fontXml("0", "bad.png", ""), "at least 1"},
        {fontXml("10", "other.png", ""), "\"other.png\" is missing"},
        {fontXml("10", "bad.png", R"(<char id="65" page="3"/>)"), "page that the font does not have"},
        {fontXml("10", "bad.png", R"(<char id="65" x="0" y="0" width="-1" height="1"/>)"), "does not lie on"},
    };
    assets.enqueue(write("bad.png", png(8, 8, RED)));
    for (const auto& [xml, cause] : cases) {
        assets.enqueue(write("bad.xml", xml));
        EXPECT_THAT(load(), ElementsAre(AllOf(HasSubstr("bad.xml"), HasSubstr(cause))));
        // A refusal is whole: "g" would reach from x = 4 to 9 on a picture 8 wide, and the valid
        // frame "f" before it is not kept either.
        EXPECT_FALSE(assets.xml("bad") || assets.atlas("bad") || assets.texture("f")) << cause;
    }
    EXPECT_THAT(engine.fonts().registeredNames(), IsEmpty());

    assets.enqueue(write("lonely.xml", atlasXml("")));
    EXPECT_THAT(load(), ElementsAre(HasSubstr("has no picture")));
}

TEST_F(Assets, ALoadThatWouldTakeTooMuchMemoryGivesOneErrorAndKeepsNothing) {
    // Two files at 409,600 bytes come to 819,200 and fit in the limit of 1,048,576; twenty do not.
    // The picture reaches this cost decoded, as 320 x 320 x 4 bytes, not by the size of its PNG.
    constexpr std::size_t FILE_COST = 400 << 10;
    std::string longWav = WAV + std::string(FILE_COST, '\0');
    // The length of the data chunk is little-endian: 00 40 06 00 is 0x64000, or 409,600. Without
    // the patch the chunk would end after 8 bytes.
    longWav.replace(longWav.find("data") + 4, 4, "\0\x40\6\0"s);
    // Twenty of the text files hold about 256,000 bytes together, a quarter of the limit; that
    // they are refused means that text is charged well above its size.
    const std::pair<std::string, std::string> kinds[] = {{".png", png(320, 320, RED)},
                                                         {".wav", longWav},
                                                         {".json", "[]" + std::string(FILE_COST / 32, ' ')},
                                                         {".xml", "<a/>" + std::string(FILE_COST / 32, ' ')}};
    assets.maxLoadBytes = 1 << 20;
    for (const auto& [extension, bytes] : kinds) {
        SCOPED_TRACE(extension);
        for (const int count : {20, 2}) {
            assets.purge();
            for (int index = 0; index < count; ++index)
                assets.enqueue(write(std::to_string(index) + extension, bytes));
            const bool fits = count == 2;
            EXPECT_THAT(load(), testing::Conditional(fits, IsEmpty(), ElementsAre(HasSubstr("more than 1 MiB"))));
            EXPECT_EQ(assets.lastLoadTooLarge(), !fits);
            EXPECT_EQ(assets.assetCount(), fits ? 2u : 0u);
        }
    }
}

TEST_F(Assets, TexturesComeBackAfterTheContextWasLost) {
    assets.enqueue(write("red.png", png(8, 8, RED)));
    load();
    stage.add<Image>(assets.texture("red"));
    picture();
    int notices = 0;
    // The inner listener is added when the context is already back and must still hear one notice,
    // so that notice has to come after contextRecreated.
    engine.contextRecreated.add(scope, [&] { assets.texturesRestored.add(scope, [&] { ++notices; }); });

    engine.disposeContext();
    step();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(engine.screenshot().argbAt(4, 4) & WHITE, RED);
}

TEST_F(Assets, TheCacheKeepsWhatIsInUseAndTheMostRecentOfTheRest) {
    write("face.png", png(2, 2, RED));
    TextureCache cache(assets, 2);
    const auto face = [&](int number) { return url(fmt::format("face.png?{}", number)); };
    const auto fetch = [&](const std::string& address) {
        std::optional<TexturePtr> result;
        cache.fetch(scope, address, [&](TexturePtr texture) { result = std::move(texture); });
        deliverUntil([&] { return result.has_value(); });
        return *result;
    };

    const TexturePtr inUse = fetch(face(0));
    for (int number = 1; number <= 3; ++number)
        fetch(face(number));
    // The limit of 2 applies to textures that nobody holds: face 0 is still held by inUse, and of
    // the unused 1, 2 and 3 the oldest goes.
    cache.trim();
    EXPECT_EQ(cache.find(face(0)), inUse);
    EXPECT_FALSE(cache.find(face(1)));
    EXPECT_TRUE(cache.find(face(2)) && cache.find(face(3)));
    EXPECT_FALSE(fetch(url("missing.png")));
    EXPECT_FALSE(fetch("file://" + (folder.path() / "face.png").string()));
}

TEST_F(Assets, AListShowsIconsFromTheWebAlsoWhenRowsGoBeforeTheyArrive) {
    write("red.png", png(60, 60, RED));
    write("blue.png", png(60, 60, BLUE));
    const auto list = stage.add<toolkit::List>(engine);
    list->customizeItems([](toolkit::ItemStyle& row) { row.skin.minSize.y = 40; });
    list->setIconCache(std::make_shared<TextureCache>(assets));
    list->setItems({{.iconUrl = url("blue.png")}, {.iconUrl = url("blue.png")}});
    const std::vector<toolkit::ListItem> items{{.iconUrl = url("missing.png")}, {.iconUrl = url("red.png")}};
    // The inbox is not pumped between the two calls, so the blue rows go before their icons
    // arrive; what arrives for them later must not land on the new rows.
    list->setItems(items);

    deliverUntil([&] { return colorAt(20, 60) == RED; });
    // Rows are 40 high. The upper one has a missing icon and stays empty, and the 60 by 60 picture
    // is shrunk to fit its row, so it ends before x = 45.
    EXPECT_EQ(colorAt(20, 20), BLACK);
    EXPECT_EQ(colorAt(45, 60), BLACK);

    list->setItems({items[1]});
    EXPECT_EQ(colorAt(20, 20), RED) << "the cache gives the picture at once";
}

} // namespace
} // namespace korvane::test
