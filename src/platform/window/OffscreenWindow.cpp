/*
 * Stands in for a real window by drawing into an EGL pbuffer and raising events from a queue. The
 * sending methods append closures, and dispatchNextEvent runs them one at a time in the order they
 * were queued. Drawing and capturing both go through makeCurrent, which creates the context on
 * first use and then binds it. Finished frames are only counted, and their pixels stay in the
 * surface for capture to read.
 */
#include "platform/window/OffscreenWindow.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace korvane::platform {
namespace {

// Reads the EGL error itself, so no other EGL call may come between the step that failed and this
// check, or the message would report the wrong error.
void require(bool succeeded, std::string_view step) {
    if (!succeeded) {
        throw std::runtime_error(
            fmt::format("No usable OpenGL ES 3: cannot {} (EGL error {:#x})", step, eglGetError()));
    }
}

/// Eight bits a colour and no alpha, as a real window has. EGL lists deeper formats first.
EGLConfig chooseConfig(EGLDisplay display) {
    constexpr EGLint COLOUR_BITS = 24;
    constexpr std::array<EGLint, 5> wanted{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                           EGL_NONE};
    EGLint count = 0;
    // With no array given, this call only counts the matches; the second one fills the vector. If
    // nothing matches, the vector stays empty and the search below ends in the exception.
    eglChooseConfig(display, wanted.data(), nullptr, 0, &count);
    std::vector<EGLConfig> configs(count);
    eglChooseConfig(display, wanted.data(), configs.data(), count, &count);
    // The buffer size adds up red, green, blue and alpha, so a format with 8 bits of each reports
    // 32 and is passed over.
    const auto found = std::ranges::find_if(configs, [display](EGLConfig config) {
        EGLint bits = 0;
        return eglGetConfigAttrib(display, config, EGL_BUFFER_SIZE, &bits) && bits == COLOUR_BITS;
    });
    require(found != configs.end(), "find a pixel format");
    return *found;
}

} // namespace

/// The EGL display belongs to the whole process, so it is never terminated: another window may be using it.
class OffscreenWindow::Context {
public:
    explicit Context(PixelSize size)
        : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        require(eglInitialize(_display, nullptr, nullptr), "open the surfaceless display");
        EGLConfig config = chooseConfig(_display);
        const std::array<EGLint, 5> extent{EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
        _surface = eglCreatePbufferSurface(_display, config, extent.data());
        require(_surface != EGL_NO_SURFACE, "make a surface");
        constexpr std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        _context = eglCreateContext(_display, config, EGL_NO_CONTEXT, version.data());
        require(_context != EGL_NO_CONTEXT, "make a context");
    }

    // A copy would destroy the same surface and context a second time.
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        // EGL puts off destroying a context that is still current, so it is released first.
        // Another window's current context is left alone.
        if (eglGetCurrentContext() == _context) {
            eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        eglDestroyContext(_display, _context);
        eglDestroySurface(_display, _surface);
    }

    void makeCurrent() {
        // Skips the switch when this context is already current on the calling thread.
        if (eglGetCurrentContext() != _context) {
            require(eglMakeCurrent(_display, _surface, _surface, _context), "use the context");
        }
    }

private:
    EGLDisplay _display;
    EGLSurface _surface = EGL_NO_SURFACE;
    EGLContext _context = EGL_NO_CONTEXT;
};

// The resizes are queued ahead of anything a caller can send, so they are dispatched first.
OffscreenWindow::OffscreenWindow(PixelSize size) : _size(size) {
    _events.assign(START_UP_RESIZES, [this] { resized.dispatch(); });
}

OffscreenWindow::~OffscreenWindow() = default;

// The touch is copied into the closure, so the caller's object need not outlive this call.
void OffscreenWindow::send(const TouchInput& touch) {
    _events.emplace_back([this, touch] { touched.dispatch(touch); });
}

void OffscreenWindow::send(const KeyInput& key) {
    _events.emplace_back([this, key] { keyChanged.dispatch(key); });
}

void OffscreenWindow::send(const TextEntry& text) {
    _events.emplace_back([this, text] { textEntered.dispatch(text); });
}

void OffscreenWindow::minimise() {
    _events.emplace_back([this] { deactivated.dispatch(); });
}

// Queues two events, so it takes two calls of dispatchNextEvent to see both, activation first.
void OffscreenWindow::restore() {
    _events.emplace_back([this] { activated.dispatch(); });
    _events.emplace_back([this] { exposed.dispatch(); });
}

void OffscreenWindow::close() {
    _events.emplace_back([this] { exiting.dispatch(); });
}

Image OffscreenWindow::capture() {
    makeCurrent();
    Image image = Image::blank(_size.width, _size.height);
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{image.width} * Image::BYTES_PER_PIXEL;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // OpenGL counts rows from the bottom and the image from the top, so rows are read in reverse:
    // at height 720, row 0 comes from y = 719.
    for (int row = 0; row < image.height; ++row) {
        glReadPixels(0, image.height - 1 - row, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data() + row * rowBytes);
    }
    image.opaque = true;
    return image;
}

bool OffscreenWindow::dispatchNextEvent() {
    if (_events.empty()) {
        return false;
    }
    // The event leaves the queue before it runs, so a handler may queue more events, and hasEvents
    // no longer counts the running one.
    const auto event = std::move(_events.front());
    _events.pop_front();
    event();
    return true;
}

double OffscreenWindow::dpi() const {
    return NOMINAL_DPI;
}

void OffscreenWindow::makeCurrent() {
    if (!_context) {
        _context = std::make_unique<Context>(_size);
    }
    _context->makeCurrent();
}

Viewport OffscreenWindow::beginFrame() {
    makeCurrent();
    return {.width = _size.width, .height = _size.height};
}

// Needs the context to be current, as beginFrame leaves it. There is no swap; glFinish waits until
// the drawing is done.
void OffscreenWindow::present() {
    glFinish();
    ++_framesPresented;
}

} // namespace korvane::platform
