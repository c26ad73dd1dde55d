#pragma once

#include "platform/Window.hpp"

#include <deque>
#include <functional>
#include <memory>

namespace korvane::platform {

/// A window that needs no display. Its user plays the player, and can read back what was drawn.
/// The context is only made when it is first needed, so a run that draws nothing pays nothing for it.
class OffscreenWindow final : public IWindow {
public:
    explicit OffscreenWindow(PixelSize size);
    ~OffscreenWindow() override;

    /// These queue an event, which `dispatchNextEvent` raises.
    void send(const TouchInput& touch);
    void send(const KeyInput& key);
    void send(const TextEntry& text);
    void minimise();
    void restore();
    void close();
    bool hasEvents() const { return !_events.empty(); }

    /// The last frame drawn.
    Image capture();
    int framesPresented() const { return _framesPresented; }
    bool textInputActive() const { return _textInputActive; }
    bool keepsAwake() const { return _keepAwake; }

    bool dispatchNextEvent() override;
    PixelSize screenSize() const override { return _size; }
    double dpi() const override;
    void makeCurrent() override;
    Viewport beginFrame() override;
    void present() override;
    void setTextInputActive(bool active) override { _textInputActive = active; }
    std::string clipboardText() const override { return _clipboard; }
    void setClipboardText(const std::string& text) override { _clipboard = text; }
    void setKeepAwake(bool keepAwake) override { _keepAwake = keepAwake; }

private:
    class Context;

    PixelSize _size;
    std::unique_ptr<Context> _context;
    std::deque<std::function<void()>> _events;
    std::string _clipboard;
    int _framesPresented = 0;
    bool _textInputActive = false;
    bool _keepAwake = false;
};

} // namespace korvane::platform
