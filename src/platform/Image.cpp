/*
 * Turns PNG and JPEG bytes into premultiplied RGBA pixels, and such pixels back into a PNG, by way
 * of SDL and SDL_image. Decoding reads the size straight from the header, looks for the end of a
 * JPEG, and only then lets the library decode, convert and premultiply. Blank images, size queries
 * and decoding share one size check, so one limit holds for them all. Bytes that cannot be decoded
 * end in a `std::runtime_error`.
 */
#include "platform/Image.hpp"

#include "platform/Handle.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <stdexcept>

namespace korvane::platform {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Stream = Handle<SDL_RWops, SDL_FreeRW>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";
constexpr int ALPHA = 3;
constexpr int FULL = 255;

[[noreturn]] void failToDecode(std::string_view cause) {
    throw std::runtime_error(fmt::format("Cannot decode the image: {}", cause));
}

// The sides come in 64 bits so that a header's 32-bit 0xffffffff is refused as 4294967295 and does
// not turn into -1. A side of 0 passes.
void checkSize(std::int64_t width, std::int64_t height) {
    if (std::min(width, height) < 0 || std::max(width, height) > Image::MAX_SIDE) {
        throw std::runtime_error(
            fmt::format("An image cannot be {}x{}: a side has at most {} pixels", width, height, Image::MAX_SIDE));
    }
}

// The most significant byte comes first: 01 02 gives 1 << 8 | 2 = 258. At most 4 bytes fit the
// result.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size()) {
        failToDecode("it is cut short");
    }
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(offset, length)) {
        // Without the cast, a byte from 0x80 up could be negative and would set all the higher
        // bits.
        number = number << CHAR_BIT | static_cast<std::uint8_t>(byte);
    }
    return number;
}

std::size_t pixelBytes(std::int64_t width, std::int64_t height) {
    // Checking before multiplying rules out overflow: the largest result is 8192 * 8192 * 4 =
    // 268435456.
    checkSize(width, height);
    return static_cast<std::size_t>(width * height * Image::BYTES_PER_PIXEL);
}

std::size_t pngPixelBytes(std::string_view bytes) {
    // The signature takes 8 bytes, and the length and type of the header chunk, which a PNG has
    // first, take 4 each. So the width is at 16.
    constexpr std::size_t WIDTH_AT = 16;
    constexpr std::size_t HEIGHT_AT = 20;
    return pixelBytes(bigEndian(bytes, WIDTH_AT, 4), bigEndian(bytes, HEIGHT_AT, 4));
}

/// The markers C0 to CF start a frame, but for the three that define tables or are reserved.
bool startsJpegFrame(std::uint32_t marker) {
    // The mask drops the last digit: 0xffc2 becomes 0xffc0 and passes, 0xffda becomes 0xffd0 and
    // does not.
    return (marker & 0xfff0) == 0xffc0 && marker != 0xffc4 && marker != 0xffc8 && marker != 0xffcc;
}

/// The offset of the first marker that `wanted` takes, reached over the segments before it by their lengths.
template <class Wanted>
std::size_t jpegMarkerAt(std::string_view bytes, Wanted wanted) {
    constexpr std::uint32_t FILLER = 0xffff;
    constexpr std::uint32_t FIRST_SEGMENT_MARKER = 0xffc0;
    for (std::size_t at = JPEG_SIGNATURE.size();;) {
        const auto marker = bigEndian(bytes, at, 2);
        if (wanted(marker)) {
            return at;
        }
        // Whatever is below this cannot head a segment, so the lengths have led astray.
        if (marker < FIRST_SEGMENT_MARKER) {
            failToDecode("it is damaged");
        }
        // A segment's length counts its own two bytes but not the marker's: a marker at 2 with
        // length 16 leads to 2 + 2 + 16 = 20. A filler is passed one byte at a time. Each turn
        // moves on, and past the end `bigEndian` throws, so the loop ends.
        at += marker == FILLER ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
}

std::size_t jpegPixelBytes(std::string_view bytes) {
    // Counted from the marker: 2 bytes of marker, 2 of length and 1 of sample precision come
    // before the height, and the width follows it.
    constexpr std::size_t HEIGHT_AT = 5;
    constexpr std::size_t WIDTH_AT = 7;
    const std::size_t frame = jpegMarkerAt(bytes, startsJpegFrame);
    return pixelBytes(bigEndian(bytes, frame + WIDTH_AT, 2), bigEndian(bytes, frame + HEIGHT_AT, 2));
}

/// The JPEG decoder paints what is cut off grey and only warns, so the end itself must be there. Within the coded
/// data a marker byte is always followed by 0 or a restart, so the end cannot be mistaken.
void requireJpegEnd(std::string_view bytes) {
    constexpr std::uint32_t START_OF_SCAN = 0xffda;
    constexpr std::string_view END_OF_IMAGE = "\xff\xd9";
    // The search begins at the scan because a segment before it, such as one with a thumbnail, may
    // hold an end marker of its own.
    const std::size_t scan = jpegMarkerAt(bytes, [](std::uint32_t marker) { return marker == START_OF_SCAN; });
    if (bytes.find(END_OF_IMAGE, scan) == std::string_view::npos) {
        failToDecode("it is cut short");
    }
}

Surface load(std::string_view bytes) {
    // SDL_image sets its codecs up at their first use, which is not safe on several threads at once.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // The stream reads `bytes` in place and takes its length as an int.
    const Stream stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX))));
    return Surface(bytes.starts_with(PNG_SIGNATURE) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

// An image without pixels counts as opaque.
bool hasFullAlpha(const Image& image) {
    const std::uint8_t* pixels = image.pixels.data();
    for (std::size_t at = ALPHA, end = image.pixels.size(); at < end; at += Image::BYTES_PER_PIXEL) {
        if (pixels[at] != FULL) {
            return false;
        }
    }
    return true;
}

// Undoes the premultiplying, on a copy. The division rounds up because SDL's rounds down: colour
// 50 at alpha 100 gives (12750 + 99) / 100 = 128, which premultiplies back to 50, where 127 would
// give 49. Alpha 0 is skipped, as it cannot be divided by.
std::vector<std::uint8_t> withStraightAlpha(std::vector<std::uint8_t> pixels) {
    for (auto *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += Image::BYTES_PER_PIXEL) {
        if (const int alpha = pixel[ALPHA]; alpha != 0 && alpha != FULL) {
            std::transform(pixel, pixel + ALPHA, pixel,
                           [alpha](int colour) { return std::min(FULL, (colour * FULL + alpha - 1) / alpha); });
        }
    }
    return pixels;
}

// The stream keeps only the address of `bytes`, so the string must outlive it.
Stream appendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

} // namespace

Image Image::blank(int width, int height) {
    return {.width = width, .height = height, .pixels = std::vector<std::uint8_t>(pixelBytes(width, height))};
}

std::uint32_t Image::argbAt(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range(fmt::format("An image of {}x{} has no pixel at {},{}", width, height, x, y));
    }
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * BYTES_PER_PIXEL];
    // Puts the bytes R, G, B, A in the order of the word: 10 20 30 ff becomes 0xff102030.
    return std::uint32_t{pixel[ALPHA]} << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

std::size_t decodedImageBytes(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE)) {
        return pngPixelBytes(bytes);
    }
    if (bytes.starts_with(JPEG_SIGNATURE)) {
        return jpegPixelBytes(bytes);
    }
    failToDecode("it is neither PNG nor JPEG");
}

Image decodeImage(std::string_view bytes) {
    // The header is checked first, so that a small file cannot claim all memory.
    decodedImageBytes(bytes);
    if (bytes.starts_with(JPEG_SIGNATURE)) {
        requireJpegEnd(bytes);
    }
    Surface surface = load(bytes);
    // Asked before the conversion, after which each surface is RGBA32 and the source's format is
    // lost.
    const bool mayHaveAlpha = surface && surface->format->format != SDL_PIXELFORMAT_RGB24;
    const bool colourKeyed = surface && SDL_HasColorKey(surface.get());
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The new surface is made before `reset` frees the old one. A failed conversion leaves
        // null, so the check below covers it together with a failed load.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        failToDecode(SDL_GetError());
    }

    // SDL premultiplies only ARGB words, but it treats the three colours alike and RGBA bytes have alpha on top too.
    static_assert(std::endian::native == std::endian::little);
    // This checks the size again, now that of the decoded surface and not what the header claimed.
    Image image = Image::blank(surface->w, surface->h);
    // The surface's rows may be padded, hence its own pitch; the image's rows are not.
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * Image::BYTES_PER_PIXEL);
    // RGB24 without a colour key needs no look at the pixels. Anything else is opaque only if the
    // scan finds full alpha throughout.
    image.opaque = !(mayHaveAlpha || colourKeyed) || hasFullAlpha(image);
    return image;
}

std::string encodePng(const Image& image) {
    auto pixels = withStraightAlpha(image.pixels);
    // The surface borrows `pixels`, which is declared first and so is freed after it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, Image::BYTES_PER_PIXEL * CHAR_BIT,
                                           image.width * Image::BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    // The 0 tells SDL_image not to close the stream, which its handle frees at the end of this
    // condition.
    if (pixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), appendingTo(bytes).get(), 0) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode an image of {}x{}", image.width, image.height));
    }
    return bytes;
}

} // namespace korvane::platform
