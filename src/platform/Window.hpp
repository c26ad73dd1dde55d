#pragma once

#include "core/Signal.hpp"
#include "platform/Image.hpp"
#include "platform/Input.hpp"

#include <string>

namespace korvane::platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A rectangle of the window's framebuffer, from its bottom left as `glViewport` takes it.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

/// The device's screen, with an OpenGL ES 3 context. Its framebuffer (number 0) has neither depth nor stencil.
class IWindow {
public:
    virtual ~IWindow() = default;

    /// Raised twice at start-up, and whenever the window changes its size. `screenSize` stays as it was.
    core::Signal<> resized;
    /// What the window showed is gone: the next frame must be drawn even if nothing changed.
    core::Signal<> exposed;
    core::Signal<TouchInput> touched;
    /// The mouse moved with its button up, to this x and y of the screen; to -1, -1 when it left the window.
    core::Signal<double, double> hovered;
    core::Signal<KeyInput> keyChanged;
    core::Signal<TextEntry> textEntered;
    /// Minimising deactivates and restoring activates; the focus does neither.
    core::Signal<> deactivated;
    core::Signal<> activated;
    /// The window was closed, or the process was asked to end.
    core::Signal<> exiting;

    /// Raises the oldest waiting event; false when there was none.
    virtual bool dispatchNextEvent() = 0;

    /// The device's screen, in pixels, as the window had it at start: the whole window, or on the desktop its largest
    /// rectangle of the screen's shape (`WindowSettings::aspect`). Layout and touches use these for good.
    virtual PixelSize screenSize() const = 0;
    virtual double dpi() const = 0;

    /// Makes this window's context the current one. Cheap when it already is.
    virtual void makeCurrent() = 0;
    /// Makes the context current and says where the whole screen is to be drawn. Where that is less than the
    /// framebuffer, framebuffer 0 is bound and cleared to black, with the scissor test off.
    virtual Viewport beginFrame() = 0;
    virtual void present() = 0;

    /// Whether a text input has the focus, for input methods and on-screen keyboards.
    virtual void setTextInputActive(bool active) = 0;
    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    /// Holds off the screen saver.
    virtual void setKeepAwake(bool keepAwake) = 0;

protected:
    /// The client starts on the second resize, as a phone's settling screen sends two.
    static constexpr int START_UP_RESIZES = 2;
    /// For a screen that does not tell its density.
    static constexpr double NOMINAL_DPI = 96;
};

} // namespace korvane::platform
