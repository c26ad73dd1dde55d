/*
 * Shows display objects and controls in a real window on a virtual X display and compares captures
 * of that display with the engine's own screenshot. The fixture's constructor builds the scene: it
 * loads the assets, gives each exhibit the next cell of a grid and lets 30 frames pass. The order
 * of `captions` ties scene and checks together, as a caption's index is also that of its cell. The
 * test compares pixels at full and at half size, then drives the button with xdotool. It needs
 * ffmpeg and xdotool on the machine.
 */
#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "core/Logger.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/TextureCache.hpp"
#include "engine/bitmap/Noise.hpp"
#include "engine/controls/Button.hpp"
#include "engine/controls/toolkit/Button.hpp"
#include "engine/controls/toolkit/Label.hpp"
#include "engine/controls/toolkit/LayoutGroup.hpp"
#include "engine/controls/toolkit/List.hpp"
#include "engine/controls/toolkit/PageIndicator.hpp"
#include "engine/controls/toolkit/SpinnerList.hpp"
#include "engine/controls/toolkit/TextInput.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/Polyline.hpp"
#include "engine/display/PopUps.hpp"
#include "engine/display/Stage.hpp"
#include "engine/filter/Filters.hpp"
#include "engine/particle/ParticleEmitter.hpp"
#include "engine/text/TextField.hpp"
#include "engine/texture/RenderTexture.hpp"
#include "engine/texture/VideoTexture.hpp"
#include "lobby/view/Theme.hpp"
#include "platform/Inbox.hpp"
#include "platform/Workers.hpp"
#include "platform/storage/DiskFiles.hpp"
#include "platform/window/DesktopWindow.hpp"
#include "support/EngineFixture.hpp"
#include "support/RealWindow.hpp"
#include "support/TestStore.hpp"

#include <gmock/gmock.h>

namespace korvane::test {
namespace {

using namespace engine;

constexpr int WIDTH = 1200;
constexpr int HEIGHT = 720;
constexpr int CELL_WIDTH = 200;
constexpr int CELL_HEIGHT = 180;
// Makes 6 columns, and the height gives 4 rows: room for 24 exhibits, of which the scene takes 23.
// A 25th would start at y = 720, below the window.
constexpr int COLUMNS = WIDTH / CELL_WIDTH;
/// Within a cell, below its caption.
constexpr Rect EXHIBIT{15, 30, 170, 140};
// Also the measure of an empty cell: an exhibit that leaves nearly all of its area in this colour
// counts as not shown.
constexpr Color BACKDROP = 0x24304A;
constexpr Color GOLD = 0xFFC83C;

/// Every kind of display object and control, each in a cell of a window on an X server.
class EngineInAWindow : public testing::Test {
protected:
    EngineInAWindow() {
        // The clip has the size of an exhibit, and its file name without the ending is the name by
        // which addTextures() opens it.
        run("ffmpeg -v error -nostdin -f lavfi -i testsrc=size=170x140:duration=1 " +
            (_folder.path() / "clip.mp4").string());
        _assets.enqueue(_folder.path() / "clip.mp4");
        _assets.enqueue(_files.installRoot() / "assets/lobby/assets/1");
        _assets.loadQueue(scope, {.onError = [](const std::string& error) { ADD_FAILURE() << error; }});
        // The next line takes the atlas for the theme, so the queue must have been worked off by
        // then.
        _workers.finishAll();
        engine.setTheme(std::make_shared<lobby::VaroSlotsTheme>(engine, _assets.atlas("lobbyAtlas"), 1));
        engine.stage().setColor(BACKDROP);
        engine.start();

        addShapes();
        addTextures();
        addEffects();
        addTexts();
        addButtons();
        addLists();
        // 30 steps of 1/60 s make half a second of the engine's time. Store, inbox and workers get
        // their turn after each step, so what one hands on is taken up in this frame or a later
        // one.
        for (int frame = 0; frame < 30; ++frame) {
            engine.advance(1.0 / 60);
            // The list's faces come over the web.
            _store.exchange();
            _inbox.deliver();
            _workers.finishAll();
        }
    }

    void run(const std::string& command) {
        // Waits for the command to end. Any status but 0 throws, also that of a program that is
        // not installed; from the constructor this fails the test before its body runs.
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("Failed: " + command);
    }

    // With --sync the search waits until the window is there. The anchors demand the whole title,
    // which `window` sets below, and the steps that follow in the same command act on the window
    // found.
    void act(std::string_view steps) { run(fmt::format("xdotool search --sync --name '^Gallery$' {}", steps)); }

    /// Takes input and draws, as the frame loop does.
    void runUntil(const std::function<bool()>& condition) {
        constexpr int PATIENCE = 600;
        for (int turn = 0; !condition(); ++turn) {
            // After 600 turns this fails the test but leaves only this function, so the lines
            // after the call still run.
            ASSERT_LT(turn, PATIENCE);
            window.waitForEvent(0.1);
            while (window.dispatchNextEvent()) {
            }
            // Draws without calling advance(), so the engine's time stands still and the screen
            // stays comparable with a screenshot taken earlier.
            if (engine.needsRender())
                engine.render();
        }
    }

    static void keep(const platform::Image& picture, const std::string& name) {
        // Without the variable nothing is written. The folder must exist, as a stream creates the
        // file only.
        if (const char* folder = std::getenv("BRANNOCK_PICTURES"))
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
                << platform::encodePng(picture);
    }

private:
    TexturePtr texture(std::string_view name) const { return _assets.texture(name); }

    Point nextCell(const std::string& caption) {
        // Taken before the caption is added. With 7 captions so far the cell is column 1 of row 1:
        // its corner is (200, 180), and the exhibit starts at (215, 210).
        const auto index = static_cast<int>(captions.size());
        const int row = index / COLUMNS;
        const Point corner{1.0 * (index % COLUMNS) * CELL_WIDTH, 1.0 * row * CELL_HEIGHT};
        captions.push_back(caption);
        engine.stage()
            .add<TextField>(engine, CELL_WIDTH, EXHIBIT.y, caption, TextFormat{.size = 15, .color = WHITE})
            ->setPosition(corner);
        return corner + Point{EXHIBIT.x, EXHIBIT.y};
    }

    template <class T, class... Arguments>
    std::shared_ptr<T> exhibit(const std::string& caption, Arguments&&... arguments) {
        // The sprite takes the cell's position, so the object inside counts from the exhibit's
        // corner and fitted() can centre it at (85, 70) in any cell.
        const auto cell = engine.stage().add<Sprite>();
        cell->setPosition(nextCell(caption));
        return cell->add<T>(std::forward<Arguments>(arguments)...);
    }

    /// Scaled to the cell's height, and with its pivot at its centre.
    template <class T>
    static std::shared_ptr<T> fitted(std::shared_ptr<T> object) {
        // The smaller ratio lets the whole object fit: an unscaled one of 340 by 140 gets min(0.5,
        // 1) = 0.5. Its width and height must not be 0.
        object->setScale(std::min(EXHIBIT.width / object->width(), EXHIBIT.height / object->height()));
        object->centerPivot();
        object->setPosition(EXHIBIT.width / 2, EXHIBIT.height / 2);
        return object;
    }

    std::shared_ptr<Image> trophy(const std::string& caption) {
        return fitted(exhibit<Image>(caption, texture("crest-trophy")));
    }

    void addShapes() {
        const auto quad = fitted(exhibit<Quad>("quad, rotated", 1, 1, GOLD));
        // For this quad of 1 by 1, fitted() chose 140. Turned by 0.5 rad, that would span about
        // 190 and leave the cell; 90 spans about 122.
        quad->setScale(90);
        quad->setRotation(0.5);
        exhibit<Polyline>("polyline", std::vector<Point>{{10, 120}, {50, 20}, {110, 120}, {160, 20}},
                          LineStyle{12, GOLD, 0.7});
        trophy("image, tinted")->setColor(0x80FF80);
        trophy("turned")->setRotationY(0.9);
        _clocks.frameClock.add(*fitted(exhibit<MovieClip>("movie clip", _assets.textures("crest-"))));
        const auto masked = trophy("inverted mask");
        // Half as wide and half as high as the picture. As the mask is inverted, it hides the
        // quarter that it covers and leaves the rest.
        const auto hole = std::make_shared<Quad>(masked->localBounds().width / 2, masked->localBounds().height / 2);
        masked->setMask(hole, MaskMode::Inverted);
    }

    void addTextures() {
        const auto canvas = std::make_shared<RenderTexture>(170, 140);
        // The canvas is as large as an exhibit, so fitted() centres the picture on it as it would
        // in a cell.
        canvas->draw(*fitted(std::make_shared<Image>(texture("crest-gift"))));
        exhibit<Image>("render texture", canvas);

        const auto noise = Texture::empty(170, 140);
        noise->upload(fractalNoise(170, 140, {.periodX = 60, .periodY = 60, .octaves = 5}, 1).bytes());
        exhibit<Image>("uploaded noise", noise);

        _assets.openVideo(scope, "clip", [this](const auto& video) {
            exhibit<Image>("video", video);
            video->resume();
        });
        // The video takes its cell in the callback. Finishing the workers here lets that happen
        // before addEffects() takes the cells after it.
        _workers.finishAll();
    }

    void addEffects() {
        const auto shine = std::make_shared<ShineFilter>();
        shine->setPosition(-1);
        shine->setIntensity(1);
        trophy("shine")->setFilter(shine);
        const auto split = std::make_shared<ChromaticAberrationFilter>();
        split->setIntensity(12);
        const auto chain = std::make_shared<FilterChain>();
        chain->append(split);
        chain->append(std::make_shared<GlowFilter>(Glow{.blur = 2}));
        trophy("colour split and glow")->setFilter(chain);

        // Used for both the start and the finish, so the particles shrink from 30 to 10 but do not
        // fade.
        constexpr std::array<Varying, 4> OPAQUE{{{1}, {1}, {1}, {1}}};
        const ParticleConfig burst{.maxParticles = 40,
                                   .blendMode = BlendMode::NORMAL,
                                   .lifespan = {0.5},
                                   .angle = {0, 3.14},
                                   .startSize = {30},
                                   .finishSize = {10},
                                   .startColor = OPAQUE,
                                   .finishColor = OPAQUE,
                                   .speed = {110}};
        const auto emitter =
            exhibit<GPUParticleEmitter>("particles", engine, burst, std::vector{texture("crest-coins")});
        emitter->emitterPosition = {EXHIBIT.width / 2, EXHIBIT.height / 2};
        emitter->start(std::nullopt);
    }

    void addTexts() {
        exhibit<TextField>("system font", engine, EXHIBIT.width, EXHIBIT.height, "Größe, čaša i đak in a border",
                           TextFormat{.size = 22.5, .color = GOLD, .bold = true})
            ->setBorder(true);
        exhibit<TextField>("bitmap font, shrunk", engine, EXHIBIT.width, EXHIBIT.height, "1.234.567,89",
                           TextFormat{"fontLobbyGold", 80, WHITE})
            ->setAutoScale(true);

        // The native field lies on an overlay and not in a cell's sprite, so it is placed in stage
        // coordinates, straight from the corner.
        const Point corner = nextCell("native password");
        const auto native = engine.nativeOverlay().add<NativeTextField>(engine);
        native->setFormat({.size = 24, .color = WHITE});
        native->setStageArea({corner.x, corner.y, EXHIBIT.width, EXHIBIT.height});
        native->setPassword(true);
        native->setText("secret");

        const auto input = exhibit<toolkit::TextInput>("toolkit input", engine);
        input->customize([](toolkit::TextInputStyle& style) {
            style.skin.textures.normal = Texture::solid(1, 1, WHITE);
            style.text.size = 20;
            style.padding = {8, 4};
        });
        input->setSize(EXHIBIT.width, 40);
        input->editor().setPrompt("Your name");
        exhibit<toolkit::Label>("label", engine, "A label")->customize([](toolkit::LabelStyle& style) {
            style.text.normal = {.size = 24, .color = WHITE};
        });
    }

    void addButtons() {
        button = fitted(exhibit<Button>("button", engine, texture("button-up-skin0000"), "Play"));
        button->setTextFormat({"fontLobby", 60, BLACK});
        fitted(exhibit<Button>("disabled", engine, texture("info")))->setEnabled(false);

        const auto group = exhibit<toolkit::LayoutGroup>("layout group", engine);
        // Heights of 44, 44 and 40 with two gaps of 4 make 136, which fits the exhibit's 140.
        group->setLayout({.columns = 1, .verticalGap = 4});
        group->add<toolkit::Button>(engine, "Button")->setSize(EXHIBIT.width, 44);
        const auto toggle = group->add<toolkit::ToggleButton>(engine, "Toggle");
        toggle->setSize(EXHIBIT.width, 44);
        toggle->setSelected(true);
        const auto pages = group->add<toolkit::PageIndicator>(engine);
        pages->setPageCount(3);
        pages->setSize(EXHIBIT.width, 40);
    }

    void addLists() {
        const auto list = exhibit<toolkit::List>("list", engine);
        list->setSize(EXHIBIT.width, EXHIBIT.height);
        // The lobby's rows are made for a wide board.
        list->customizeItems([](toolkit::ItemStyle& row) {
            for (toolkit::ByState<TextFormat>* text : {&row.label, &row.accessoryLabel})
                text->normal.size = 28;
        });
        list->setIconCache(std::make_shared<TextureCache>(_assets));
        // In the store before the items that name it. The rows show it only after the
        // constructor's frames have fetched it.
        _store.put("/faces/quillora.jpg", _files.read(_files.installRoot() / "assets/lobby/assets/1/quillora.jpg"));
        const std::string face = "https://store/faces/quillora.jpg";
        list->setItems({{"Ana", "12", face}, {"Ivo", "7", face}, {"Mia", "3", face}, {"Tin", "1", face}});
        const auto spinner = exhibit<toolkit::SpinnerList>("spinner", engine);
        spinner->setSize(EXHIBIT.width, EXHIBIT.height);
        spinner->setItems({{texture("crest-bell")}, {texture("crest-key")}, {texture("crest-gear")}});

        const auto popUp = std::make_shared<Quad>(EXHIBIT.width, EXHIBIT.height, GOLD);
        // A pop-up is no child of a cell either, so it takes the corner in stage coordinates.
        popUp->setPosition(nextCell("pop-up"));
        engine.popUps().addPopUp(popUp);
    }

    // The order of the members matters, and is why private and protected ones alternate. They are
    // built from top to bottom and destroyed in reverse: the display must be there before the
    // window, the window before the engine, and everything that _assets is given before _assets.
    VirtualDisplay _display;
    TemporaryFolder _folder;
    EngineClocks _clocks;
    platform::Inbox _inbox{_clocks.logger};
    platform::Workers _workers{_inbox, 0};
    TestStore _store{_inbox};
    platform::DiskFiles _files{builtPrograms() / "../share/brannock", _folder.path()};

protected:
    platform::DesktopWindow window{{.title = "Gallery", .size = {WIDTH, HEIGHT}, .aspect = {WIDTH, HEIGHT}}};
    Engine engine{_clocks.contextFor(window)};
    core::Scope scope;
    std::vector<std::string> captions;
    // Set by addButtons(), for the test to point at and click.
    std::shared_ptr<Button> button;

private:
    AssetManager _assets{engine, _files, _store, _workers};
};

/// The share of an area's pixels in which the picture is clearly not what `expected` gives.
double shareUnlike(const platform::Image& picture, const Rect& area, const std::function<Color(int, int)>& expected) {
    // Every third pixel of every third row is looked at: 400 by 240 points for the whole window.
    // The area must not be empty, as the result is divided by the number of points.
    constexpr int STEP = 3;
    int all = 0;
    int unlike = 0;
    for (auto y = static_cast<int>(area.y); y < area.bottom(); y += STEP) {
        for (auto x = static_cast<int>(area.x); x < area.right(); x += STEP, ++all)
            unlike += sameColor(picture.argbAt(x, y), expected(x, y), 24) ? 0 : 1;
    }
    return 1.0 * unlike / all;
}

Rect exhibitArea(int index) {
    // The same sum as in nextCell(), and the two must change together, or the checks would look
    // beside the exhibits.
    const int row = index / COLUMNS;
    return {index % COLUMNS * CELL_WIDTH + EXHIBIT.x, row * CELL_HEIGHT + EXHIBIT.y, EXHIBIT.width, EXHIBIT.height};
}

TEST_F(EngineInAWindow, EveryKindOfObjectShowsAndFollowsAResize) {
    const platform::Image drawn = engine.screenshot();
    const auto asDrawn = [&](int x, int y) { return drawn.argbAt(x, y); };
    platform::Image shown;
    // At 0, 0 the window's coordinates are also those of the display, so neither the captures nor
    // the pointer need an offset.
    act("windowmove --sync 0 0");
    runUntil([&] {
        shown = captureDisplay(0, 0, WIDTH, HEIGHT);
        return shareUnlike(shown, {0, 0, WIDTH, HEIGHT}, asDrawn) < 0.01;
    });
    keep(shown, "gallery");
    for (int cell = 0; const std::string& caption : captions) {
        // An exhibit gives 57 by 47 = 2679 points. At least 14 of them must differ from the bare
        // backdrop, and at most 133 from the screenshot. The index goes up in the second check,
        // after both have used it.
        EXPECT_GT(shareUnlike(shown, exhibitArea(cell), [](int, int) { return BACKDROP; }), 0.005) << caption;
        EXPECT_LT(shareUnlike(shown, exhibitArea(cell++), asDrawn), 0.05) << caption;
    }

    // Half the size, between two black bars.
    constexpr int BAR = 100;
    // Makes 600 by 560. The fixed aspect of 5 to 3 leaves a picture of 600 by 360, with 100 rows
    // of black above and below.
    act(fmt::format("windowsize --sync {} {}", WIDTH / 2, HEIGHT / 2 + 2 * BAR));
    const auto halved = [&](int x, int y) {
        // Looks up the point of the full picture: (300, 280) in the small window is (600, 360),
        // the middle of both.
        return y < BAR || y >= BAR + HEIGHT / 2 ? BLACK : asDrawn(2 * x, 2 * (y - BAR));
    };
    runUntil([&] {
        shown = captureDisplay(0, 0, WIDTH / 2, HEIGHT / 2 + 2 * BAR);
        // The limit is wider than before, because shrinking blends neighbouring pixels while
        // `halved` takes a single one.
        return shareUnlike(shown, {0, 0, WIDTH / 2.0, HEIGHT / 2.0 + 2 * BAR}, halved) < 0.08;
    });
    keep(shown, "gallery-resized");

    int taps = 0;
    button->triggered().add(scope, [&] { ++taps; });
    const Point middle = button->stageBounds().center();
    // From the stage to the display: half the distance, plus the upper bar for y.
    run(fmt::format("xdotool mousemove {:.0f} {:.0f}", middle.x / 2, BAR + middle.y / 2));
    // The click waits until the button has seen the pointer, so that it does not overtake the
    // move.
    runUntil([&] { return button->state() == ButtonState::Over; });
    run("xdotool click 1");
    runUntil([&] { return taps == 1; });

    engine.showStats();
    // A single pixel in the picture's upper left corner, just below the bar, which changes once
    // the statistics are drawn over it.
    runUntil([&] { return !sameColor(captureDisplay(1, BAR + 1, 1, 1).argbAt(0, 0), BACKDROP); });
}

} // namespace
} // namespace korvane::test
