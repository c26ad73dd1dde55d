#pragma once

#include "app/Client.hpp"
#include "core/Logger.hpp"
#include "core/WallClock.hpp"
#include "engine/display/DisplayObject.hpp"
#include "platform/Inbox.hpp"
#include "platform/Workers.hpp"
#include "platform/window/OffscreenWindow.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/TestFiles.hpp"
#include "support/TestServer.hpp"
#include "support/TestStore.hpp"

#include <tuple>

namespace korvane::engine {
class Engine;
}

namespace korvane::platform {
struct StandIns;
}

namespace korvane::test {

using Condition = std::function<bool()>;

/// The date and time of a run, which passes with its frames.
struct SteppedWallClock final : core::IWallClock {
    core::Instant time = std::chrono::sys_days{std::chrono::year{2024} / 3 / 5};

    core::Instant now() const override { return time; }
};

/// The whole client against the sandbox, in one thread and under simulated time, with the built sample content.
///
/// Alter the store, the server and the stored files first, then `start`; `logInAsGuest` and `enterGame` start by
/// themselves. What cannot be done, or does not come about in time, throws an error that says how things stand.
class Harness {
public:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr double PATIENCE = 60;

    /// The seed decides the client's chance and the sandbox's. Without worker threads, the work that the client hands
    /// off runs in its frames, which makes a run repeatable.
    explicit Harness(std::uint64_t seed = 1, unsigned workerThreads = 0);
    ~Harness();

    core::Logger logger;
    SteppedWallClock wallClock;
    platform::Inbox inbox{logger};
    platform::Workers workers;
    TemporaryFolder dataFolder;
    TestFiles files;
    TestServer server;
    TestStore store{inbox};

    /// These count at the next launch. A real network or HTTP client takes the place of `server` or `store`, and
    /// makes frames take real time.
    app::ClientSettings settings;
    platform::PixelSize screenSize{1280, 720};
    bool useStandIns = false;
    std::unique_ptr<platform::INetwork> realNetwork;
    std::unique_ptr<platform::IHttp> realHttp;

    /// The log lines of level warn and above, and the pages opened in the browser.
    std::vector<std::string> warnings;
    std::vector<std::string> openedUrls;

    /// Changes what stands under `config` in the lobby's configuration.
    void configureLobby(const Alteration& alteration);
    /// Writes to the defaults store. The client must not be running.
    void storeDefault(std::string_view key, std::string_view text);
    /// Unpacks the store's pack as a download would have, unless it is installed.
    void installPack(const std::string& gameId);
    /// Installs the pack, and changes a JSON file of it, such as "config/quillora.json".
    void alterPack(const std::string& gameId, const std::string& file, const Alteration& alteration);
    platform::Path packFolder(const std::string& gameId) const;

    /// Runs the first frame only: everything is mapped, and nothing has been loaded.
    void launch();
    /// Launches if need be, and runs until the device is registered.
    void start();
    /// Ends the client. Its data folder, the server and the store stay.
    void quit();
    void restart();
    bool running() const { return _session != nullptr; }

    /// Each raises the event that the start screen or the menu would, and runs until the menu shows or the game is
    /// idle.
    void logInAsGuest();
    void logIn(const std::string& username = "demo", const std::string& password = "demo");
    /// Installs the pack, and logs in as a guest unless somebody is logged in.
    void enterGame(const std::string& gameId);
    /// In the slot game on screen, taps start for a losing spin, and holds its reply for that long from the spin's
    /// request on. The reply then goes out.
    void spinWithItsReplyHeld(double seconds);

    void step(double seconds = FRAME);
    /// What a step does before the client's frame: the wall clock moves on, and the stand-in server and store take
    /// their turn.
    void exchange(double seconds = FRAME);
    void run(double seconds);
    /// Long enough for a few requests and their replies.
    void settle();
    void runUntil(const Condition& condition, double patience = PATIENCE, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE());

    app::Client& client();
    engine::Engine& engine();
    platform::OffscreenWindow& window();
    /// The social network and the store of this launch, which must have had `useStandIns`.
    platform::StandIns& standIns();

    template <class T>
    T& get() {
        return client().get<T>();
    }

    /// The values of every later dispatch of the event: a record each, or a tuple if it carries none or two.
    template <class Event>
    auto& record() {
        return record(get<Event>());
    }

    template <class... Values>
    auto& record(core::Signal<Values...>& signal) {
        using Tuple = std::tuple<Values...>;
        using First = std::tuple_element_t<0, std::tuple<Values..., void>>;
        const auto list = std::make_shared<std::vector<std::conditional_t<sizeof...(Values) == 1, First, Tuple>>>();
        _recordings.push_back(list);
        signal.add(_scope, [list](const Values&... values) { list->emplace_back(values...); });
        return *list;
    }

    /// "lobby", "menu" or "game"; empty before the first.
    std::string screen();
    /// The running game's state; empty without one.
    std::string gameState();
    /// What the message box was last told to show; empty once it was closed.
    const std::string& notice() const { return _notice; }
    /// The lobby's text of that id.
    std::string lobbyText(std::string_view id);
    /// The game's balance in a game, and the lobby's outside.
    core::Money shownBalance();

    Condition screenIs(std::string name);
    Condition stateIs(std::string state);
    Condition noticeIs(std::string text);
    Condition shows(std::string name);
    /// Holds once the client has sent one more request of that `cmd` than it has now.
    Condition sends(std::string cmd);

    /// The topmost object of that name that shows, or null. "box/button" looks for "button" within "box".
    engine::DisplayObjectPtr find(std::string_view name);
    /// As `find`, but throws unless there is one, and it is a `T`.
    template <class T = engine::DisplayObject>
    T& shown(std::string_view name) {
        return dynamic_cast<T&>(*require(name));
    }
    /// The texts within the object of that name, joined by line breaks.
    std::string textOf(std::string_view name);

    /// Real touches, which land on whatever covers the object. Points are in pixels of the screen.
    void tap(std::string_view name) { hold(name, 0); }
    void tap(const engine::DisplayObject& object);
    void tapAt(engine::Point point, double heldSeconds = 0);
    void hold(std::string_view name, double seconds);
    void swipe(engine::Point from, engine::Point to);
    /// Presses and releases a key; `phase` is ignored.
    void press(platform::KeyInput key);
    void type(const std::string& text);

    /// Draws the screen as it is now. Nothing else draws, unless `client().drawing` is set.
    platform::Image pixels();
    void screenshot(const platform::Path& pngFile);

private:
    struct Session;

    Session& session();
    engine::DisplayObjectPtr require(std::string_view name);
    void waitForMenu();
    std::string situation();

    std::unique_ptr<Session> _session;
    std::string _notice;
    std::vector<std::shared_ptr<void>> _recordings;
    core::Scope _scope;
};

} // namespace korvane::test
