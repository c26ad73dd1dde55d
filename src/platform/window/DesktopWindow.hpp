#pragma once

#include "platform/Window.hpp"

#include <atomic>
#include <memory>
#include <optional>

union SDL_Event;
struct SDL_WindowEvent;

namespace korvane::platform {

struct WindowSettings {
    std::string title;
    /// In the desktop's units, which on a dense display are more than one pixel.
    PixelSize size{1280, 720};
    bool fullscreen = false;
    /// The screen's shape. The screen is the largest rectangle of it that the window holds at start, centred,
    /// and black bars fill the rest.
    PixelSize aspect{16, 9};
};

/// The window on the desktop.
class DesktopWindow final : public IWindow {
public:
    /// Throws when there is no display or no usable OpenGL ES 3.
    explicit DesktopWindow(const WindowSettings& settings);
    ~DesktopWindow() override;

    void setIcon(const Image& icon);

    /// Sleeps until there is an event or `wake` is called, and at most for `seconds` when they are given.
    void waitForEvent(std::optional<double> seconds);
    /// Ends the current or the next wait. May be called on any thread.
    void wake();
    /// Has `exiting` raised. May be called on any thread.
    void requestExit();

    bool dispatchNextEvent() override;
    PixelSize screenSize() const override { return _screenSize; }
    double dpi() const override;
    void makeCurrent() override;
    Viewport beginFrame() override;
    void present() override;
    void setTextInputActive(bool active) override;
    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;
    void setKeepAwake(bool keepAwake) override;

private:
    struct Native;

    void dispatch(const SDL_Event& event);
    void dispatchWindowEvent(const SDL_WindowEvent& event);
    void dispatchMouse(const SDL_Event& event);
    void dispatchFinger(const SDL_Event& event);
    void setMinimised(bool minimised);
    TouchInput mouseAt(TouchPhase phase, int x, int y) const;
    bool onScreen(const TouchInput& touch) const;
    /// The position is given as a share of the window's width and height.
    TouchInput touchAt(TouchPhase phase, double x, double y, std::int64_t id) const;
    PixelSize framebufferSize() const;

    std::unique_ptr<Native> _native;
    PixelSize _screenSize;
    int _startUpResizesLeft = START_UP_RESIZES;
    bool _mouseDown = false;
    bool _minimised = false;
    bool _textInputStopPending = false;
    std::atomic<bool> _wakePending = false;
};

} // namespace korvane::platform
