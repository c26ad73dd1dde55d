/*
 * Runs the content builder as a separate program on small content folders and checks the files it
 * makes. A test writes sources and a manifest, builds, and reads pictures, XML, sound or archives
 * back from the output folder. The constructor provides two sources and an empty lobby manifest,
 * which tests add to or overwrite. Output and cache stay in place between the builds of a test
 * unless it removes them, so rebuilding, clearing away and repeated faults can be checked.
 */
#include "content/builder/Image.hpp"
#include "support/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <pugixml.hpp>
#include <zip.h>

#include <cstring>

namespace korvane::content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the real program on a content folder of a few lines.
class ContentBuild : public testing::Test {
protected:
    ContentBuild() {
        // The double braces are worked out for each picture: the rectangle starts at x = 4 when t
        // is 0 and at x = 8 when t is 0.5.
        write("box.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16"><defaults t="0" fill="#f00"/>)"
              R"(<rect x="{{4 + t * 8}}" y="2" width="6" height="5" fill="{{fill}}"/></svg>)");
        write("tune.json",
              R"({"tempo": 240, "loop": 2, "peak": 0.25, "effects": "reverb", "voices": [{"notes": "- A4"}]})");
        setOutputs("lobby", "");
    }

    void write(const Path& name, std::string_view text) const { writeFile(content / name, text); }

    void setOutputs(const Path& where, const std::string& outputs) const {
        write(where / "manifest.json", R"({"outputs": [)" + outputs + "]}");
    }

    /// What the builder printed, and "failed" if it did.
    std::string build() const {
        const Path log = folder.path() / "log";
        // The shell takes the first argument after the script as $0, here the log, and the rest as
        // $@, the builder's command line. The > empties the log at each build, so the returned
        // text is that of this run alone, and a failing exit code appends the last line.
        runProgram({"sh", "-c", R"("$@" >"$0" 2>&1 || echo failed >>"$0")", log, CONTENT_BUILDER, "build", content,
                    share, cache});
        return readFile(log);
    }

    pugi::xml_document xml(const Path& name) const {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_file((share / name).c_str())) << name;
        return document;
    }

    // A missing node or attribute reads as 0, so a box that is not there comes out as all zeros.
    static Box boxOf(pugi::xml_node node, std::array<const char*, 4> keys = {"x", "y", "width", "height"}) {
        const auto number = [&](int i) { return node.attribute(keys[i]).as_int(); };
        return {number(0), number(1), number(2), number(3)};
    }

    // Must stay ahead of the three paths, which are initialised from it in declaration order.
    test::TemporaryFolder folder;
    Path content = folder.path() / "content";
    Path share = folder.path() / "share";
    Path cache = folder.path() / "cache";
};

TEST_F(ContentBuild, AtlasFramesAreTrimmedNumberedAndExtruded) {
    setOutputs("lobby", R"({"type": "atlas", "to": "art", "frames": [{"name": "slide", "from": "box.svg", "count": 2},
        {"name": "blue", "from": "box.svg", "with": {"fill": "#00f"}, "trim": false, "scale": 2}]})");
    build();

    const auto atlas = xml("art.xml");
    const Image sheet = Image::fromPng(share / "art.png");
    const auto slide = atlas.first_child().find_child_by_attribute("name", "slide0001");
    const Box place = boxOf(slide);
    // The frame box places the whole 32 by 16 picture relative to the trimmed one: 8 pixels were
    // cut off at the left and 2 at the top, so this frame was drawn at t = 0.5.
    ASSERT_EQ(boxOf(slide, {"frameX", "frameY", "frameWidth", "frameHeight"}), (Box{-8, -2, 32, 16}));
    EXPECT_EQ(std::pair(place.width, place.height), std::pair(6, 5));
    // This pixel and the next one lie diagonally outside the frame's corners, so their red shows
    // that the edge is repeated around it.
    EXPECT_EQ(sheet.pixel(place.x - 1, place.y - 1), 0xffff0000);
    EXPECT_EQ(sheet.pixel(place.x + place.width, place.y + place.height), 0xffff0000);

    const Box blue = boxOf(atlas.first_child().find_child_by_attribute("name", "blue"));
    ASSERT_EQ(blue.width, 64);
    // Untrimmed and doubled, the rectangle at 4, 2 starts at 8, 4, so the pixel just left of it is
    // still clear.
    EXPECT_EQ(sheet.pixel(blue.x + 7, blue.y + 4), 0);
    EXPECT_EQ(sheet.pixel(blue.x + 8, blue.y + 4), 0xff0000ff);
}

TEST_F(ContentBuild, AFontHasOurLanguagesLettersInItsOwnColourAboveItsShadow) {
    setOutputs("lobby", R"({"type": "font", "to": "f", "font": "Lato:black", "size": 60, "fill": "#00ff00",
                            "shadow": {"color": "#00000080", "y": 2}})");
    build();

    const auto font = xml("f.fnt");
    const auto glyph = [&](char32_t letter) {
        return font.select_node(fmt::format("//char[@id={}]", int(letter)).c_str()).node();
    };
    for (const char32_t letter : std::u32string(U"ÄßČđž€"))
        EXPECT_GT(boxOf(glyph(letter)).height, 20) << int(letter);
    const Box stem = boxOf(glyph('I'));
    EXPECT_EQ(Image::fromPng(share / "f.png").pixel(stem.x + stem.width / 2, stem.y + stem.height / 2), 0xff00ff00);
    EXPECT_NEAR(glyph('I').attribute("yoffset").as_int() + stem.height,
                font.select_node("//@base").attribute().as_int(), 4);
}

TEST_F(ContentBuild, ALoopIsAsLongAsItsBeatsAndItsEndRingsIntoItsBeginning) {
    setOutputs("lobby", R"({"type": "sound", "to": "tune.f32", "from": "tune.json"})");
    build();

    const std::string bytes = readFile(share / "tune.f32");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // Two beats at 240 a minute last 0.5 seconds, which is 22050 samples for each channel at 44100
    // a second. A wrong size stops the test here, before the range of 400 below could run past the
    // end.
    ASSERT_EQ(samples.size(), 44100); // half a second of two channels
    EXPECT_NEAR(std::ranges::max(samples), 0.25, 0.01);
    // These 400 samples are about 4.5 milliseconds. The A4 comes after a "-", so sound this early
    // has to be its reverb carried over from the end of the loop.
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 400), 0.02);
}

TEST_F(ContentBuild, APackIsPaddedAndTheSameAtEveryBuild) {
    write("games/ruby/config.json", R"({"game": "{{id}}"})");
    setOutputs("games/ruby", R"({"type": "json", "to": "config/{{id}}.json", "from": "config.json"},
                                {"type": "sound", "to": "sounds/tune.ogg", "from": "tune.json"},
                                {"type": "video", "to": "clip.mp4", "from": "box.svg", "count": 3})");
    build();

    const Path store = share / "brannock-sandbox/store";
    const Path archive = store / "zip-games/ruby.zip";
    const std::string first = readFile(archive);
    EXPECT_GE(first.size(), 500000);
    EXPECT_THAT(readFile(store / "assets/game/ruby/config/ruby.json"), HasSubstr("\"ruby\""));
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr),
                                                             zip_discard);
    ASSERT_TRUE(zip);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i)
        names.emplace_back(zip_get_name(zip.get(), i, 0));
    // The made files stand in the order of their names, not in that of the manifest, and the
    // padding comes last.
    EXPECT_THAT(names,
                ElementsAre("ruby/clip.mp4", "ruby/config/ruby.json", "ruby/sounds/tune.ogg", "ruby/padding.bin"));

    // With the cache gone as well, everything is made anew, so equal archives mean that no time
    // stamp or random value gets in.
    fs::remove_all(cache);
    fs::remove_all(share);
    build();
    EXPECT_TRUE(readFile(archive) == first);

    fs::remove_all(content / "games/ruby");
    build();
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_FALSE(fs::exists(store / "assets/game/ruby")) << "no empty folder of the game is left";
}

TEST_F(ContentBuild, OnlyWhatChangedIsMadeAgainAndWhatIsNoLongerListedGoes) {
    const std::string picture = R"({"type": "image", "to": "a.png", "from": "outer.svg"})";
    // The picture reaches box.svg through an include, so a change to box.svg must remake it
    // although outer.svg stays the same.
    write("outer.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><include href="box.svg"/></svg>)");
    setOutputs("lobby", picture + R"(, {"type": "copy", "to": "b.txt", "from": "tune.json"})");
    EXPECT_EQ(build(), "Made 2 pieces of content\n");
    const auto written = fs::last_write_time(share / "b.txt");
    EXPECT_EQ(build(), "");

    write("box.svg", R"(<svg><rect width="8" height="8" fill="#0f0"/></svg>)");
    EXPECT_EQ(build(), "Made 1 pieces of content\n");
    EXPECT_EQ(Image::fromPng(share / "a.png").pixel(5, 3), 0xff00ff00);
    EXPECT_EQ(fs::last_write_time(share / "b.txt"), written);

    setOutputs("lobby", picture);
    build();
    EXPECT_FALSE(fs::exists(share / "b.txt"));
}

TEST_F(ContentBuild, AFaultFailsEveryBuildAndIsNamed) {
    // The misspelled name is the fault under test and must stay as it is.
    write("typo.svg", R"(<svg width="{{widht}}"/>)");
    write("offKey.json", R"({"voices": [{"notes": "H4"}]})");
    const std::vector<std::pair<const char*, const char*>> faults = {
        {R"({"type": "image", "to": "a.png", "from": "typo.svg"})", "lobby: a.png: typo.svg: widht: unknown variable"},
        {R"({"type": "image", "to": "a.png", "from": "gone.svg"})", "gone.svg: no such file"},
        {R"({"type": "image", "to": "a/../../a.png", "from": "box.svg"})", "below the output folder"},
        {R"({"$each": 2, "type": "image", "to": "a.png", "from": "box.svg"})", "two outputs make a.png"},
        {R"({"type": "atlas", "to": "a", "frames": {"$each": 2, "name": "x", "from": "box.svg"}})",
         "two frames are named x"},
        {R"({"type": "font", "to": "f", "font": "No Such Family", "size": 9})", "is not installed"},
        {R"({"type": "sound", "to": "a.ogg", "from": "offKey.json"})", "\"H4\" is no note"},
    };
    for (const auto& [output, message] : faults) {
        setOutputs("lobby", output);
        // The text of this first build is dropped. The second must report the fault again, so a
        // failure may not be remembered as finished work.
        build();
        EXPECT_THAT(build(), testing::AllOf(HasSubstr(message), testing::EndsWith("failed\n")));
    }
}

} // namespace
} // namespace korvane::content
