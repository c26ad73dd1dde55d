/*
 * Holds the pixels behind textures in one of two forms: bytes in memory, which can be uploaded to
 * and studied, or a draw list for a source that is drawn into. An empty byte vector marks the
 * second form. Both upload() and editDrawing() call revise(), by which the textures notice that
 * what they derived is out of date.
 */
#include "engine/texture/TextureSource.hpp"

#include "engine/render/DrawList.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace korvane::engine {
namespace {

constexpr std::size_t PIXEL_BYTES = platform::Image::BYTES_PER_PIXEL;
// The alpha byte's mask in the machine's own byte order, so it fits pixels copied into an integer
// with memcpy.
constexpr auto ALPHA_BITS = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, PIXEL_BYTES>{0, 0, 0, 0xFF});

void checkSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > platform::Image::MAX_SIDE) {
        throw std::invalid_argument(fmt::format("A texture cannot be {} by {} pixels", width, height));
    }
}

void checkBytes(int width, int height, std::size_t bytes) {
    // The product starts with a size_t, so it is not computed in int. The constructors check the
    // size first.
    if (bytes != PIXEL_BYTES * width * height) {
        throw std::invalid_argument(fmt::format("{} bytes are not {} by {} pixels", bytes, width, height));
    }
}

} // namespace

TextureSource::TextureSource(platform::Image image) : _image(std::move(image)), _constant(true) {
    checkSize(width(), height());
    checkBytes(width(), height(), _image.pixels.size());
}

TextureSource::TextureSource(int width, int height) : _image{.width = width, .height = height}, _constant(false) {
    checkSize(width, height);
}

// Defined here, where DrawList is a complete type, as the unique_ptr needs for deleting it.
TextureSource::~TextureSource() = default;

std::size_t TextureSource::offsetOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * width() + x) * PIXEL_BYTES;
}

void TextureSource::upload(const PixelRect& area, std::span<const std::uint8_t> pixels) {
    if (_image.pixels.empty()) {
        throw std::logic_error("Cannot upload to a texture that is drawn into");
    }
    if (area.width() < 0 || area.height() < 0 || !PixelRect{0, 0, width(), height()}.contains(area)) {
        throw std::invalid_argument("The uploaded pixels do not lie inside the texture");
    }
    checkBytes(area.width(), area.height(), pixels.size());
    const std::size_t rowBytes = PIXEL_BYTES * area.width();
    for (int row = 0; row < area.height(); ++row) {
        std::copy_n(pixels.data() + row * rowBytes, rowBytes,
                    _image.pixels.data() + offsetOf(area.left, area.top + row));
    }
    // Set only after the checks, so a refused upload changes nothing. It never returns to true.
    _constant = false;
    revise();
}

TextureSource::Coverage TextureSource::coverage(const PixelRect& area) const {
    if (!_constant) {
        return Coverage::Mixed;
    }
    // Asked only after the test for constant pixels, since an upload leaves this flag as it was.
    if (_image.opaque) {
        return Coverage::Opaque;
    }
    const PixelRect inside = area.intersection({0, 0, width(), height()});
    std::uint32_t inAny = 0;
    // Starting from the mask leaves only alpha bits, which stay complete while every pixel has
    // alpha 255; one with 128 clears some. `inAny` takes in colour too, so a pixel with colour but
    // no alpha does not count as transparent.
    std::uint32_t inAll = ALPHA_BITS;
    for (int y = inside.top; y < inside.bottom; ++y) {
        const std::uint8_t* row = _image.pixels.data() + offsetOf(0, y);
        for (int x = inside.left; x < inside.right; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + x * PIXEL_BYTES, PIXEL_BYTES);
            inAny |= pixel;
            inAll &= pixel;
        }
        // Once both conditions have failed, no later pixel can restore them.
        if (inAny != 0 && inAll != ALPHA_BITS) {
            return Coverage::Mixed;
        }
    }
    // An area wholly outside the source has no pixels to visit and counts as transparent.
    return inAny == 0 ? Coverage::Transparent : Coverage::Opaque;
}

DrawList& TextureSource::editDrawing() {
    if (!_drawing) {
        _drawing = std::make_unique<DrawList>();
    }
    // Counts one change per call, so fetch the list anew for each edit instead of keeping the
    // reference.
    revise();
    return *_drawing;
}

} // namespace korvane::engine
