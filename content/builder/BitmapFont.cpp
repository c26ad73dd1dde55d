/*
 * Draws the characters of a styled font and writes them as a bitmap font: a PNG sheet and a .fnt
 * description. GlyphPainter finds the font and paints each character at a fixed pen position,
 * drawGlyphs() trims the pictures, and packSheet() lays them out. writeBitmapFont() then turns the
 * trimmed boxes back into offsets from the pen, so the painter's pen, base line and advance must
 * agree with what was drawn.
 */
#include "content/builder/BitmapFont.hpp"

#include "content/builder/Atlas.hpp"

#include <cairo-ft.h>
#include <glib.h>

#include <cmath>

namespace korvane::content {
namespace {

// Used when the style names no "characters" of its own.
constexpr const char* ALL_CHARACTERS = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                       "abcdefghijklmnopqrstuvwxyz{|}~ÄÖÜäöüßČĆĐŠŽčćđšžé€£©·×–…’„“”";

using FontPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using Paint = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

/// Fails where Fontconfig would quietly put another family in its place.
FontPattern findFont(const std::string& name) {
    const FontPattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted)
        fail("\"{}\" is no font name", name);
    // Fontconfig expects both substitutions to be made before a match is asked for.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    FontPattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* family = nullptr;
    // A font can carry several family names, so each is compared, exactly and with its case. Of
    // the wanted name only the part before the first colon counts: "Some Sans:bold" is compared as
    // "Some Sans".
    for (int i = 0; found && FcPatternGetString(found.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (name.substr(0, name.find(':')) == reinterpret_cast<const char*>(family))
            return found;
    fail("the font \"{}\" is not installed", name);
}

/// A gradient through one or more colours, "#rrggbb" or "#rrggbbaa", from `top` to `bottom`.
Paint gradient(const Json& colors, double top, double bottom) {
    Paint paint(cairo_pattern_create_linear(0, top, 0, bottom), cairo_pattern_destroy);
    const auto stops = (colors.is_array() ? colors : Json::array({colors})).get<std::vector<std::string>>();
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const std::string& color = stops[i];
        if (!color.starts_with('#') || (color.size() != 7 && color.size() != 9) ||
            color.find_first_not_of("0123456789abcdefABCDEF", 1) != color.npos)
            fail("\"{}\" is no colour", color);
        // The added "ff" makes a colour without alpha opaque: "#102030" becomes "#102030ff", whose
        // channel 3 is 255 / 255 = 1. With eight digits the addition lies beyond what is read.
        const auto channel = [&](int n) { return std::stoi((color + "ff").substr(1 + 2 * n, 2), nullptr, 16) / 255.0; };
        // Three colours lie at 0, 0.5 and 1. The lower limit of 1 keeps a single colour from
        // dividing by zero.
        const double offset = i / std::max(1.0, stops.size() - 1.0);
        cairo_pattern_add_color_stop_rgba(paint.get(), offset, channel(0), channel(1), channel(2), channel(3));
    }
    return paint;
}

/// Draws the glyphs of one style, each on a picture of its own with the pen at (`size`, 2 × `size`).
class GlyphPainter {
public:
    explicit GlyphPainter(const Json& style)
        : size(style.at("size")), _style(style), _font(findFont(style.at("font"))),
          _outline(style.value("outline", Json::object()).value("width", 0.0)) {
        // Measured in the body, as measure() needs the font and the size to be set.
        _capitalHeight = measure("H").height;
    }

    const int size;

    int penX() const { return size; }
    int penY() const { return 2 * size; }
    /// Capitals stand in the middle of the line, so that a centred label looks centred in every font.
    int base() const { return static_cast<int>(std::lround((lineHeight() + _capitalHeight) / 2)); }
    // Size 40 gives a line of 50 by default. With capitals 28 high, base() is then (50 + 28) / 2 =
    // 39, which leaves 11 pixels above the capitals and 11 below.
    int lineHeight() const { return static_cast<int>(std::lround(size * _style.value("lineHeight", 1.25))); }

    /// The outline widens a glyph, or it would cover its neighbour's face.
    int advance(const std::string& character) const {
        // Half of the added outline lies to the left of the glyph, where paint() moves the pen by
        // as much.
        return static_cast<int>(std::lround(measure(character).x_advance + _outline + _style.value("spacing", 0.0)));
    }

    Image draw(const std::string& character) const {
        // Leaves room around the pen for overhanging strokes, descenders, outline and shadow; what
        // reaches beyond is cut off.
        Image image(3 * size, 3 * size);
        const Canvas canvas = withFont(image);
        // Painted from the bottom up: shadow, outline, face. The shadow grows by the outline's
        // width, so it matches the outlined shape and not the bare face.
        if (const auto shadow = _style.find("shadow"); shadow != _style.end())
            paint(canvas.get(), character, shadow->at("color"), _outline, shadow->value("x", 0.0),
                  shadow->value("y", 0.0));
        if (_outline > 0)
            paint(canvas.get(), character, _style["outline"].at("color"), _outline, 0, 0);
        paint(canvas.get(), character, _style.value("fill", Json("#ffffff")), 0, 0, 0);
        return image;
    }

private:
    cairo_text_extents_t measure(const std::string& character) const {
        cairo_text_extents_t extents;
        // Nothing is drawn; the one-pixel picture is there to carry the font's settings, the same
        // as for drawing.
        cairo_text_extents(withFont(Image(1, 1)).get(), character.c_str(), &extents);
        return extents;
    }

    Canvas withFont(const Image& image) const {
        Canvas canvas = image.canvas();
        cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(_font.get());
        cairo_set_font_face(canvas.get(), face);
        // The canvas keeps a reference of its own, so this one is given back.
        cairo_font_face_destroy(face);
        cairo_set_font_size(canvas.get(), size);
        cairo_font_options_t* options = cairo_font_options_create();
        // Without hinting the measures stay fractional and scale evenly; advance() rounds once, at
        // the end.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(canvas.get(), options);
        cairo_font_options_destroy(options);
        return canvas;
    }

    void paint(cairo_t* canvas, const std::string& character, const Json& colors, double growth, double x,
               double y) const {
        // Fill and stroke are first joined into one shape and then coloured through it as a mask.
        // Coloured one by one, a translucent colour would be darker where they overlap.
        cairo_push_group(canvas);
        cairo_set_source_rgb(canvas, 0, 0, 0);
        cairo_move_to(canvas, penX() + _outline / 2 + x, penY() + y);
        cairo_text_path(canvas, character.c_str());
        cairo_fill_preserve(canvas);
        // A stroke lies half on each side of the path, so twice the growth reaches out by exactly
        // the growth. With 0 the stroke adds nothing.
        cairo_set_line_width(canvas, 2 * growth);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(canvas);
        const Paint shape(cairo_pop_group(canvas), cairo_pattern_destroy);
        // The colours run from the top of the capitals to the base line; what hangs below takes
        // the last colour. A shadow's offset moves the shape but not the gradient.
        cairo_set_source(canvas, gradient(colors, penY() - _capitalHeight, penY()).get());
        cairo_mask(canvas, shape.get());
    }

    // A reference, so the style must outlive the painter.
    const Json& _style;
    FontPattern _font;
    double _outline;
    double _capitalHeight = 0;
};

std::vector<Sprite> drawGlyphs(const GlyphPainter& painter, const std::string& characters) {
    std::vector<Sprite> glyphs;
    // Steps by whole UTF-8 characters, as "Ä" takes two bytes.
    for (const char* next = characters.c_str(); *next != '\0'; next = g_utf8_next_char(next)) {
        const std::string character(next, static_cast<const char*>(g_utf8_next_char(next)));
        const Image image = painter.draw(character);
        // A transparent rim keeps the edges smooth when the text is scaled.
        const Box ink = image.visibleBounds();
        // Ink at (42, 52) of 20 by 28 pixels is kept as (41, 51) of 22 by 30. The limits hold the
        // rim within the picture when the ink touches its edge.
        const int left = std::max(0, ink.x - 1);
        const int top = std::max(0, ink.y - 1);
        const Box kept{left, top, std::min(ink.width + 2, image.width() - left),
                       std::min(ink.height + 2, image.height() - top)};
        // A space has no ink, so it gets one clear pixel at the pen; the sheet can't take an empty
        // box.
        glyphs.push_back({character, image, character == " " ? Box{painter.penX(), painter.penY(), 1, 1} : kept});
    }
    return glyphs;
}

} // namespace

void writeBitmapFont(const Json& style, const Path& stem) {
    const GlyphPainter painter(style);
    const std::vector<Sprite> glyphs = drawGlyphs(painter, style.value("characters", ALL_CHARACTERS));
    const Sheet sheet = packSheet(glyphs);
    sheet.image.save(stem.string() + ".png");

    std::string xml = fmt::format(R"(<?xml version="1.0"?>
<font>
  <info face="{0}" size="{1}" unicode="1" smooth="1"/>
  <common lineHeight="{2}" base="{3}" scaleW="{4}" scaleH="{5}" pages="1"/>
  <pages><page id="0" file="{0}.png"/></pages>
  <chars count="{6}">
)",
                                  stem.filename().string(), painter.size, painter.lineHeight(), painter.base(),
                                  sheet.image.width(), sheet.image.height(), glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Sprite& glyph = glyphs[i];
        const Box& place = sheet.places[i];
        // For size 40 the pen is at (40, 80). A capital kept from (41, 51), with a base of 39,
        // gets xoffset 1 and yoffset 51 - 80 + 39 = 10: the 11 pixels above capitals less the rim.
        // The id is the code point of the sprite's name, 65 for "A".
        xml += fmt::format(R"(    <char id="{}" x="{}" y="{}" width="{}" height="{}")"
                           R"( xoffset="{}" yoffset="{}" xadvance="{}" page="0"/>)"
                           "\n",
                           g_utf8_get_char(glyph.name.c_str()), place.x, place.y, place.width, place.height,
                           glyph.kept.x - painter.penX(), glyph.kept.y - painter.penY() + painter.base(),
                           painter.advance(glyph.name));
    }
    writeFile(stem.string() + ".fnt", xml + "  </chars>\n</font>\n");
}

} // namespace korvane::content
