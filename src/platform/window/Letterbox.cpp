/*
 * Places the screen's picture in the framebuffer and maps touches back through the same rectangle,
 * so input lines up with what is drawn.
 */
#include "platform/window/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::platform {

Viewport Letterbox::viewport() const {
    // A 1280x720 screen in 1920x1200 has scales 1.5 and 1.67; the smaller gives 1920x1080 at y =
    // 60.
    const double scale = std::min(static_cast<double>(framebuffer.width) / screen.width,
                                  static_cast<double>(framebuffer.height) / screen.height);
    // The minimum of 1 keeps toScreen from dividing by zero.
    const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    const int width = scaled(screen.width);
    const int height = scaled(screen.height);
    return {(framebuffer.width - width) / 2, (framebuffer.height - height) / 2, width, height};
}

TouchInput Letterbox::toScreen(TouchInput touch) const {
    const Viewport picture = viewport();
    // The viewport's y counts from the bottom, touches from the top.
    const int top = framebuffer.height - picture.y - picture.height;
    touch.x = (touch.x - picture.x) * screen.width / picture.width;
    touch.y = (touch.y - top) * screen.height / picture.height;
    return touch;
}

} // namespace korvane::platform
