/*
 * Checks the client around its start and its pauses: resizes, preloader, minimising, input errors
 * and device services. Tests that call start() or launch() use the fixture's client, while those
 * that need one before its start, or a phone's abilities, build a second client on the fixture's
 * workers, stores and logger. That second client starts once its screen has been resized twice or
 * a periodic check finds a resize. Time passes only as the seconds handed to a frame or step, so
 * moments can be compared exactly.
 */
#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/preloader/Preloader.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "lobby/service/CryptingHelper.hpp"
#include "lobby/service/DeviceServices.hpp"
#include "lobby/service/StageListenerService.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/system/DesktopSystem.hpp"
#include "platform/system/Extensions.hpp"
#include "support/ClientTest.hpp"

#include <map>
#include <numbers>
#include <set>

namespace korvane::test {
namespace {

using lobby::Preloader;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The scope bounds the listeners and delayed calls that the tests add. As a member of the derived
// struct it is destroyed before anything in ClientTest.
struct Shell : ClientTest {
    core::Scope scope;
};

/// Notes what it is asked to do.
struct Controls final : platform::IDeviceControls {
    std::string version() const override { return "1"; }
    void openSettingsScreen() override { done.emplace_back("settings"); }
    // at() throws for a key that was never set, so a read must follow a write.
    std::string setting(const std::string& key) const override { return settings.at(key); }
    void setSetting(const std::string& key, const std::string& value) override { settings[key] = value; }
    void setDisplayMode(platform::DisplayMode mode) override { modes.push_back(mode); }
    void setStatusBarColour(std::uint32_t rgb, double opacity) override {
        done.push_back(fmt::format("bar {:x} {}", rgb, opacity));
    }
    int statusBarHeight() const override { return 24; }
    bool setAutoStart(bool enabled) override { return enabled; }
    void registerAlarmManager() override { done.emplace_back("alarms"); }
    // Ids count up from 1, which lets a test tell which alarm was cancelled.
    int setAlarm(double) override { return ++alarms; }
    void cancelAlarm(int id) override { done.push_back(fmt::format("cancel {}", id)); }
    void setOrientationEvents(bool) override {}
    bool screenReaderEnabled() const override { return false; }
    void addOverlay(const platform::Image&) override { covered = true; }
    void removeOverlay() override { covered = false; }

    std::vector<std::string> done;
    std::vector<platform::DisplayMode> modes;
    std::map<std::string, std::string> settings;
    int alarms = 0;
    bool covered = false;
};

/// A device with a keychain, controls and a rating prompt, whose screen settles when the test says so.
struct Phone final : platform::DesktopSystem, platform::IKeychain, platform::IRatingPrompt {
    // Empties the window's event queue before the client exists, so the client hears only the
    // resizes that a test dispatches itself.
    explicit Phone(platform::OffscreenWindow& screen) : DesktopSystem(screen, nullptr) {
        while (screen.dispatchNextEvent()) {
        }
    }

    IKeychain* keychain() override { return this; }
    // Throws for an unknown key instead of giving nothing.
    std::optional<std::string> get(const std::string& key) const override { return secrets.at(key); }
    void set(const std::string& key, const std::string& value) override { secrets[key] = value; }
    void remove(const std::string& key) override { secrets.erase(key); }

    platform::IDeviceControls* controls() override { return &device; }

    IRatingPrompt* ratingPrompt() override { return this; }
    std::string version() const override { return "1"; }
    std::string state() const override { return "new"; }
    void configure(const platform::RatingSettings& settings) override { rating = settings; }
    // Fails on purpose, to show that the caller logs the error and carries on.
    void applicationLaunched() override { throw std::runtime_error("no store"); }
    void significantEvent() override {}
    // Answers through the event, and a test finds this text in the trace.
    void showDialog() override { dialogEvent.dispatch("dialog shown"); }

    std::map<std::string, std::string> secrets;
    platform::RatingSettings rating;
    Controls device;
};

/// A client that has not started yet.
struct Waiting {
    // The services come from the running test, but the screen, mixer and phone are its own.
    explicit Waiting(Harness& harness)
        : client({screen, harness.inbox, harness.workers, harness.server, harness.store, harness.files, mixer, phone},
                 harness.logger, harness.wallClock) {
        // Frames are not drawn unless a test turns this on again.
        client.drawing = false;
    }

    bool started() { return client.get<engine::Engine>().started(); }

    // The order of these members matters: the phone takes the screen, and the client, declared
    // last, is built after all three and destroyed before them.
    platform::OffscreenWindow screen{{2048, 1536}};
    platform::SilentMixer mixer;
    Phone phone{screen};
    app::Client client;
};

TEST_F(Shell, StartsOnTheSecondResizeOrAtTheFirstCheckThatFindsOne) {
    constexpr double TICK = 0.25;
    // Each case pairs the moments of the resizes with the expected start. Two resizes start it at
    // the second, at 0.5. A single one at 0.25 waits for the check at 1, and one at 1.5 misses
    // that check and waits for the one at 2. Without a resize it never starts. The moments are
    // multiples of 0.25, which a double holds exactly, so they can be matched with ==.
    const std::pair<std::vector<double>, std::optional<double>> cases[] = {
        {{0, 0.5}, 0.5}, {{0.25}, 1}, {{0.25, 1.25, 1.5}, 1}, {{1.5}, 2}, {{}, std::nullopt}};
    for (const auto& [resizes, expected] : cases) {
        Waiting waiting(*this);
        std::optional<double> startedAt;
        for (double now = 0; now < 3; now += TICK) {
            // The first frame passes no time, so the client's clock agrees with now. The frame
            // runs before the resizes of the same moment.
            waiting.client.frame(now > 0 ? TICK : 0);
            if (std::ranges::count(resizes, now) > 0) {
                waiting.screen.resized.dispatch();
            }
            if (!startedAt && waiting.started()) {
                startedAt = now;
            }
        }
        EXPECT_EQ(startedAt, expected) << testing::PrintToString(resizes);
    }
}

TEST_F(Shell, RestoringTheWindowBeforeTheStartStartsNothing) {
    // No resize is dispatched here, so a start could come only from restoring the window.
    Waiting waiting(*this);
    waiting.screen.minimise();
    waiting.screen.restore();
    waiting.client.frame(FRAME);
    EXPECT_FALSE(waiting.started());
    EXPECT_EQ(waiting.phone.idleMode(), platform::IdleMode::Normal);
}

TEST_F(Shell, ThePreloaderFillsTheScreenAndItsBarStaysFullOnceItWas) {
    Waiting waiting(*this);
    // Finishes the background work first, so that the pictures are there to be measured.
    workers.finishAll();
    const auto preloader =
        waiting.client.get<engine::Engine>().nativeOverlay().childByName<engine::Sprite>("preloader");
    const auto bar = preloader->childByName<engine::Sprite>("preloaderProgressBar");
    EXPECT_NEAR(preloader->childByName("preloaderImage")->width(), 2048, 1e-6);
    EXPECT_NEAR(preloader->childByName("preloaderImage")->height(), 1536, 1e-6);
    // On a screen 1536 high the bar takes a fortieth, 38.4, and stands at three quarters, 1152. It
    // is centred on 2048 / 2 = 1024, and equal scales keep its proportions.
    EXPECT_NEAR(bar->height(), 38.4, 1e-6);
    EXPECT_EQ(bar->scaleX(), bar->scaleY());
    EXPECT_NEAR(bar->x() + bar->width() / 2, 1024, 1e-6);
    EXPECT_EQ(bar->y(), 1152);

    // Two resizes start the client without waiting for the check.
    waiting.screen.resized.dispatch();
    waiting.screen.resized.dispatch();
    // The first entry is the fill before any progress. The ratio 0.5 that follows 1.0 must leave
    // the bar at 1.
    std::vector fills{bar->childAt(1)->scaleX()};
    for (const double ratio : {0.3, 1.0, 0.5}) {
        waiting.client.get<lobby::LobbyAssetLoadingProgress>().dispatch(ratio);
        fills.push_back(bar->childAt(1)->scaleX());
    }
    EXPECT_THAT(fills, ElementsAre(0, 0.3, 1, 1));
}

TEST_F(Shell, ThePreloaderMayGoBeforeItsPicturesOrItsProgressCome) {
    Waiting waiting(*this);
    waiting.screen.resized.dispatch();
    waiting.screen.resized.dispatch();
    // The second removal finds the preloader already gone and must do nothing.
    for (int time = 0; time < 2; ++time) {
        lobby::RemoveNativePreloaderCommand{waiting.client.get<engine::Engine>()}.execute();
    }
    // The pool is drained before the workers finish, so the pictures and the progress arrive when
    // nothing else keeps the removed objects alive.
    waiting.client.get<engine::Engine>().releasePool().drain();
    workers.finishAll();
    waiting.client.get<lobby::LobbyAssetLoadingProgress>().dispatch(0.5);
    EXPECT_FALSE(waiting.client.get<Preloader>().shown());
}

TEST_F(Shell, TheSpinnerTurnsUntilItLeavesTheStage) {
    start();
    const auto spinner = get<Preloader>().makeSpinner();
    engine().stage().addChild(spinner);
    // A quarter turn in 0.75 s, so a full one takes 3 s. The 0.5 s after the removal must add
    // nothing.
    step(0.75);
    spinner->removeFromParent();
    step(0.5);
    EXPECT_NEAR(spinner->rotation(), std::numbers::pi / 2, 1e-9);
    // A pivot away from zero means that it does not turn about its corner.
    EXPECT_GT(spinner->pivotX(), 0);
}

TEST_F(Shell, TheFrameClockKnowsTheReelsEasing) {
    launch();
    const core::Easing ease = engine().frameClock().easings.find("deepBackEase");
    // The curve passes the target and comes back: it is at 1 after a quarter of the time, at 1.2
    // halfway, and at 1 again at the end.
    for (const auto& [ratio, eased] :
         {std::pair(0.0, 0.0), {0.1, 0.514}, {0.25, 1}, {0.5, 1.2}, {0.75, 1.1}, {0.9, 1.0208}, {1, 1}}) {
        EXPECT_NEAR(ease(ratio), eased, 1e-9) << ratio;
    }
}

TEST_F(Shell, MinimisedItDrawsNothingAndOnlyTheFrameClockStands) {
    start();
    client().drawing = true;
    std::vector<std::string> calls;
    // The same delay on both clocks shows which of them goes on while the window is minimised.
    engine().frameClock().delayedCall(scope, 0.5, [&] { calls.emplace_back("frame"); });
    engine().tweenClock().delayedCall(scope, 0.5, [&] { calls.emplace_back("tween"); });
    window().minimise();
    run(1);
    EXPECT_THAT(calls, ElementsAre("tween"));

    window().restore();
    EXPECT_EQ(window().framesPresented(), 0);
    // The hour is not charged to the frame clock: the step after the restore presents one frame,
    // yet the call that waits for 0.5 s does not come until the step after it.
    step(3600);
    EXPECT_EQ(window().framesPresented(), 1);
    EXPECT_THAT(calls, ElementsAre("tween"));
    step(0.5);
    EXPECT_THAT(calls, ElementsAre("tween", "frame"));
}

TEST_F(Shell, AtRestNoFrameIsDueAndASleepIsNotChargedToWhatInputStarts) {
    Waiting waiting(*this);
    app::Client& resting = waiting.client;
    resting.drawing = true;
    EXPECT_EQ(resting.timeUntilDue(), 0);
    workers.finishAll();
    EXPECT_TRUE(resting.frame(0));
    EXPECT_FALSE(resting.frame(0.25));
    // The next thing due is the check for a resize, one second after the beginning: 1 - 0.25 =
    // 0.75.
    EXPECT_EQ(resting.timeUntilDue(), 0.75);

    // The timer is set while the input is handled, within a frame that brings 0.5 s of sleep. It
    // must still have its full 125 ms left; counting the sleep would make it overdue. The resize
    // check is 0.25 s away by then, so the timer comes first.
    waiting.screen.keyChanged.add(scope, [&] { resting.get<core::TimerClock>().after(scope, 125, [] {}); });
    waiting.screen.send(platform::KeyInput{});
    resting.frame(0.5);
    EXPECT_EQ(resting.timeUntilDue(), 0.125);
}

TEST_F(Shell, AnErrorInOneInputLeavesTheNext) {
    launch();
    expectWarning("careless listener");
    window().keyChanged.add(scope, [] { throw std::runtime_error("careless listener"); });
    window().send(platform::KeyInput{});
    // Queued behind the key whose listener throws. The exit request shows that the rest of the
    // queue was still handled.
    window().close();
    step();
    EXPECT_TRUE(client().exitRequested());
}

TEST_F(Shell, ALostContextIsCoveredUntilTheTexturesAreBack) {
    start();
    get<lobby::StageListenerService>().onContextRecreated();
    // The cover goes up and the engine stops at once. Both are undone only when the engine starts
    // again, which runUntil() waits for.
    EXPECT_TRUE(get<Preloader>().shown());
    EXPECT_FALSE(engine().started());
    engine().disposeContext();
    runUntil([&] { return engine().started(); });
    EXPECT_FALSE(get<Preloader>().shown());
}

TEST_F(Shell, TheStageListenerPausesResumesAndLogsOut) {
    logInAsGuest();
    auto& listener = get<lobby::StageListenerService>();
    listener.onDeactivated();
    // The negated "or" demands that both are off, where the check after onActivated() demands that
    // both are on.
    EXPECT_FALSE(engine().started() || window().keepsAwake());
    listener.onActivated();
    EXPECT_TRUE(engine().started() && window().keepsAwake());
    listener.logout();
    EXPECT_EQ(screen(), "lobby");
}

TEST_F(Shell, TheDeviceServicesServeTheDesktop) {
    start();
    EXPECT_TRUE(window().keepsAwake());
    EXPECT_THAT(get<lobby::IGetAppVersionService>().appVersion(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(get<lobby::IApplicationService>().getKeychainValue("pin"), std::nullopt);

    // Only the web address may reach the opener. The file address gives a warning instead, which
    // has to be announced beforehand.
    expectWarning("file:///etc/passwd");
    get<lobby::IWebsiteService>().launchWebsite("file:///etc/passwd");
    get<lobby::IWebsiteService>().launchWebsite("https://example.org/terms");
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/terms"));

    get<lobby::IApplicationService>().setDefaultString("colour", "green");
    // The value must be read back by a new client, so it cannot live in memory alone.
    restart();
    EXPECT_EQ(get<lobby::IApplicationService>().getDefaultString("colour"), "green");
}

TEST_F(Shell, AKeychainValueIsNeverLoggedAndAFailingRatingPromptStopsNothing) {
    Waiting waiting(*this);
    waiting.screen.resized.dispatch();
    waiting.screen.resized.dispatch();
    std::vector<std::string> console;
    // Both outlets of the logger are gathered, since a secret could slip out through either.
    logger.logged.add(scope, [&](const core::LogLine& line) { console.push_back(line.message); });
    logger.traced.add(scope, [&](const std::string& text) { console.push_back(text); });

    auto& application = waiting.client.get<lobby::IApplicationService>();
    application.setKeychainValue("pin", "open sesame");
    EXPECT_EQ(application.getKeychainValue("pin"), "open sesame");
    // The cast of a reference throws if the service is of another type, which fails the test.
    auto& rater = dynamic_cast<lobby::ApplicationRaterService&>(waiting.client.get<lobby::IApplicationRaterService>());
    rater.init();
    rater.askForRating();
    // The list is destroyed before the client, so a line logged while the client is torn down
    // would otherwise be written into a dead list.
    scope.clear();

    EXPECT_THAT(console, testing::Not(Contains(HasSubstr("sesame"))));
    EXPECT_THAT(console, testing::IsSupersetOf({"ERROR::no store", "dialog shown"}));
    // The settings reached the prompt although its launch call threw.
    EXPECT_EQ(waiting.phone.rating.daysUntilPrompt, 7);
}

TEST_F(Shell, TheDemonstrationsWorkAPhonesControlsAndAreHarmlessOnTheDesktop) {
    using Service = lobby::ApplicationService;
    const auto demonstrate = [](app::Client& client) {
        auto& service = dynamic_cast<Service&>(client.get<lobby::IApplicationService>());
        // The order counts. The settings are written before they are read, as the fake throws for
        // a missing key. An alarm is cancelled before one exists, and is set twice before the
        // second cancel. The overlay comes last, so its time can be measured from the end of the
        // list.
        for (const auto operation : {&Service::defaults_setValue,
                                     &Service::defaults_getValue,
                                     &Service::defaults_setObject,
                                     &Service::defaults_getObject,
                                     &Service::keychain_remove,
                                     &Service::settings_openSettingsScreen,
                                     &Service::settings_set,
                                     &Service::settings_get,
                                     &Service::setDisplayMode_NORMAL,
                                     &Service::setDisplayMode_FULLSCREEN,
                                     &Service::setDisplayMode_FULLSCREEN_WITH_STATUSBAR,
                                     &Service::setDisplayMode_IMMERSIVE,
                                     &Service::setDisplayMode_UI_NAVIGATION_VISIBLE,
                                     &Service::setDisplayMode_UI_NAVIGATION_LOW_PROFILE,
                                     &Service::setDisplayMode_UI_NAVIGATION_HIDE,
                                     &Service::setStatusBarColour,
                                     &Service::getStatusBarHeight,
                                     &Service::setAutoStart,
                                     &Service::cancelAlarm,
                                     &Service::setAlarm,
                                     &Service::setAlarm,
                                     &Service::cancelAlarm,
                                     &Service::printAccessibility,
                                     &Service::startGeneratingDeviceOrientationEvents,
                                     &Service::stopGeneratingDeviceOrientationEvents,
                                     &Service::addOverlay}) {
            (service.*operation)();
        }
        EXPECT_THAT(service.getDefaultString("test"), testing::MatchesRegex("some_value_[0-9]{1,3}"));
    };
    launch();
    demonstrate(client());
    // The fixture's client ends before the second one takes over the same services.
    quit();

    store.hold();
    Waiting waiting(*this);
    waiting.screen.resized.dispatch();
    waiting.screen.resized.dispatch();
    waiting.client.frame(FRAME);
    // Gives the keychain something to lose: the empty map below then proves that the removal
    // reached it.
    waiting.phone.set("test", "kept");
    demonstrate(waiting.client);
    const Controls& device = waiting.phone.device;
    // Two cancels were asked for, but the device sees one, for alarm 1: the cancel without an
    // alarm never gets there.
    EXPECT_THAT(device.done, ElementsAre("alarms", "settings", "bar ff0000 0.4", "cancel 1"));
    // Seven operations set a display mode, and the set drops repeats, so each must have asked for
    // a different one.
    EXPECT_EQ(std::set(device.modes.begin(), device.modes.end()).size(), 7U);
    EXPECT_TRUE(waiting.phone.secrets.empty());
    // Starting and then stopping the orientation events must leave no listener behind.
    EXPECT_EQ(device.orientationChanged.listenerCount(), 0U);
    // The overlay still covers the screen after 4.5 s and is gone by 5.5 s.
    waiting.client.frame(4.5);
    EXPECT_TRUE(device.covered);
    waiting.client.frame(1);
    EXPECT_FALSE(device.covered);
}

TEST(CryptingHelper, WorksInPlaceAndOnlyUnderTheSameKey) {
    const lobby::CryptingHelper::Bytes plain{1, 2, 3};
    lobby::CryptingHelper helper({});
    auto bytes = plain;
    // The same address shows that the caller's buffer is changed and handed back, not a copy.
    EXPECT_EQ(&helper.encrypt(bytes), &bytes);
    // Three bytes grow to one full block of 16.
    EXPECT_EQ(bytes.size(), 16U);

    helper.setKey("another");
    // A failed decryption must leave the buffer as it was, because the same bytes are decrypted
    // again with the right key.
    EXPECT_THROW(helper.decrypt(bytes), std::runtime_error);
    helper.setKey("80627");
    EXPECT_EQ(helper.decrypt(bytes), plain);
}

} // namespace
} // namespace korvane::test
