/*
 * Checks text at two levels. The layout tests call the layout function directly with a font of
 * square characters, so that every expected position follows from simple arithmetic. The field
 * tests draw real fonts on a stage and count or compare pixels, because there the exact shapes
 * depend on the system. Both go through the same format type, whose size is in units of the stage.
 */
#include "core/Text.hpp"

#include "engine/text/Fonts.hpp"
#include "engine/text/TextField.hpp"
#include "support/EngineFixture.hpp"

#include <gmock/gmock.h>

namespace korvane::test {
namespace {

using namespace engine;

/// Every character is a square of the font size.
struct SquareFont final : Font {
    double lineHeight() const override { return 1; }
    double advance(char32_t) const override { return 1; }
    double kerning(char32_t, char32_t) const override { return 0; }
    void draw(Painter&, std::span<const PlacedGlyph>, double, Color) const override {}
};

TextLayout layOut(std::string_view text, const Rect& box, TextFit fit = {}, HAlign hAlign = HAlign::Left,
                  VAlign vAlign = VAlign::Top) {
    return layOutText(core::decodeUtf8(text), SquareFont(), {.size = 10, .hAlign = hAlign, .vAlign = vAlign}, box, fit);
}

/// The lines with a "|" for each step down.
std::string linesOf(const TextLayout& layout) {
    std::u32string lines;
    long row = 0;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // An empty line has no glyph of its own, so a glyph two rows down adds two bars. Dividing
        // by the layout's size instead of 10 keeps this right for shrunken text, and rounding
        // absorbs its fractions.
        for (; row < std::lround((glyph.pen.y - layout.bounds.y) / layout.size); ++row)
            lines += U'|';
        lines += glyph.character;
    }
    return core::encodeUtf8(lines);
}

TEST(TextLayout, BreaksLinesBetweenWordsAndLosesNothing) {
    const Rect fiveWide{0, 0, 50, 100};
    // Spaces at a wrapped break vanish, while one that follows an explicit line break stays. A
    // word too long for a line is split where there is height for more lines, but the amount in
    // the box 15 high stays whole although it is 90 wide.
    const std::tuple<const char*, Rect, const char*> cases[] = {
        {"ab cd ef", fiveWide, "ab cd|ef"},
        {"žuč   ßöäüé x", fiveWide, "žuč|ßöäüé|x"},
        {"title\n\nab\r\ncd", fiveWide, "title||ab|cd"},
        {"ab  \n cd", fiveWide, "ab| cd"},
        {"a 1234567", fiveWide, "a|12345|67"},
        {"1,234,567", {0, 0, 50, 15}, "1,234,567"},
        {"a b c", {0, 0, 0, 0}, "a|b|c"},
        {"a\xFF", fiveWide, "a\uFFFD"},
    };
    for (const auto& [text, box, lines] : cases)
        EXPECT_EQ(linesOf(layOut(text, box)), lines);
    EXPECT_EQ(linesOf(layOut("ab cd ef", fiveWide, {.wordWrap = false})), "ab cd ef");
}

TEST(TextLayout, AlignsEachLineAndTheWholeInTheBox) {
    const Rect box{100, 200, 50, 60};
    const TextLayout centered = layOut("abcd ef", box, {}, HAlign::Center, VAlign::Center);
    // Two lines of "abcd" and "ef" make a block of 40 by 20, which leaves 5 at each side and 20
    // above. The second line is centred by itself: it is 20 wide, starts at 115, and its last
    // character stands at 125.
    EXPECT_EQ(centered.bounds, (Rect{105, 220, 40, 20}));
    EXPECT_EQ(centered.glyphs.back().pen, (Point{125, 230}));
    EXPECT_EQ(layOut("abcd ef", box, {}, HAlign::Right, VAlign::Bottom).glyphs.back().pen, (Point{140, 250}));
}

TEST(TextLayout, ShrinksJustEnoughAndRatherThanSplitAnAmount) {
    // Five characters fill the box exactly, which must not count as too large.
    EXPECT_EQ(layOut("abcde", {0, 0, 50, 10}, {.shrink = true}).size, 10);

    const TextLayout amount = layOut("12,345,678", {0, 0, 50, 100}, {.shrink = true});
    EXPECT_EQ(linesOf(amount), "12,345,678");
    // Ten characters in a width of 50 leave 5 for each. The height would have allowed a split at
    // full size.
    EXPECT_NEAR(amount.size, 5, 0.02);

    const TextLayout message = layOut("aaaa bbbb cccc", {0, 0, 50, 24}, {.shrink = true});
    EXPECT_EQ(linesOf(message), "aaaa|bbbb|cccc");
    // Three lines in a height of 24 allow 8. Two words on one line would need nine characters, and
    // so a size below 5.6.
    EXPECT_NEAR(message.size, 8, 0.02);
}

class Text : public EngineFixture {
protected:
    // Counts the pixels that differ from the black background, including those that a fractional
    // right or bottom edge only partly covers.
    int inkIn(const Rect& area) {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < area.bottom(); ++y)
            for (int x = static_cast<int>(area.x); x < area.right(); ++x)
                count += colorAt(x, y) != BLACK;
        return count;
    }

    const Rect screen{0, 0, 640, 360};
};

TEST_F(Text, AnUnknownFontFallsBackToTheSystemsWithKerningAndBold) {
    const auto field = stage.add<TextField>(engine, 300, 100, "Šećer", TextFormat{"no such font", 40, WHITE});
    const int regular = inkIn(screen);
    EXPECT_GT(regular, 200);
    // No ink lies outside the reported bounds, but for a margin of 2 at the edges.
    EXPECT_EQ(inkIn(field->textBounds().inflated(2)), regular);

    field->setFormat({"no such font", 40, WHITE, true});
    EXPECT_GT(inkIn(screen), regular);
    EXPECT_LT(engine.fonts().find("DejaVu Sans")->kerning(U'A', U'V'), 0);
}

TEST_F(Text, ASystemFontIsAsCrispOnAStretchedStageAsAtItsOwnSize) {
    const auto field = stage.add<TextField>(engine, 640, 360, "Jackpot", TextFormat{.size = 64, .color = WHITE});
    const platform::Image unstretched = picture();

    stage.setStageSize(160, 90);
    field->setSize(160, 90);
    field->setFormat({.size = 16, .color = WHITE});
    // The stage is now stretched four times, and 16 times 4 is the 64 of the first picture.
    EXPECT_TRUE(picture().pixels == unstretched.pixels);
}

TEST_F(Text, TextThatKeepsGrowingOutlastsTheGlyphPagesAndThenRests) {
    const auto field =
        stage.add<TextField>(engine, 640, 360, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", TextFormat{.size = 30, .color = WHITE});
    const platform::Image first = picture();
    for (int size = 200; size < 256; size += 8) {
        field->setFormat({.size = static_cast<double>(size), .color = WHITE});
        // Each size has to be drawn, or its glyphs would not be asked for.
        picture();
    }
    field->setFormat({.size = 30, .color = WHITE});
    EXPECT_TRUE(picture().pixels == first.pixels);

    picture(); // New glyphs change their page, which asks for one more frame.
    // Setting the text it already has must not ask for another frame.
    field->setText(field->text());
    EXPECT_FALSE(engine.needsRender());
}

TEST_F(Text, SizeChangesTheBoxAndNotTheScale) {
    const auto field = stage.add<TextField>(engine, 10, 10, "", TextFormat{.color = 0x00FF00});
    field->setScale(2);
    field->setSize(100, 40);
    field->setBorder(true);

    // The size is given as it appears on the stage, so a scale of 2 halves it in the field's own
    // units.
    EXPECT_EQ(field->localBounds(), (Rect{0, 0, 50, 20}));
    EXPECT_EQ(colorAt(99, 20), 0x00FF00u);
    // The border is 2 pixels thick on screen, which leaves an empty inside of 96 by 36.
    EXPECT_EQ(inkIn(screen), 100 * 40 - 96 * 36);
}

} // namespace
} // namespace korvane::test
