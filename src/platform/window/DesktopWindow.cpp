#include "platform/window/DesktopWindow.hpp"

#include "platform/Handle.hpp"
#include "platform/window/Keyboard.hpp"
#include "platform/window/Letterbox.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>

#ifdef BRANNOCK_CHECKS_LEAKS
/// libdbus loses a buffer when SDL looks for a session bus that is not there.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier): the runtime's name
    return "leak:libdbus-1.so";
}

/// The graphics driver is unloaded with the window, and what its globals still hold would count as leaked.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace korvane::platform {
namespace {

constexpr std::int64_t MOUSE_ID = -1;
constexpr int OFF_SCREEN = -1;

struct VideoSubsystem {
    VideoSubsystem() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(
                "There is no display to open a window on: start it from a desktop session, or set DISPLAY");
        }
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// While this lives, a request that the X server refuses fails, and no more. Left to itself Xlib would end the process,
/// with words that tell the player nothing, when GLX has no driver.
class SurviveXErrors {
public:
    SurviveXErrors() {
        if (_setHandler != nullptr) {
            _previous = _setHandler([](void* /*display*/, void* /*error*/) { return 0; });
        }
    }
    SurviveXErrors(const SurviveXErrors&) = delete;
    SurviveXErrors& operator=(const SurviveXErrors&) = delete;

    ~SurviveXErrors() {
        if (_setHandler != nullptr) {
            _setHandler(_previous);
        }
    }

private:
    using Handler = int (*)(void*, void*);
    using SetHandler = Handler (*)(Handler);

    Handle<void, SDL_UnloadObject> _xlib{SDL_LoadObject("libX11.so.6")};
    SetHandler _setHandler =
        reinterpret_cast<SetHandler>(_xlib ? SDL_LoadFunction(_xlib.get(), "XSetErrorHandler") : nullptr);
    Handler _previous = nullptr;
};

SDL_Window* createWindow(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    PixelSize size = settings.size;
    if (SDL_DisplayMode desktop; settings.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = {desktop.w, desktop.h};
    }
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, flags);
}

/// A window that changes its size forgets what it showed, but without a background the X server leaves it on screen,
/// at the top left, until the next frame: a picture of the wrong size and place. Black fills it instead, as the bars
/// do.
void clearToBlackWhenResized(SDL_Window* window) {
    SDL_SysWMinfo native;
    SDL_VERSION(&native.version);
    if (SDL_GetWindowWMInfo(window, &native) == SDL_FALSE || native.subsystem != SDL_SYSWM_X11) {
        return;
    }
    const Handle<void, SDL_UnloadObject> xlib(SDL_LoadObject("libX11.so.6"));
    using SetBackground = int (*)(::Display*, ::Window, unsigned long);
    const auto setBackground =
        reinterpret_cast<SetBackground>(xlib ? SDL_LoadFunction(xlib.get(), "XSetWindowBackground") : nullptr);
    if (setBackground != nullptr) {
        constexpr unsigned long BLACK = 0;
        setBackground(native.info.x11.display, native.info.x11.window, BLACK);
    }
}

/// Finds a window's newest size among the events that have reached the client from the X server and that SDL has not
/// read yet, and so does not know of. It reads what has arrived, and asks the server nothing: no round trip, which a
/// remote display would pay for in every frame.
class SizeOnItsWay {
public:
    explicit SizeOnItsWay(SDL_Window* window) {
        SDL_SysWMinfo native;
        SDL_VERSION(&native.version);
        if (SDL_GetWindowWMInfo(window, &native) == SDL_FALSE || native.subsystem != SDL_SYSWM_X11 || !_xlib) {
            return;
        }
        _display = native.info.x11.display;
        _window = native.info.x11.window;
        _checkIfEvent = reinterpret_cast<CheckIfEvent>(SDL_LoadFunction(_xlib.get(), "XCheckIfEvent"));
    }

    /// None where the window is not an X window, or no change of its size is on its way.
    std::optional<PixelSize> operator()() const {
        if (_checkIfEvent == nullptr) {
            return std::nullopt;
        }
        Search search{.window = _window};
        XEvent unused;
        // The predicate takes no event, so the queue stays as it is for SDL.
        _checkIfEvent(_display, &unused, &Search::look, reinterpret_cast<XPointer>(&search));
        return search.size;
    }

private:
    using CheckIfEvent = int (*)(::Display*, XEvent*, int (*)(::Display*, XEvent*, XPointer), XPointer);

    struct Search {
        ::Window window = 0;
        std::optional<PixelSize> size;

        static int look(::Display*, XEvent* event, XPointer argument) {
            auto& search = *reinterpret_cast<Search*>(argument);
            if (event->type == ConfigureNotify && event->xconfigure.window == search.window) {
                search.size = PixelSize{event->xconfigure.width, event->xconfigure.height};
            }
            return False;
        }
    };

    Handle<void, SDL_UnloadObject> _xlib{SDL_LoadObject("libX11.so.6")};
    ::Display* _display = nullptr;
    ::Window _window = 0;
    CheckIfEvent _checkIfEvent = nullptr;
};

void clearToBlack() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void push(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

} // namespace

struct DesktopWindow::Native {
    VideoSubsystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
    /// The event that ended the last wait.
    std::optional<SDL_Event> awaited;
    std::optional<SizeOnItsWay> sizeOnItsWay;
    /// The size of the window that the frame being drawn is for.
    PixelSize drawnFor;
};

DesktopWindow::DesktopWindow(const WindowSettings& settings) : _native(std::make_unique<Native>()) {
    const SurviveXErrors survive;
    _native->window.reset(createWindow(settings));
    if (_native->window) {
        _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    }
    if (!_native->context) {
        throw std::runtime_error(fmt::format("No usable OpenGL ES 3: {}", SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
    clearToBlackWhenResized(_native->window.get());
    _native->sizeOnItsWay.emplace(_native->window.get());
    // The driver sizes the back buffer when it is first drawn into after a present, or else when the context is
    // made. Without this present, a first frame drawn after a resize would fill a buffer of the old size, and show
    // shifted and clipped.
    clearToBlack();
    SDL_GL_SwapWindow(_native->window.get());
    SDL_StopTextInput();
    const Viewport screen = Letterbox{settings.aspect, framebufferSize()}.viewport();
    _screenSize = {screen.width, screen.height};
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::setIcon(const Image& icon) {
    auto pixels = icon.pixels;
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, Image::BYTES_PER_PIXEL * CHAR_BIT,
                                           icon.width * Image::BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(_native->window.get(), surface.get());
}

void DesktopWindow::waitForEvent(std::optional<double> seconds) {
    constexpr int FOR_EVER = -1;
    if (_native->awaited || _startUpResizesLeft > 0) {
        return;
    }
    const int milliseconds =
        seconds ? static_cast<int>(std::clamp<double>(std::ceil(*seconds * 1000), 0, static_cast<double>(INT_MAX / 2)))
                : FOR_EVER;
    if (SDL_Event event; SDL_WaitEventTimeout(&event, milliseconds) != 0) {
        _native->awaited = event;
    }
}

void DesktopWindow::wake() {
    if (!_wakePending.exchange(true)) {
        push(SDL_USEREVENT);
    }
}

void DesktopWindow::requestExit() {
    push(SDL_QUIT);
}

bool DesktopWindow::dispatchNextEvent() {
    if (_startUpResizesLeft > 0) {
        --_startUpResizesLeft;
        resized.dispatch();
        return true;
    }
    SDL_Event event;
    if (const auto awaited = std::exchange(_native->awaited, std::nullopt)) {
        event = *awaited;
    } else if (SDL_PollEvent(&event) == 0) {
        if (std::exchange(_textInputStopPending, false)) {
            SDL_StopTextInput();
        }
        return false;
    }
    dispatch(event);
    return true;
}

void DesktopWindow::dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_USEREVENT:
        _wakePending = false;
        return;
    case SDL_QUIT:
        return exiting.dispatch();
    case SDL_WINDOWEVENT:
        return dispatchWindowEvent(event.window);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return dispatchMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return dispatchFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return keyChanged.dispatch(translateKey(event.key));
    case SDL_TEXTINPUT:
        return textEntered.dispatch(TextEntry{event.text.text});
    default:
        return;
    }
}

void DesktopWindow::dispatchWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resized.dispatch();
        return exposed.dispatch();
    case SDL_WINDOWEVENT_EXPOSED:
        return exposed.dispatch();
    case SDL_WINDOWEVENT_MINIMIZED:
        return setMinimised(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return setMinimised(false);
    case SDL_WINDOWEVENT_LEAVE:
        if (!_mouseDown) {
            hovered.dispatch(OFF_SCREEN, OFF_SCREEN);
        }
        return;
    default:
        return;
    }
}

void DesktopWindow::dispatchMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const TouchInput touch = mouseAt(TouchPhase::Moved, event.motion.x, event.motion.y);
        return _mouseDown ? touched.dispatch(touch) : hovered.dispatch(touch.x, touch.y);
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button != SDL_BUTTON_LEFT || _mouseDown == down) {
        return;
    }
    const TouchInput touch = mouseAt(down ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
    if (!down || onScreen(touch)) {
        _mouseDown = down;
        touched.dispatch(touch);
    }
}

/// A press on the black bars beside the screen touches nothing, though a touch that began on the screen may leave it.
bool DesktopWindow::onScreen(const TouchInput& touch) const {
    return touch.x >= 0 && touch.y >= 0 && touch.x < _screenSize.width && touch.y < _screenSize.height;
}

void DesktopWindow::dispatchFinger(const SDL_Event& event) {
    // A touch pad reports fingers too, but they only move the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    const TouchInput touch = touchAt(phase, event.tfinger.x, event.tfinger.y, event.tfinger.fingerId);
    if (phase != TouchPhase::Began || onScreen(touch)) {
        touched.dispatch(touch);
    }
}

void DesktopWindow::setMinimised(bool minimised) {
    if (std::exchange(_minimised, minimised) == minimised) {
        return;
    }
    if (!minimised) {
        activated.dispatch();
        return exposed.dispatch();
    }
    if (std::exchange(_mouseDown, false)) {
        touched.dispatch(mouseAt(TouchPhase::Cancelled, OFF_SCREEN, OFF_SCREEN));
    }
    deactivated.dispatch();
}

TouchInput DesktopWindow::mouseAt(TouchPhase phase, int x, int y) const {
    PixelSize window;
    SDL_GetWindowSize(_native->window.get(), &window.width, &window.height);
    return touchAt(phase, static_cast<double>(x) / window.width, static_cast<double>(y) / window.height, MOUSE_ID);
}

TouchInput DesktopWindow::touchAt(TouchPhase phase, double x, double y, std::int64_t id) const {
    const PixelSize framebuffer = framebufferSize();
    return Letterbox{_screenSize, framebuffer}.toScreen({phase, x * framebuffer.width, y * framebuffer.height, id});
}

PixelSize DesktopWindow::framebufferSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_native->window.get(), &size.width, &size.height);
    return size;
}

double DesktopWindow::dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_native->window.get()), &dpi, nullptr, nullptr);
    return dpi > 0 ? std::round(dpi) : NOMINAL_DPI;
}

void DesktopWindow::makeCurrent() {
    SDL_GL_MakeCurrent(_native->window.get(), _native->context.get());
}

Viewport DesktopWindow::beginFrame() {
    makeCurrent();
    const PixelSize framebuffer = framebufferSize();
    _native->drawnFor = framebuffer;
    const Viewport viewport = Letterbox{_screenSize, framebuffer}.viewport();
    if (PixelSize{viewport.width, viewport.height} != framebuffer) {
        clearToBlack();
    }
    return viewport;
}

// A frame that was drawn while the window changed its size was drawn for the old size, or into a buffer of it, and
// would stand at the top left, cut off, until the next frame. Black shows instead, as after any resize, and the present
// lets the driver size its buffer anew for that next frame, which the resize's event brings. A resize during the
// present is caught after it, and is black a moment later.
void DesktopWindow::present() {
    const auto resizedSinceDrawn = [this] {
        const auto coming = (*_native->sizeOnItsWay)();
        return coming && *coming != _native->drawnFor;
    };
    const bool stale = resizedSinceDrawn();
    if (stale) {
        clearToBlack();
    }
    SDL_GL_SwapWindow(_native->window.get());
    if (!stale && resizedSinceDrawn()) {
        clearToBlack();
        SDL_GL_SwapWindow(_native->window.get());
    }
}

void DesktopWindow::setTextInputActive(bool active) {
    // Stopping drops the texts that wait in the queue, and those typed after a click on the next field belong to it.
    // So input stops only once the queue is empty.
    _textInputStopPending = !active;
    if (active && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    }
}

std::string DesktopWindow::clipboardText() const {
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopWindow::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopWindow::setKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace korvane::platform
