#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

/// Pixels as the bytes R, G, B, A with premultiplied alpha, in rows from the top, without padding.
struct Image {
    static constexpr int BYTES_PER_PIXEL = 4;
    static constexpr int MAX_SIDE = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    /// Every pixel has full alpha, so the image can be drawn without blending.
    bool opaque = false;

    /// A transparent image. Throws when a side is negative or beyond `MAX_SIDE`.
    static Image blank(int width, int height);

    /// The pixel as 0xAARRGGBB, premultiplied. Throws outside the image.
    std::uint32_t argbAt(int x, int y) const;
};

/// Decodes a PNG or JPEG file's bytes, on any thread. Throws for anything else and for a side beyond `MAX_SIDE`.
Image decodeImage(std::string_view bytes);

/// The size of the pixels that `decodeImage` would give, from the header alone. Throws as it does.
std::size_t decodedImageBytes(std::string_view bytes);

/// The bytes of a PNG file.
std::string encodePng(const Image& image);

} // namespace korvane::platform
