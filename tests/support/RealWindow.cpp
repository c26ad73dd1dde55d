/*
 * Runs the built client in a real window on a virtual X display, against a sandbox process, and
 * operates it from outside. Input goes in through `xdotool`; results are read from the client's
 * log and from the colors on the display. Real time passes here, so nearly every step ends in
 * `waitUntil`, which polls and gives up when time runs out or the client has ended. The sandbox
 * must be up before the client, which needs the address that the sandbox prints.
 */
#include "support/RealWindow.hpp"

#include "core/ScopeExit.hpp"
#include "core/Text.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <span>
#include <thread>

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using engine::Point;

constexpr auto PATIENCE = 120s;
constexpr auto POLL_INTERVAL = 20ms;
constexpr std::size_t LOG_TAIL = 3000;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
/// The window stands in the middle of the virtual display.
constexpr int TOP = (VirtualDisplay::HEIGHT - HEIGHT) / 2;
constexpr int LEFT = (VirtualDisplay::WIDTH - WIDTH) / 2;
// Points are given in units of a screen 1920 wide, so a unit is two thirds of a pixel.
// `GUEST_LOGIN` at 960, 770 comes to pixel 640, 513 of the window, as `pixelsOf` cuts off the
// fraction.
constexpr double PIXELS_A_UNIT = WIDTH / 1920.0;

// Places in the sample lobby.
constexpr Point SKY{100, 170};
constexpr Point GUEST_LOGIN{960, 770};
constexpr Point LOGOUT{1838, 56};
constexpr Point FIRST_GAME{440, 500};
constexpr Point CONFIRM_DOWNLOAD{1140, 710};

int pixelsOf(double units) {
    return static_cast<int>(units * PIXELS_A_UNIT);
}

// Appends to a list, so that one `xdotool` command can hold several moves, as in `swipe`.
void addMove(std::vector<std::string>& arguments, Point point) {
    arguments.insert(arguments.end(),
                     {"mousemove", std::to_string(LEFT + pixelsOf(point.x)), std::to_string(TOP + pixelsOf(point.y))});
}

std::vector<std::string> moveTo(Point point, const std::vector<std::string>& then = {}) {
    std::vector<std::string> arguments;
    addMove(arguments, point);
    arguments.insert(arguments.end(), then.begin(), then.end());
    return arguments;
}

} // namespace

platform::Image captureDisplay(int left, int top, int width, int height) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("The virtual display is gone");
    // The rectangle is in pixels of the display, not of the window, and must lie within the
    // display, or the X server answers with an error.
    XImage* shot =
        XGetImage(display.get(), DefaultRootWindow(display.get()), left, top, width, height, AllPlanes, ZPixmap);
    auto image = platform::Image::blank(width, height);
    auto byte = image.pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long rgb = XGetPixel(shot, x, y);
            // Takes the pixel as 0xRRGGBB and writes four bytes, of which the cast keeps the
            // lowest eight bits each: 0x336699 gives 33, 66, 99 and FF. The last value makes the
            // image opaque.
            for (const unsigned long channel : {rgb >> 16, rgb >> 8, rgb, ~0UL})
                *byte++ = static_cast<std::uint8_t>(channel);
        }
    }
    XDestroyImage(shot);
    return image;
}

void closeWindow(std::string_view title) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("The virtual display is gone");
    // A window that the starting program makes and ends again may go between listing and asking for its name, and
    // Xlib's own handler would end this whole process for that.
    const auto defaultHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // The handler belongs to the whole process, so it is put back on every way out, including the
    // throw below.
    const core::ScopeExit restoreHandler([defaultHandler] { XSetErrorHandler(defaultHandler); });
    // Looks at the direct children of the root only, so a window that a window manager has put
    // into a frame of its own would not be found.
    const auto shown = [&]() -> std::optional<Window> {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count);
        // Xlib allocates the list, and the caller has to free it. If the query fails, the list
        // stays null with a count of zero, and the loop has nothing to visit.
        const std::unique_ptr<Window, decltype(&XFree)> owned(children, XFree);
        for (const Window window : std::span(children, count)) {
            char* name = nullptr;
            XWindowAttributes attributes{};
            const bool named = XFetchName(display.get(), window, &name) != 0 && name == title;
            XFree(name);
            // A window exists before it is shown. Asking for `IsViewable` keeps the wait going
            // until it is really on the display.
            if (named && XGetWindowAttributes(display.get(), window, &attributes) != 0 &&
                attributes.map_state == IsViewable)
                return window;
        }
        return std::nullopt;
    };
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    std::optional<Window> window;
    while (!(window = shown())) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("No window \"{}\" was shown", title));
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    // Asks the program to close its window, as a window manager does, instead of destroying the
    // window from outside. The program can so end in its ordinary way.
    XEvent close{};
    close.xclient = {.type = ClientMessage,
                     .display = display.get(),
                     .window = *window,
                     .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                     .format = 32};
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the program that created the window.
    XSendEvent(display.get(), *window, False, NoEventMask, &close);
    XFlush(display.get());
}

// Follows the running executable, so the result does not depend on the working directory.
std::filesystem::path builtPrograms() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

RealWindow::RealWindow(int seed, const Programs& programs, std::optional<int> display)
    : _display(display), _sandbox({programs.sandbox / "brannock-sandbox", "--port", "0", "--http-port", "0", "--seed",
                                   std::to_string(seed)},
                                  _folder.path() / "sandbox.log") {
    // Started in the body because `indexUrl` first has to wait for the sandbox. Until then
    // `_client` is empty, which `waitUntil` allows for.
    _client.emplace(std::vector<std::string>{"env", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                             programs.client / "brannock", "--index-url", indexUrl(), "--data-dir",
                                             _folder.path() / "data", "--log-level", "debug", "--window",
                                             fmt::format("{}x{}", WIDTH, HEIGHT)},
                    _folder.path() / "client.log");
    waitForLog("RESPONSE RECEIVED");
}

std::string RealWindow::indexUrl() {
    constexpr std::string_view LEAD = "Folder index at ";
    std::string output;
    waitUntil("the sandbox", [&] {
        output = _sandbox.output();
        if (!_sandbox.running())
            throw std::runtime_error("The sandbox did not start: " + output);
        // The closing line break matters: without it the output might be read while the address is
        // only half written.
        return core::contains(output, LEAD) && output.ends_with('\n');
    });
    const std::size_t start = output.find(LEAD) + LEAD.size();
    return output.substr(start, output.find('\n', start) - start);
}

void RealWindow::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    // Waits for the tool to end, so that the input of one call is sent before that of the next.
    if (ChildProcess tool(arguments, _folder.path() / "xdotool.log"); tool.wait() != 0)
        throw std::runtime_error("xdotool failed: " + tool.output());
}

void RealWindow::click(Point point) {
    xdotool(moveTo(point, {"mousedown", "1", "mouseup", "1"}));
}

void RealWindow::mouseDown(Point point) {
    xdotool(moveTo(point, {"mousedown", "1"}));
}

void RealWindow::mouseUp() {
    xdotool({"mouseup", "1"});
}

void RealWindow::moveMouse(Point point) {
    xdotool(moveTo(point));
}

void RealWindow::swipe(Point from, Point to) {
    auto arguments = moveTo(from, {"mousedown", "1"});
    // A drag from 100 to 500 passes 200, 300 and 400 before it reaches 500. Press, moves and
    // release go out in a single command.
    for (const double share : {0.25, 0.5, 0.75, 1.0})
        addMove(arguments, {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    arguments.insert(arguments.end(), {"mouseup", "1"});
    xdotool(std::move(arguments));
}

void RealWindow::type(const std::string& text) {
    // The two dashes end the options, so a text that starts with a dash is typed too.
    xdotool({"type", "--", text});
}

void RealWindow::press(const std::string& key) {
    xdotool({"key", key});
}

void RealWindow::typeTestCode(const std::string& shortcut) {
    xdotool({"keydown", "ctrl", "key", shortcut, "keyup", "ctrl"});
}

void RealWindow::tellSandbox(const std::string& line) {
    // Must be measured before the line is written, or a quick answer would already be counted.
    // Whatever output comes next is taken as the answer.
    const std::size_t said = _sandbox.output().size();
    _sandbox.writeLine(line);
    waitUntil("the sandbox's answer", [&] { return _sandbox.output().size() > said; });
}

void RealWindow::waitForLog(std::string_view text) {
    std::size_t found = 0;
    // The search starts behind the last match, so waiting twice for one text needs two
    // occurrences. Waits must follow the order of the log: what stands before a match is not found
    // afterwards.
    waitUntil(text, [&] { return (found = log().find(text, _logRead)) != std::string::npos; });
    _logRead = found + text.size();
}

// The color is taken before the action, so even a change that is complete when the action returns
// is noticed.
void RealWindow::changing(Point point, const std::function<void()>& action) {
    const std::uint32_t before = colorAt(point);
    action();
    waitUntil(fmt::format("a change at {}, {}", point.x, point.y), [&] { return colorAt(point) != before; });
}

void RealWindow::waitForColor(Point point, std::uint32_t color) {
    waitUntil(fmt::format("#{:06X} at {}, {}", color, point.x, point.y), [&] { return colorAt(point) == color; });
}

// The condition is asked first, so a result that is already there counts even if the client has
// ended since. The condition may throw, as in `indexUrl`, and may act, as in
// `downloadAndEnterFirstGame`.
void RealWindow::waitUntil(std::string_view what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline || (_client && !_client->running())) {
            keepPicture("failure");
            const std::string said = _client ? log() : "";
            // Keeps the last 3000 characters: a log of 5000 is quoted from 2000 on, a shorter one
            // from its start.
            throw std::runtime_error(fmt::format("Waited in vain for {}. The client's log ends:\n{}", what,
                                                 said.substr(said.size() - std::min(said.size(), LOG_TAIL))));
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

void RealWindow::logInAsGuest() {
    // Compares the green channel alone: 0x30A040 leaves 0xA000 and passes, while 0x308040 leaves
    // 0x8000 and does not.
    waitUntil("the start screen", [&] { return (colorAt(GUEST_LOGIN) & 0xFF00) > 0x8000; });
    changing(LOGOUT, [&] { click(GUEST_LOGIN); });
}

std::uint32_t RealWindow::downloadAndEnterFirstGame() {
    // Taken before the first click, which changes the color at this place. The caller gets it as
    // the color of the uncovered lobby.
    const std::uint32_t sky = colorAt(SKY);
    changing(SKY, [&] { click(FIRST_GAME); });
    click(CONFIRM_DOWNLOAD);
    // The line break keeps a longer number that begins with 1 from matching.
    waitForLog("progress: 1\n");
    waitUntil("the game", [&] {
        click(FIRST_GAME); // it counts once the pack is unpacked
        // Searches the whole log and leaves `_logRead` alone, so the wait below also finds an idle
        // state that was logged in the meantime.
        return log().find("/slotgame/init") != std::string::npos;
    });
    waitForLog("State Changed to gameIdle*");
    return sky;
}

std::uint32_t RealWindow::colorAt(Point point) const {
    // The mask drops the alpha, so that colors compare as plain 0xRRGGBB, as `waitForColor` prints
    // them.
    return captureDisplay(LEFT + pixelsOf(point.x), TOP + pixelsOf(point.y), 1, 1).argbAt(0, 0) & 0xFFFFFF;
}

platform::Image RealWindow::pixels() const {
    return captureDisplay(LEFT, TOP, WIDTH, HEIGHT);
}

// Does nothing unless the environment names a folder, so `waitUntil` can call it at each failure.
void RealWindow::keepPicture(const std::string& name) const {
    if (const char* folder = std::getenv("BRANNOCK_PICTURES"))
        std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
            << platform::encodePng(pixels());
}

std::vector<std::string> RealWindow::warnings() const {
    // Needs a name of its own: the lines are views into this string, and those that are found are
    // copied out of it. The whole log is covered, however far `waitForLog` has read.
    const std::string said = log();
    std::vector<std::string> found;
    for (const std::string_view line : core::split(said, '\n')) {
        if (line.starts_with("WARN") || line.starts_with("ERROR") || line.starts_with("FATAL"))
            found.emplace_back(line);
    }
    return found;
}

} // namespace korvane::test
