/*
 * Describes pictures as regions of a shared TextureSource, each with a size, a content rectangle
 * and a matrix to source pixels. subTexture() composes that matrix with its parent's, so nested
 * regions still map straight to the source. patches() divides the content into opaque and mixed
 * rectangles, leaving out transparent ones, and keeps the result until the source's revision
 * changes. Uploads go to the source and so affect every texture over it.
 */
#include "engine/texture/Texture.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/texture/TextureSource.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace korvane::engine {
namespace {

using Coverage = TextureSource::Coverage;

constexpr double LARGEST_EXTENT = 1e6;
constexpr double TILE_SIDE = 24;
/// In source pixels. Below it, the further draw call for the opaque patches costs more than they save.
constexpr double SMALLEST_TILED_AREA = 256 * 256;

/// Adds a run of like tiles: to the patch right above it, if that has the same sides.
void addRun(std::vector<Patch>& patches, const Rect& run, Coverage coverage) {
    if (coverage == Coverage::Transparent) {
        return;
    }
    const bool opaque = coverage == Coverage::Opaque;
    // Rows arrive from the top, so the search starts with the latest patches. Merging like runs
    // keeps the number of patches low.
    const auto above = std::find_if(patches.rbegin(), patches.rend(), [&](const Patch& patch) {
        return patch.opaque == opaque && patch.area.x == run.x && patch.area.width == run.width &&
               patch.area.bottom() == run.y;
    });
    if (above == patches.rend()) {
        patches.push_back({run, opaque});
    } else {
        above->area.height += run.height;
    }
}

} // namespace

TexturePtr Texture::fromPixels(int width, int height, std::vector<std::uint8_t> pixels) {
    return fromImage({.width = width, .height = height, .pixels = std::move(pixels)});
}

TexturePtr Texture::fromImage(platform::Image image) {
    return std::make_shared<Texture>(std::make_shared<TextureSource>(std::move(image)));
}

TexturePtr Texture::empty(int width, int height) {
    return fromImage(platform::Image::blank(width, height));
}

TexturePtr Texture::solid(double width, double height, Color color, double alpha) {
    const Rgba pixel = premultiplied(Tint::of(color, alpha), 1);
    auto texture = fromPixels(1, 1, {pixel.begin(), pixel.end()});
    texture->_width = width;
    texture->_height = height;
    texture->_content = {0, 0, width, height};
    // Maps the whole picture onto the single source pixel: at a width of 200, x is scaled by
    // 1/200. The lower bound of 1 avoids a division by zero for empty sizes.
    texture->_toSource = Matrix::scaling(1 / std::max(width, 1.0), 1 / std::max(height, 1.0));
    return texture;
}

// The sizes are read through the member, as the parameter has been moved from by then; this relies
// on _source being declared first.
Texture::Texture(std::shared_ptr<TextureSource> source)
    : _source(std::move(source)), _width(_source->width()),
      _height(_source->height()), _content{0, 0, _width, _height} {}

TexturePtr Texture::subTexture(const Rect& region, const std::optional<Rect>& frame, bool rotated) const {
    const double uprightWidth = rotated ? region.height : region.width;
    const double uprightHeight = rotated ? region.width : region.height;
    const Rect whole = frame.value_or(Rect{0, 0, uprightWidth, uprightHeight});
    for (const Rect& rect : {region, whole}) {
        // The negated comparison also refuses NaN and infinity, in the region as well as in the
        // frame.
        if (!(std::abs(rect.x) + std::abs(rect.y) + std::abs(rect.width) + std::abs(rect.height) < LARGEST_EXTENT)) {
            throw std::invalid_argument("A texture region is out of range");
        }
    }
    // The upright picture's top left corner lies at the region's top right. For a region at (10,
    // 20), 30 wide and 40 high, the picture is 40 by 30: (0, 0) goes to (40, 20) and (40, 30) to
    // (10, 60).
    const Matrix intoRegion = rotated ? Matrix{.a = 0, .b = 1, .c = -1, .d = 0, .tx = region.right(), .ty = region.y}
                                      : Matrix::translation(region.x, region.y);
    const Matrix toParent = intoRegion * Matrix::translation(whole.x, whole.y);

    auto part = std::make_shared<Texture>(_source);
    part->_width = whole.width;
    part->_height = whole.height;
    part->_toSource = _toSource * toParent;
    // Cut to this texture, so that a false description shows nothing beyond it and costs no more than it.
    const Rect available = toParent.inverted().value().apply(_content);
    // A frame x of -5 puts the content 5 pixels from the picture's left edge, leaving a
    // transparent margin there.
    part->_content = Rect{-whole.x, -whole.y, uprightWidth, uprightHeight}.intersection(available);
    return part;
}

void Texture::upload(std::span<const std::uint8_t> pixels) {
    upload(0, 0, _source->width(), _source->height(), pixels);
}

void Texture::upload(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    _source->upload({x, y, x + width, y + height}, pixels);
}

std::span<const Patch> Texture::patches() const {
    // Stores the current revision while comparing it with the last one seen, so the search is
    // repeated only after a change.
    if (std::exchange(_patchesRevision, _source->revision()) != _source->revision()) {
        findPatches();
    }
    return _patches;
}

void Texture::findPatches() const {
    // Filtering reaches one pixel beyond what is drawn.
    const auto coverageOf = [this](const Rect& area) {
        return _source->coverage(PixelRect::around(_toSource.apply(area).inflated(1)));
    };
    _patches.clear();
    const Rect stored = _toSource.apply(_content);
    // A source that has been changed or drawn into reports mixed coverage anyway, so its content
    // becomes one patch without tiling.
    if (!_source->constant() || !(stored.width * stored.height >= SMALLEST_TILED_AREA)) {
        addRun(_patches, _content, coverageOf(_content));
        return;
    }
    for (double y = _content.y; y < _content.bottom(); y += TILE_SIDE) {
        Rect run{_content.x, y, 0, std::min(TILE_SIDE, _content.bottom() - y)};
        // The run starts out transparent and empty, so closing it at the first visible tile adds
        // nothing.
        Coverage runCoverage = Coverage::Transparent;
        for (double x = _content.x; x < _content.right(); x += TILE_SIDE) {
            // The last tile of a row is cut to the content: a width of 60 gives tiles of 24, 24
            // and 12.
            const Rect tile{x, y, std::min(TILE_SIDE, _content.right() - x), run.height};
            if (const Coverage coverage = coverageOf(tile); coverage != runCoverage) {
                addRun(_patches, run, runCoverage);
                run = {x, y, 0, run.height};
                runCoverage = coverage;
            }
            run.width += tile.width;
        }
        addRun(_patches, run, runCoverage);
    }
    // Stable, so each of the two groups keeps its order from top to bottom.
    std::stable_partition(_patches.begin(), _patches.end(), [](const Patch& patch) { return patch.opaque; });
}

} // namespace korvane::engine
