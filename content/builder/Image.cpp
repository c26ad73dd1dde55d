/*
 * Loads, measures and writes pictures held in cairo surfaces. What callers get, whether drawn from
 * SVG, read from PNG or blank, is 32-bit ARGB, which pixel access and both encoders count on.
 * Pixels can be changed through a canvas or directly, since both reach the same surface. Saving
 * picks an encoder by the extension and builds the complete file in memory; an encoder signals
 * failure by returning no bytes.
 */
#include "content/builder/Image.hpp"

#include <librsvg/rsvg.h>
#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvane::content {
namespace {

// Takes over the error, which is released even when fail leaves by an exception.
[[noreturn]] void failWith(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    fail("{}", error->message);
}

} // namespace

// Cairo reports failure through a surface in an error state, not a null pointer, so a PNG that
// cannot be read is caught here too. The member owns the surface before the check and releases it
// if that throws.
Image::Image(cairo_surface_t* surface) : _surface(surface, cairo_surface_destroy) {
    if (const auto status = cairo_surface_status(surface))
        fail("cannot make a picture: {}", cairo_status_to_string(status));
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image Image::fromSvg(const std::string& document, double scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg)
        failWith(error);
    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height))
        fail("<svg> needs a width and a height");

    // Rounded up so that no edge is cut off: 10.2 pixels at scale 1.5 are 15.3 and get 16.
    Image image(static_cast<int>(std::ceil(viewport.width * scale)),
                static_cast<int>(std::ceil(viewport.height * scale)));
    const Canvas canvas = image.canvas();
    // The canvas does the scaling, so the viewport below stays in the document's own pixels.
    cairo_scale(canvas.get(), scale, scale);
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error))
        failWith(error);
    return image;
}

Image Image::fromPng(const Path& file) {
    // An opaque PNG is read without an alpha channel, so it is painted onto a picture that has one.
    const Image stored(cairo_image_surface_create_from_png(file.c_str()));
    Image image(stored.width(), stored.height());
    const Canvas canvas = image.canvas();
    cairo_set_source_surface(canvas.get(), stored._surface.get(), 0, 0);
    cairo_paint(canvas.get());
    return image;
}

// Coordinates are not checked. Rows are found by the stride, which cairo may make longer than the
// pixels need. The reference is writable even from a const picture, because the pixels belong to
// the shared surface.
std::uint32_t& Image::pixel(int x, int y) const {
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(_surface.get());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(_surface.get()) + y * stride)[x];
}

Box Image::visibleBounds() const {
    const Box all = bounds();
    // These start values lie outside the picture, so a right edge that stays at -1 means nothing
    // was visible. Pixels at (2, 3) and (5, 3) give the box 2, 3, 4, 1.
    int left = all.width, top = all.height, right = -1, bottom = -1;
    for (int y = 0; y < all.height; ++y) {
        const std::uint32_t* row = &pixel(0, y);
        for (int x = 0; x < all.width; ++x) {
            if (row[x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? Box{0, 0, 1, 1} : Box{left, top, right - left + 1, bottom - top + 1};
}

void Image::save(const Path& file) const {
    if (file.extension() != ".png" && file.extension() != ".jpg")
        fail("a picture is saved as .png or .jpg");
    // Tells cairo that pixels may have been written behind its back through pixel().
    cairo_surface_mark_dirty(_surface.get());
    // Encoded in memory, so that a short write shows in writeFile's check rather than leaving half a picture.
    const std::string bytes = file.extension() == ".jpg" ? encodeJpeg() : encodePng();
    if (bytes.empty())
        fail("cannot encode {}", file.string());
    writeFile(file, bytes);
}

std::string Image::encodePng() const {
    // The pixels cairo would write: straight alpha, rounded alike, and no alpha channel where nothing is transparent.
    const Box all = bounds();
    bool opaque = true;
    for (int y = 0; y < all.height && opaque; ++y)
        opaque =
            std::all_of(&pixel(0, y), &pixel(0, y) + all.width, [](std::uint32_t argb) { return argb >> 24 == 0xFF; });
    const int channels = opaque ? 3 : 4;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(all.width) * all.height * channels);
    for (int y = 0; y < all.height; ++y) {
        const std::uint32_t* row = &pixel(0, y);
        for (int x = 0; x < all.width; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            // Red, green and blue, with the premultiplication undone and rounded to nearest: a
            // stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 is handled apart,
            // as it would divide by zero.
            for (const int shift : {16, 8, 0})
                pixels.push_back(
                    alpha == 0 ? 0 : static_cast<std::uint8_t>(((row[x] >> shift & 0xFF) * 255 + alpha / 2) / alpha));
            if (!opaque)
                pixels.push_back(static_cast<std::uint8_t>(alpha));
        }
    }

    // Rows are stored unfiltered: they decode in less than half the time, for a file about a tenth larger.
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    const bool written = info != nullptr && [&] {
        // libpng reports errors by jumping back here, which skips destructors. The buffers
        // therefore live outside this lambda, and nothing that needs cleaning up may be created
        // after this point.
        if (setjmp(png_jmpbuf(png)))
            return false;
        const auto append = [](png_structp self, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), length);
        };
        png_set_write_fn(png, &bytes, append, nullptr);
        png_set_IHDR(png, info, all.width, all.height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_write_info(png, info);
        for (int y = 0; y < all.height; ++y)
            png_write_row(png, &pixels[static_cast<std::size_t>(y) * all.width * channels]);
        png_write_end(png, info);
        return true;
    }();
    // Runs after success and failure alike, and accepts pointers that are still null.
    png_destroy_write_struct(&png, &info);
    if (!written)
        bytes.clear();
    return bytes;
}

std::string Image::encodeJpeg() const {
    constexpr int CHANNELS = 3;
    constexpr int QUALITY = 92; // above 90, colour keeps its full resolution
    const Box all = bounds();
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < all.height; ++y) {
        const std::uint32_t* row = &pixel(0, y);
        // Alpha is dropped and the premultiplied colours are stored as they are, which looks like
        // painting over black: pure red at alpha 128 is saved as red 128.
        for (int x = 0; x < all.width; ++x)
            for (const int shift : {16, 8, 0})
                rgb.push_back(static_cast<std::uint8_t>(row[x] >> shift));
    }
    std::string bytes;
    const auto append = [](void* closure, void* data, int length) {
        static_cast<std::string*>(closure)->append(static_cast<const char*>(data), static_cast<std::size_t>(length));
    };
    if (stbi_write_jpg_to_func(append, &bytes, all.width, all.height, CHANNELS, rgb.data(), QUALITY) == 0)
        bytes.clear();
    return bytes;
}

} // namespace korvane::content
