/*
 * Checks how templates of JSON and SVG are expanded. The tests write small source files into a
 * temporary folder, expand them with a shared set of variables, and compare the resulting text.
 * Expressions are tested first through substitute, since the JSON and SVG tests build on them.
 */
#include "content/builder/Sources.hpp"
#include "support/TemporaryFolder.hpp"

#include <gmock/gmock.h>

namespace korvane::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Templates : public testing::Test {
protected:
    void write(const std::string& name, std::string_view text) const { writeFile(sources.root / name, text); }

    test::TemporaryFolder folder;
    // The pack folder is searched before the root, so a file in pack hides its namesake in the
    // root.
    Sources sources{folder.path() / "pack", folder.path()};
    Variables variables{.values = Json::parse(R"({"n": 7, "game": {"pays": [5, 20]}})")};
};

TEST_F(Templates, ExpressionsKeepTheirTypeAndWriteTidyNumbers) {
    // A text that is one placeholder keeps the type of its value, while a mixed text becomes a
    // string. sin takes degrees, % wraps below zero (-1 % 5 is 4), the branch not chosen is never
    // evaluated, and rand depends only on its argument.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"{{20 - n - 2 * 3 / 4}}", "11.5"},
        {"{{0.1 * 3}} {{10 * sin(30)}} {{-1 % 5}}", R"("0.3 5 4")"},
        {"{{n >= 7 && !game.pays[0] == false}}", "true"},
        {"{{game.pays}}", "[5,20]"},
        {"{{'ball' + pad(n, 3)}}", R"("ball007")"},
        {"{{letters('POVEŽI SE')}} {{len(game.pays)}}", R"("9 2")"},
        {"{{n > 9 ? missing.key[3] / 0 : text(n)}}", R"("7")"},
        {"{{rand(2) == rand(1 + 1) && rand(2) != rand(3)}}", "true"},
        {"${imageLayer}", R"("${imageLayer}")"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(substitute(text, variables).dump(), expected) << text;
    for (const char* text : {"{{missing}}", "{{n n}}", "{{(n}}", "{{n / 0}}", "{{game.pays[2]}}", "{{min(1)}}", "{{n"})
        EXPECT_THROW(substitute(text, variables), std::runtime_error) << text;
}

TEST_F(Templates, JsonIncludesAreFilledMergedAndSpliced) {
    // $defaults fill what $with leaves out: x is 7 from n, y stays 2.
    write("shared.json", R"({"button": {"$defaults": {"x": 1, "y": 2}, "at": {"x": "{{x}}", "y": "{{y}}"}, "text": "go",
                                        "art": {"$include": "art.json"}}})");
    write("art.json", R"("common")");
    write("pack/art.json", R"("own")");
    // Items count from 1 and indexes from 0. Item 2 is dropped, yet item 3 keeps index 2. The
    // lists made by $each are spliced into the outer one, while the plain list [8, 9] stays
    // nested.
    write("pack/screen.json", R"([
        {"$include": "shared.json#button", "$with": {"x": "{{n}}"}, "at": {"z": 3}, "text": null},
        {"$each": 3, "$if": "{{item != 2}}", "$value": ["{{item}}", "{{index}}"]},
        [8, 9]
    ])");

    EXPECT_EQ(expandJson(sources, "screen.json", variables).dump(),
              R"([{"at":{"x":7,"y":2,"z":3},"text":null,"art":"own"},1,0,3,2,[8,9]])");
}

TEST_F(Templates, SvgPartsAreIncludedAndRepeatedWithTheirOwnVariables) {
    write("parts.svg", R"(<svg><g id="dot"><defaults r=".5" x="9"/><c x="{{x}}" r="{{r * 2}}">{{n}}</c></g></svg>)");
    // The let also reaches the attributes of its own parent, so width is 8. Its r of 3 beats the
    // part's default of .5, giving 6, and the pass with i = 0 is skipped.
    write("a.svg",
          R"(<svg width="{{w}}"><let w="{{n + 1}}" r="3"/>)"
          R"(<repeat count="3"><if test="{{i}}"><include href="parts.svg#dot" x="{{i}}"/></if></repeat></svg>)");

    EXPECT_THAT(expandSvg(sources, "a.svg", variables),
                HasSubstr(R"(<svg width="8"><c x="1" r="6">7</c><c x="2" r="6">7</c></svg>)"));
}

TEST_F(Templates, IncludesInACircleAreAnError) {
    write("a.json", R"({"$include": "a.json"})");
    write("a.svg", R"(<svg><include href="a.svg"/></svg>)");

    EXPECT_THAT([&] { expandJson(sources, "a.json", variables); },
                ThrowsMessage<std::runtime_error>(HasSubstr("circle")));
    EXPECT_THAT([&] { expandSvg(sources, "a.svg", variables); },
                ThrowsMessage<std::runtime_error>(HasSubstr("circle")));
}

} // namespace
} // namespace korvane::content
