#pragma once

#include "content/builder/System.hpp"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace korvane::content {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Box&) const = default;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied ARGB pixels. Copies share them.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    static Image fromSvg(const std::string& document, double scale);
    static Image fromPng(const Path& file);

    int width() const { return cairo_image_surface_get_width(_surface.get()); }
    int height() const { return cairo_image_surface_get_height(_surface.get()); }
    Box bounds() const { return {0, 0, width(), height()}; }
    std::uint32_t& pixel(int x, int y) const;
    Canvas canvas() const { return {cairo_create(_surface.get()), cairo_destroy}; }

    /// The smallest box around what is not transparent; one pixel for an empty picture.
    Box visibleBounds() const;

    /// Writes PNG or JPEG, by the file's extension. In a JPEG, what is transparent turns black.
    void save(const Path& file) const;

private:
    explicit Image(cairo_surface_t* surface);
    std::string encodePng() const;
    std::string encodeJpeg() const;

    std::shared_ptr<cairo_surface_t> _surface;
};

} // namespace korvane::content
