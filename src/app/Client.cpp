/*
 * Builds the parts of one client, publishes them in the injector and steps them frame by frame.
 * Control enters through frame, which passes time, takes input and results, draws if the picture
 * is stale and drains the release pool. Between frames, timeUntilDue looks at the same parts to
 * tell how long the caller may sleep. The window's signals set the two flags that stop drawing and
 * ask for an exit.
 */
#include "app/Client.hpp"

#include "app/MainMobile.hpp"
#include "core/Clock.hpp"
#include "core/CommandMap.hpp"
#include "core/EventRegistry.hpp"
#include "core/Frame.hpp"
#include "core/Logger.hpp"
#include "core/MediatorMap.hpp"
#include "core/Random.hpp"
#include "core/WallClock.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/preloader/Preloader.hpp"
#include "platform/Inbox.hpp"
#include "platform/Window.hpp"
#include "platform/Workers.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/network/Http.hpp"
#include "platform/social/SocialNetwork.hpp"
#include "platform/storage/DefaultsStore.hpp"
#include "platform/storage/SharedObjects.hpp"
#include "platform/storage/Unzip.hpp"
#include "platform/store/Billing.hpp"
#include "platform/system/System.hpp"

namespace korvane::app {
namespace {

// Maps each object under the type deduced from its argument, so a part is found by exactly that
// type.
template <class... Objects>
void provide(core::Injector& injector, Objects&... objects) {
    (injector.value<Objects>(objects), ...);
}

// An empty optional means nothing is due, so it loses to a number: none and 2 give 2. std::min
// would pick the empty one, which compares as less than any value.
std::optional<double> sooner(std::optional<double> a, std::optional<double> b) {
    return a && (!b || *a < *b) ? a : b;
}

} // namespace

/// Each part may use those before it for as long as it lives.
struct Client::Parts {
    // Members are initialised in the order of their declaration below, not of this list; the
    // document comes after the injector, engine and preloader that it takes.
    Parts(const platform::Device& device, core::Logger& logger, core::IWallClock& wallClock, ClientSettings settings)
        : device(device), logger(logger), config(std::move(settings.config)),
          random(settings.seed ? core::Random(*settings.seed) : core::Random()),
          document(injector, engine, preloader, device.system, std::move(settings.configurations)) {
        provide(injector, device.window, device.inbox, device.workers, device.network, device.http, device.files,
                device.mixer, device.system);
        // A device without a social network or a store gets the plain objects held here, so both
        // types are mapped either way.
        provide(injector, device.socialNetwork ? *device.socialNetwork : noSocialNetwork,
                device.billing ? *device.billing : noBilling);
        provide(injector, logger, wallClock, config, random, frameClock, tweenClock, timerClock, nextFrame, releasePool,
                engine, preloader, events, commands, mediators);
        injector.singletons<platform::SharedObjects, platform::DefaultsStore, platform::Unzipper>();

        device.window.deactivated.add(scope, [this] { minimised = true; });
        device.window.activated.add(scope, [this] { minimised = false; });
        device.window.exiting.add(scope, [this] { exitRequested = true; });
        // Comes last, since it may lead to code that looks parts up in the injector.
        document.addedToStage();
    }

    /// Views go while the models that their mediators use are still there.
    ~Parts() {
        // The body runs before any member is destroyed, so what disposal sets off can still reach
        // the clocks, the pool and the maps.
        for (engine::Stage* stage : {&engine.stage(), &engine.nativeOverlay()}) {
            logger.contain([stage] { stage->dispose(); });
        }
        frameClock.purge();
        tweenClock.purge();
        releasePool.drain();
    }

    // The engine advances last, so it works on what the due calls, timers and tweens of this frame
    // have changed.
    void passTime(double seconds) {
        nextFrame.deliver();
        device.mixer.advance(seconds);
        timerClock.advance(seconds);
        tweenClock.advance(seconds);
        logger.contain([&] { engine.advance(seconds); });
    }

    void takeInput() {
        for (bool more = true; more;) {
            // If a handler throws, the assignment is skipped and `more` stays true, so the loop
            // goes on to the next event once the exception is contained.
            logger.contain([&] { more = device.window.dispatchNextEvent(); });
        }
        device.inbox.deliver();
    }

    bool pictureIsStale() const { return !minimised && engine.needsRender(); }

    platform::Device device;
    platform::SocialNetwork noSocialNetwork;
    platform::Billing noBilling;
    core::Logger& logger;
    lobby::Config config;
    core::Random random;
    core::FrameClock frameClock{logger};
    core::TweenClock tweenClock{logger};
    core::TimerClock timerClock{logger};
    core::NextFrame nextFrame{logger};
    core::ReleasePool releasePool;
    engine::Engine engine{{device.window, frameClock, tweenClock, timerClock, releasePool, random, logger}};
    lobby::Preloader preloader{engine, device.files, device.workers};
    core::Injector injector{releasePool};
    core::EventRegistry events{injector};
    core::CommandMap commands{injector};
    core::MediatorMap mediators{injector, releasePool};
    MainMobile document;
    bool minimised = false;
    bool exitRequested = false;
    // Declared last and so destroyed first, before the flags and parts that the window's handlers
    // use.
    core::Scope scope;
};

Client::Client(const platform::Device& device, core::Logger& logger, core::IWallClock& wallClock,
               ClientSettings settings)
    : _parts(std::make_unique<Parts>(device, logger, wallClock, std::move(settings))) {}

Client::~Client() = default;

bool Client::frame(double seconds) {
    _parts->passTime(seconds);
    _parts->takeInput();
    // Asked after input was taken, so that a change made by this frame's input is drawn in the
    // same frame.
    const bool draws = drawing && _parts->pictureIsStale();
    if (draws) {
        _parts->logger.contain([this] { _parts->engine.render(); });
    }
    _parts->releasePool.drain();
    return draws;
}

std::optional<double> Client::timeUntilDue() const {
    const Parts& parts = *_parts;
    if (!parts.nextFrame.empty() || !parts.device.inbox.empty() || parts.engine.rootPending() ||
        (drawing && parts.pictureIsStale())) {
        // Work is already waiting, so the next frame should come at once. A stale picture counts
        // only while drawing is on; otherwise it would stay stale and keep the loop awake.
        return 0;
    }
    const auto due = sooner(parts.timerClock.timeUntilDue(), parts.tweenClock.timeUntilDue());
    // The frame clock counts only while the engine is started, so a paused client sleeps until a
    // timer or tween is due.
    return parts.engine.started() ? sooner(due, parts.frameClock.timeUntilDue()) : due;
}

double Client::frameRate() const {
    return _parts->engine.frameRate();
}

bool Client::exitRequested() const {
    return _parts->exitRequested;
}

core::Injector& Client::injector() {
    return _parts->injector;
}

} // namespace korvane::app
