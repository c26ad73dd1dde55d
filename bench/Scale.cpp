/*
 * Measures whether work grows in step with its amount. tenTimes() hands a workload to
 * ratioOfTenTimes(), which runs it at one size and at ten times that size and divides the summed
 * seconds; row() turns the ratio into a line with its bar. Workloads that draw set up a fresh
 * engine per call and time their frames through Drawing, while the layer-building and LineBuffer
 * workloads time themselves. Setting up scenes, loading pictures and warming up stay outside the
 * measured part. Work that is linear gives about 10, and work that is quadratic tends towards 100.
 */
#include "Benchmarks.hpp"
#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "core/Logger.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/particle/ParticleEmitter.hpp"
#include "engine/texture/Texture.hpp"
#include "net/service/LineBuffer.hpp"
#include "platform/Inbox.hpp"
#include "platform/Workers.hpp"
#include "platform/network/CurlHttp.hpp"
#include "platform/storage/DiskFiles.hpp"
#include "platform/window/OffscreenWindow.hpp"
#include "support/OffscreenEngine.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/VirtualDisplay.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/UILayerHandler.hpp"

#include <fmt/format.h>

#include <fstream>

namespace korvane::bench {
namespace {

constexpr platform::PixelSize SCREEN{1280, 720};
// The names and texts of the rows spell this number out, and the bar of 12 in row() is chosen for
// it, so these change together.
constexpr int TIMES = 10;
constexpr double FRAME = 1.0 / 60;

/// An engine that draws into a window of its own.
struct Drawing : test::OffscreenEngine {
    Drawing() : test::OffscreenEngine(SCREEN) {}

    /// The frames after a few to warm up.
    template <typename Step>
    double seconds(int frames, Step&& step) {
        // These frames run the step too, so a counter inside it stands at 5 when measuring starts.
        // The result is the sum over `frames`, not a mean; that cancels out in a ratio as long as
        // both sizes use the same number of frames.
        for (int frame = 0; frame < 5; ++frame)
            draw(step);
        return measure([&] {
                   for (int frame = 0; frame < frames; ++frame)
                       draw(step);
               })
            .seconds;
    }

    // Takes the step by reference, so that one closure, with its counter, serves the warm-up and
    // the measured frames alike.
    template <typename Step>
    void draw(Step& step) {
        step();
        engine.render();
        letGoOfEgl();
    }
};

/// Small sprites that each move a pixel a frame, so that every frame is drawn anew.
double sprites(int count, int frames) {
    Drawing drawing;
    const engine::TexturePtr texture = engine::Texture::fromImage(ball(8, 0xE04030));
    // The same seed on each call, so that repeated runs lay the sprites out alike and differ in
    // time alone.
    core::Random random(3);
    std::vector<std::shared_ptr<engine::Image>> shown;
    for (int index = 0; index < count; ++index) {
        shown.push_back(std::make_shared<engine::Image>(texture));
        // The 8 taken off is the picture's size, which keeps the whole sprite on the screen at the
        // start.
        shown.back()->setPosition(random.between(0.0, SCREEN.width - 8.0), random.between(0.0, SCREEN.height - 8.0));
        drawing.engine.stage().addChild(shown.back());
    }
    int step = 0;
    return drawing.seconds(frames, [&] {
        // Odd steps move left and even ones right: a sprite at 100 goes to 99, 100, 99 and so on.
        // It changes in each frame yet doesn't drift off the screen, however many frames are asked
        // for.
        const double shift = ++step % 2 == 0 ? 1 : -1;
        for (const auto& sprite : shown)
            sprite->setPosition(sprite->x() + shift, sprite->y());
    });
}

/// An emitter whose particles live a second, born as fast as they die once the most are alive.
double particles(int most, int frames) {
    Drawing drawing;
    engine::ParticleConfig config;
    config.maxParticles = most;
    // No variance, so that each particle lives exactly a second and the number alive can settle.
    config.lifespan = {.mean = 1, .variance = 0};
    config.angle = {.mean = 0, .variance = 3.1};
    config.speed = {.mean = 200, .variance = 100};
    config.startSize = {.mean = 8, .variance = 2};
    config.finishSize = {.mean = 2, .variance = 1};
    config.startColor = {{{1, 0}, {0.6, 0.2}, {0.2, 0.1}, {1, 0}}};
    config.finishColor = {{{0.5, 0}, {0.1, 0}, {0, 0}, {0, 0}}};
    const auto emitter = std::make_shared<engine::ParticleEmitter>(
        drawing.engine, config, std::vector{engine::Texture::fromImage(ball(8, 0xFFFFFF))});
    emitter->emitterPosition = {SCREEN.width / 2.0, SCREEN.height / 2.0};
    drawing.engine.stage().addChild(emitter);
    emitter->start(std::nullopt);
    // 90 steps of 1/60 s make 1.5 s, half as long again as a particle lives. Measured sooner, the
    // frames would hold fewer particles than `most` asks for, and the ratio would compare the
    // wrong amounts.
    for (int frame = 0; frame < 90; ++frame)
        emitter->advanceTime(FRAME); // until as many are born as die
    // The emitter advances by a fixed step rather than by the time that passed, so a slow frame
    // does not make the next one simulate more.
    return drawing.seconds(frames, [&] { emitter->advanceTime(FRAME); });
}

/// A screen built from layer records as a game's screen is: each layer a container layer that holds two image layers,
/// a panel and a badge over it, as many of the games' layers hold a picture or two.
class LayeredScreen {
public:
    explicit LayeredScreen(int count) {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete on the disk before the queue below reads them.
        std::ofstream(_folder.path() / "panel.png", std::ios::binary) << platform::encodePng(ball(24, 0x3060C0));
        std::ofstream(_folder.path() / "badge.png", std::ios::binary) << platform::encodePng(ball(8, 0xF0C040));
        _assets.enqueue(_folder.path());
        _assets.loadQueue(_loading, {});
        // Delivers the inbox on this thread until nothing is loading any more. The constructor
        // thus returns with both textures at hand, or throws, and no loading falls into the
        // measured time.
        while (_assets.loading())
            _inbox.deliver();
        if (!_assets.texture("panel") || !_assets.texture("badge"))
            throw std::runtime_error("The layers' pictures did not load");

        core::Random random(3);
        for (int index = 0; index < count; ++index) {
            // The name serves as the texture's name as well, so it must match a file written
            // above, without its ending.
            const auto image = [](std::string name, double x, double y) {
                return ui::UILayerVO{.name = name,
                                     .id = std::string(ui::UILayerID::IMAGE),
                                     .position = ui::PositionVO{.x = x, .y = y},
                                     .texture = name};
            };
            // The badge starts at 16 and is 8 wide, so it ends at 24, flush with the panel's right
            // edge. That is why 24 is taken off the screen's size to keep a whole layer in view.
            _records.push_back({.name = fmt::format("layer{}", index),
                                .id = std::string(ui::UILayerID::CONTAINER),
                                .position = ui::PositionVO{.x = random.between(0.0, SCREEN.width - 24.0),
                                                           .y = random.between(0.0, SCREEN.height - 24.0)},
                                .children = {image("panel", 0, 0), image("badge", 16, 0)}});
        }
    }

    // Must stay declared before the private members: the inbox and the assets are initialised from
    // its logger and engine, and members are destroyed in reverse order, so the layers and assets
    // go while the engine still stands.
    Drawing drawing;

    /// The layers, built into a new container on the stage.
    const std::vector<std::shared_ptr<engine::Sprite>>& build() {
        // Appends to `_layers`, so a second build needs a letGo() before it; otherwise the old
        // layers would stay in the list beside the new ones.
        _root = drawing.engine.stage().add<engine::Sprite>();
        ui::UILayerHandler builder(drawing.engine, _assets, *_root, ui::UILayerHandler::AddToRoot::No);
        // The children are not built by the call for their container: each is handed over here,
        // with the container just added as its parent.
        for (const ui::UILayerVO& record : _records) {
            _layers.push_back(builder.handleContainerLayer(record, _root.get()));
            for (const ui::UILayerVO& child : record.children)
                builder.handleImageLayer(child, _layers.back().get());
        }
        // A record makes three objects, a container and two images, so 1000 records need at least
        // 3000. More is fine, since the stage holds the root as well.
        if (drawing.engine.stage().objectCount() < _records.size() * 3)
            throw std::runtime_error("The layers were not built whole");
        return _layers;
    }

    /// Disposes the container, as a screen that ends lets go of its layers.
    void letGo() {
        // Needs a build() before it, as `_root` is dereferenced. The list gives up its references
        // first, then the root is disposed, and draining the pool last counts whatever it still
        // holds as part of letting go rather than of a later frame.
        _layers.clear();
        std::exchange(_root, nullptr)->dispose();
        drawing.releasePool.drain();
    }

private:
    // The order matters from here on: files are read from the folder, the workers and the HTTP
    // client take the inbox, and the assets take all of them.
    test::TemporaryFolder _folder;
    platform::Inbox _inbox{drawing.logger};
    platform::Workers _workers{_inbox, 0};
    platform::CurlHttp _http{_inbox};
    platform::DiskFiles _files{_folder.path(), _folder.path()};
    engine::AssetManager _assets{drawing.engine, _files, _http, _workers};
    core::Scope _loading;
    std::vector<ui::UILayerVO> _records;
    std::shared_ptr<engine::Sprite> _root;
    std::vector<std::shared_ptr<engine::Sprite>> _layers;
};

/// Frames in which every layer moves a pixel, so that each is drawn anew.
double layerFrames(int count, int frames) {
    LayeredScreen screen(count);
    // A reference to the screen's own list, good until letGo() or the end of `screen`. Building is
    // done before the clock starts.
    const auto& layers = screen.build();
    int step = 0;
    // The containers alone are moved; their pictures keep their places within them and come along.
    return screen.drawing.seconds(frames, [&] {
        const double shift = ++step % 2 == 0 ? 1 : -1;
        for (const auto& layer : layers)
            layer->setPosition(layer->x() + shift, layer->y());
    });
}

// Seconds summed over all repeats, not per repeat.
struct Screenful {
    double building = 0;
    double lettingGo = 0;
};

/// The layers built from their records, shown in a frame and let go, again and again.
Screenful layerBuilding(int count, int repeats) {
    // The pictures are loaded once here, outside both sums, so the repeats pay for the objects and
    // not for files.
    LayeredScreen screen(count);
    Screenful cost;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        cost.building += measure([&] { screen.build(); }).seconds;
        // Draws the layers between the two measurements, so that what is let go has really been
        // shown; the frame itself counts towards neither sum.
        screen.drawing.engine.render();
        letGoOfEgl();
        cost.lettingGo += measure([&] { screen.letGo(); }).seconds;
    }
    return cost;
}

/// Socket messages that come in one read, cut into lines.
double messagesInOneRead(int count, int repeats) {
    std::string message = R"({"cmd": "/slotgame/spin", "data": {"reels": [[1, 2, 3], [4, 5, 6], [7, 8, 9]]}})";
    message += "\r\n";
    std::string read;
    for (int index = 0; index < count; ++index)
        read += message;
    std::size_t lines = 0;
    // Each repeat starts with a new LineBuffer, so nothing is carried over from the read before.
    const double seconds = measure([&] {
                               for (int repeat = 0; repeat < repeats; ++repeat)
                                   net::LineBuffer().append(read, [&](std::string_view) { ++lines; });
                           }).seconds;
    // Proves that the work was done whole before its time counts: 1000 messages in 100 repeats
    // must give 100,000 lines.
    if (lines != static_cast<std::size_t>(count) * repeats)
        throw std::runtime_error(fmt::format("{} lines came of {} messages", lines, count * repeats));
    return seconds;
}

/// One long line that comes in reads of 16 KiB, as a socket hands it over.
double bytesInOneLine(std::size_t bytes, int repeats) {
    // With 400,000 bytes and the line end, 400,002 bytes come in 25 reads; ten times the line
    // comes in 245. A buffer that searched from its start again at each read would show here as a
    // ratio far above 10.
    constexpr std::size_t READ = 16 * 1024;
    const std::string line = std::string(bytes, 'x') + "\r\n";
    std::size_t lines = 0;
    const double seconds =
        measure([&] {
            for (int repeat = 0; repeat < repeats; ++repeat) {
                net::LineBuffer buffer;
                // The last piece is usually shorter, which substr() allows for by stopping at the
                // end.
                for (std::size_t start = 0; start < line.size(); start += READ)
                    buffer.append(std::string_view(line).substr(start, READ), [&](std::string_view) { ++lines; });
            }
        }).seconds;
    if (lines != static_cast<std::size_t>(repeats))
        throw std::runtime_error("The long line did not come whole");
    return seconds;
}

/// Both sizes in turns, each first every other time; the ratio of their sums.
template <typename Work>
double ratioOfTenTimes(int turns, Work&& work) {
    // Four turns run 1, 10, 10, 1, 1, 10, 10, 1, so a machine that slows down or warms up
    // meanwhile weighs on both sums. `turns` must be at least 1, or this divides zero by zero.
    // Costs that don't grow pull the ratio down: 1 ms fixed and 1 ms per unit give 11 / 2 = 5.5.
    double once = 0;
    double tenTimes = 0;
    for (int turn = 0; turn < turns; ++turn) {
        if (turn % 2 == 0) {
            once += work(1);
            tenTimes += work(TIMES);
        } else {
            tenTimes += work(TIMES);
            once += work(1);
        }
    }
    return tenTimes / once;
}

// met() reads the bar back from its text: two characters of comparison, a space, then the number.
Row row(std::string name, std::string what, double ratio) {
    return {.name = std::move(name),
            .work = fmt::format("ten times {}", what),
            .beside = "once",
            .ratio = ratio,
            .bar = "<= 12"};
}

} // namespace

Rows tenTimes(const Options& options) {
    // Held until the return, so that the display outlasts the engines that the workloads open.
    const test::VirtualDisplay display(options.display);
    const int turns = options.quick ? 1 : 4;
    const int frames = options.quick ? 2 : 60;
    const int repeats = options.quick ? 1 : 100;
    const int spriteCount = options.quick ? 10 : 1000;
    const int particleCount = options.quick ? 10 : 1000;
    const int layerCount = options.quick ? 10 : 1000;
    const int builds = options.quick ? 1 : 10;
    const int messageCount = options.quick ? 10 : 1000;
    const std::size_t lineBytes = options.quick ? 1000 : 400'000;
    // A braced list is evaluated from left to right, so the rows are measured one after another in
    // the order they are printed.
    return {
        row("ten times sprites", fmt::format("{} sprites, a frame", spriteCount),
            ratioOfTenTimes(turns, [&](int times) { return sprites(spriteCount * times, frames); })),
        row("ten times particles", fmt::format("{} particles, a frame", particleCount),
            ratioOfTenTimes(turns, [&](int times) { return particles(particleCount * times, frames); })),
        row("ten times layers", fmt::format("{} layers, a frame", layerCount),
            ratioOfTenTimes(turns, [&](int times) { return layerFrames(layerCount * times, frames); })),
        row("ten times layers, built", fmt::format("{} layers built from their records", layerCount),
            ratioOfTenTimes(turns, [&](int times) { return layerBuilding(layerCount * times, builds).building; })),
        row("ten times layers, let go", fmt::format("{} layers let go", layerCount),
            ratioOfTenTimes(turns, [&](int times) { return layerBuilding(layerCount * times, builds).lettingGo; })),
        row("ten times messages", fmt::format("{} messages in one read, cut into lines", messageCount),
            ratioOfTenTimes(turns, [&](int times) { return messagesInOneRead(messageCount * times, repeats); })),
        row("ten times a line", fmt::format("a line of {} bytes", lineBytes),
            ratioOfTenTimes(turns, [&](int times) { return bytesInOneLine(lineBytes * times, repeats); })),
    };
}

} // namespace korvane::bench
