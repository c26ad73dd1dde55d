/*
 * Finds system fonts through fontconfig and measures and draws them through FreeType. A look-up
 * leads from family and weight to a font file, and from there to a face that is shared by all
 * names which resolve to that file. Measures come from the font's unscaled units, whereas drawing
 * picks a pixel size from the painter's transform, takes each glyph from the shared atlas and
 * rasterises it there only if it is missing.
 */
#include "engine/text/SystemFonts.hpp"

#include "engine/render/Painter.hpp"
#include "engine/text/GlyphAtlas.hpp"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvane::engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int SUBPIXELS = 64;
/// Sizes are rounded to half pixels, so that a text which grows does not need new glyphs in every frame.
constexpr int SIZE_STEPS = 2;
/// A glyph can start at this many places within a pixel, which keeps the spacing of small text even.
constexpr int PHASES = 4;
/// Larger text is stretched from glyphs of this size.
constexpr double MAX_PIXEL_SIZE = 256;

using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;

// Gives the file and the index of the face within it, since one file can hold several. Fontconfig
// looks for the closest match, so an unknown family normally still gets a font.
std::pair<std::string, int> matchFile(FcConfig* config, const std::string& family, bool bold) {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have been made on the pattern.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error(fmt::format("the system has no font to show \"{}\" in", family));
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The file name belongs to `match`, so it is copied into a string before the pattern is
    // destroyed.
    return {reinterpret_cast<const char*>(file), index};
}

} // namespace

/// Shared with the faces, which may outlive the registry.
struct SystemFonts::Libraries {
    Libraries() {
        // A destructor does not run for a constructor that throws, so FT_Done_FreeType is never
        // called on a library that was not initialised.
        if (!config || FT_Init_FreeType(&freeType) != 0)
            throw std::runtime_error("the system's fonts cannot be read");
    }
    Libraries(const Libraries&) = delete;
    ~Libraries() { FT_Done_FreeType(freeType); }

    std::unique_ptr<FcConfig, void (*)(FcConfig*)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    FT_Library freeType = nullptr;
    GlyphAtlas atlas;
    // Source of the ids that keep the glyphs of different faces apart in the one atlas.
    int faceCount = 0;
};

class SystemFonts::Face final : public Font {
public:
    Face(std::shared_ptr<Libraries> libraries, const std::string& file, int index)
        : _libraries(std::move(libraries)), _id(_libraries->faceCount++) {
        FT_Face face = nullptr;
        const FT_Error error = FT_New_Face(_libraries->freeType, file.c_str(), index, &face);
        // Owned before the checks, so that a font which opens but is not scalable is closed again
        // by the throw.
        _face.reset(face);
        if (error != 0 || !FT_IS_SCALABLE(face))
            throw std::runtime_error(fmt::format("the font {} cannot be used", file));
    }

    // The descender is normally negative: 800 and -200 in a font of 1000 units per em give a line
    // height of 1.
    double lineHeight() const override { return inEms(_face->ascender - _face->descender); }

    double advance(char32_t character) const override {
        FT_Fixed units = 0;
        // Unscaled units do not depend on the size that `rasterise` last set on the face.
        FT_Get_Advance(_face.get(), indexOf(character), FT_LOAD_NO_SCALE, &units);
        return inEms(units);
    }

    double kerning(char32_t first, char32_t second) const override {
        FT_Vector units{};
        FT_Get_Kerning(_face.get(), indexOf(first), indexOf(second), FT_KERNING_UNSCALED, &units);
        return inEms(units.x);
    }

    void draw(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, Color color) const override {
        const Matrix toPixels = painter.transform();
        // The lengths of the transformed axes, so rotation does not change the size: 12 under a
        // scale of 2 gives 24 pixels either way.
        const Point pixelSize{size * std::hypot(toPixels.a, toPixels.b), size * std::hypot(toPixels.c, toPixels.d)};
        // Written as a negation so that NaN returns here too. Sizes from half a pixel upwards
        // pass, which keeps the divisions below away from zero.
        if (!(pixelSize.x * SIZE_STEPS >= 1 && pixelSize.y * SIZE_STEPS >= 1))
            return;
        const Point rasterSize{std::min(pixelSize.x, MAX_PIXEL_SIZE), std::min(pixelSize.y, MAX_PIXEL_SIZE)};
        // What one raster pixel measures in the painter's units. At size 300 and scale 1 the glyph
        // is rasterised at 256 and each of its pixels covers about 1.17 units.
        const Point texel{size / rasterSize.x, size / rasterSize.y};
        const bool onPixelGrid = toPixels.axisAligned() && toPixels.a > 0 && rasterSize == pixelSize;

        GlyphKey key{.face = _id, .width = inSizeSteps(rasterSize.x), .height = inSizeSteps(rasterSize.y)};
        for (const PlacedGlyph& placed : glyphs) {
            // Pens arrive at the top of the line, but glyph offsets count from the baseline, which
            // lies one ascender lower.
            Point pen{placed.pen.x, placed.pen.y + inEms(_face->ascender) * size};
            key.character = placed.character;
            key.phase = onPixelGrid ? snap(pen, toPixels) : 0;
            // The next `add` may invalidate this reference, so it is used up within this round of
            // the loop.
            const GlyphAtlas::Glyph& glyph = glyphFor(key);
            if (glyph.page)
                painter.drawRegion(*glyph.page, glyph.region,
                                   {pen.x + glyph.offset.x * texel.x, pen.y + glyph.offset.y * texel.y,
                                    glyph.region.width * texel.x, glyph.region.height * texel.y},
                                   Tint::of(color));
        }
    }

private:
    static int inSizeSteps(double pixels) { return static_cast<int>(std::lround(pixels * SIZE_STEPS)); }

    /// Moves the pen to the corner of a pixel, and gives the phase that makes up for it.
    static int snap(Point& pen, const Matrix& toPixels) {
        const Point pixel = toPixels.apply(pen);
        // A pixel position of 10.3 rounds to 10.25, which gives pixel 10 and phase 1; 10.9 rounds
        // to 11 and gives pixel 11 and phase 0. Vertically there are no phases, only whole pixels.
        const double x = std::round(pixel.x * PHASES) / PHASES;
        // A position that is not finite cannot be cast to int; the pen then stays where it was.
        if (!std::isfinite(x))
            return 0;
        pen = {(std::floor(x) - toPixels.tx) / toPixels.a, (std::round(pixel.y) - toPixels.ty) / toPixels.d};
        return static_cast<int>((x - std::floor(x)) * PHASES);
    }

    double inEms(long units) const { return static_cast<double>(units) / _face->units_per_EM; }
    FT_UInt indexOf(char32_t character) const { return FT_Get_Char_Index(_face.get(), character); }

    const GlyphAtlas::Glyph& glyphFor(const GlyphKey& key) const {
        const GlyphAtlas::Glyph* known = _libraries->atlas.find(key);
        return known ? *known : _libraries->atlas.add(key, rasterise(key));
    }

    GlyphCoverage rasterise(const GlyphKey& key) const {
        constexpr FT_F26Dot6 STEP = SUBPIXELS / SIZE_STEPS;
        // Phase 1 shifts the outline by 16 of 64 units, a quarter of a pixel. The face keeps its
        // transform and size between calls, so both are set anew for each glyph.
        FT_Vector shift{.x = key.phase * SUBPIXELS / PHASES, .y = 0};
        FT_Set_Transform(_face.get(), nullptr, &shift);
        // With a resolution of 0 FreeType assumes 72 dpi, where a point is a pixel: a width of 49
        // half pixels becomes 1568, or 24.5 pixels. A failure gives empty coverage, which the
        // atlas stores as a glyph with nothing to show.
        if (FT_Set_Char_Size(_face.get(), key.width * STEP, key.height * STEP, 0, 0) != 0 ||
            FT_Load_Char(_face.get(), key.character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
            return {};

        const FT_GlyphSlotRec& slot = *_face->glyph;
        // `bitmap_top` counts upwards from the baseline while y grows downwards here, hence the
        // minus.
        GlyphCoverage coverage{
            .width = static_cast<int>(slot.bitmap.width),
            .height = static_cast<int>(slot.bitmap.rows),
            .offset = {static_cast<double>(slot.bitmap_left), static_cast<double>(-slot.bitmap_top)},
        };
        // Rows in FreeType's bitmap lie `pitch` bytes apart, which can be more than the width;
        // copying row by row leaves the padding out.
        for (std::ptrdiff_t y = 0; y < coverage.height; ++y) {
            const unsigned char* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
            coverage.alpha.insert(coverage.alpha.end(), row, row + coverage.width);
        }
        return coverage;
    }

    // Declared before `_face`, so that it is destroyed after it: a face must be closed before its
    // FreeType library is.
    std::shared_ptr<Libraries> _libraries;
    int _id;
    std::unique_ptr<FT_FaceRec, FT_Error (*)(FT_Face)> _face{nullptr, FT_Done_Face};
};

SystemFonts::SystemFonts() : _libraries(std::make_shared<Libraries>()) {}

FontPtr SystemFonts::find(std::string_view family, bool bold) {
    // If matching or opening throws, the entry stays null and the next call tries again.
    FontPtr& font = _byFamily[{std::string(family), bold}];
    if (font)
        return font;
    const auto file = matchFile(_libraries->config.get(), std::string(family), bold);
    FontPtr& face = _byFile[file];
    if (!face)
        face = std::make_shared<Face>(_libraries, file.first, file.second);
    return font = face;
}

} // namespace korvane::engine
