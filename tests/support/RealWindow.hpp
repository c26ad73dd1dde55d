#pragma once

#include "engine/display/Geometry.hpp"
#include "platform/Image.hpp"
#include "support/ChildProcess.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/VirtualDisplay.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace korvane::test {

/// The build's `bin` folder.
std::filesystem::path builtPrograms();

/// The folders in which the two programs lie.
struct Programs {
    std::filesystem::path client;
    std::filesystem::path sandbox;
};

/// What a rectangle of the X server's screen shows.
platform::Image captureDisplay(int left, int top, int width, int height);
/// Waits for a shown window of that title, and asks it to close, as a window manager's close box does.
void closeWindow(std::string_view title);

/// The built `brannock` and `brannock-sandbox` on free ports and an X server of their own, worked with a real mouse
/// and keyboard. Points are in the sample content's design units, 1920 by 1080.
///
/// Time is real here, so follow each action with a wait for what it brings about. A wait that comes to nothing throws
/// an error with the end of the client's log.
class RealWindow {
public:
    /// Starts both programs, and waits until the start screen takes logins. Without a display number, the X server
    /// takes the first that is free.
    explicit RealWindow(int seed = 1,
                        const Programs& programs = {.client = builtPrograms(), .sandbox = builtPrograms()},
                        std::optional<int> display = {});

    void click(engine::Point point);
    void mouseDown(engine::Point point);
    void mouseUp();
    void moveMouse(engine::Point point);
    void swipe(engine::Point from, engine::Point to);
    void type(const std::string& text);
    /// A key as xdotool names it: "Tab", "space", "ctrl+a".
    void press(const std::string& key);
    /// Types the shortcut inside one press of Control, which "ctrl+w" would let go too early.
    void typeTestCode(const std::string& shortcut);

    /// A line for the sandbox's console, such as "force freeSpins". Returns once it is answered.
    void tellSandbox(const std::string& line);
    void stopSandbox() { _sandbox.stop(); }

    /// Waits for a text in the client's debug log, after the last one that was waited for.
    void waitForLog(std::string_view text);
    /// Does the action, and waits until the point has another colour than it had before.
    void changing(engine::Point point, const std::function<void()>& action);
    void waitForColor(engine::Point point, std::uint32_t color);
    void waitUntil(std::string_view what, const std::function<bool()>& condition);

    /// Waits for the sample lobby's start screen, and logs in as a guest.
    void logInAsGuest();
    /// From the sample lobby's menu: downloads its first game, and enters it until it is idle. Gives the colour of the
    /// menu's sky.
    std::uint32_t downloadAndEnterFirstGame();

    /// 0xRRGGBB.
    std::uint32_t colorAt(engine::Point point) const;
    platform::Image pixels() const;
    /// Writes `name`.png to the folder that BRANNOCK_PICTURES names, if it does.
    void keepPicture(const std::string& name) const;

    std::string log() const { return _client->output(); }
    /// The client's log lines of level warn and above.
    std::vector<std::string> warnings() const;
    /// Ends the client as a signal would, and gives its exit status.
    int quit() { return _client->stop(); }
    /// The client's process.
    pid_t clientId() const { return _client->id(); }

private:
    std::string indexUrl();
    void xdotool(std::vector<std::string> arguments) const;

    TemporaryFolder _folder;
    VirtualDisplay _display;
    ChildProcess _sandbox;
    std::optional<ChildProcess> _client;
    std::size_t _logRead = 0;
};

} // namespace korvane::test
