#pragma once

#include "platform/Window.hpp"

namespace korvane::platform {

/// Fits the screen into a framebuffer of another size: as large as it goes, centred, with its aspect kept.
struct Letterbox {
    PixelSize screen;
    PixelSize framebuffer;

    Viewport viewport() const;
    /// Takes a touch from pixels of the framebuffer, from its top left, to pixels of the screen.
    TouchInput toScreen(TouchInput touch) const;
};

} // namespace korvane::platform
