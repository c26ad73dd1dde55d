#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "core/Logger.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "platform/window/DesktopWindow.hpp"
#include "support/EngineFixture.hpp"
#include "support/RealWindow.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace korvane::test {
namespace {

using namespace engine;
using platform::PixelSize;

/// The sample content's design, which the UI settings give the stage.
constexpr double STAGE_WIDTH = 1920;
constexpr double STAGE_HEIGHT = 1080;
constexpr int DIAMETER = 300;
/// Away from the middle, so that a touch mapped as if the picture filled the window would miss it.
constexpr Point DISC_CENTRE{480, 300};
constexpr Color BACKDROP = 0x2050A0;

constexpr std::array WINDOWS{PixelSize{1024, 768}, PixelSize{1280, 800}, PixelSize{1280, 720}, PixelSize{1920, 1080},
                             PixelSize{2560, 1080}};

/// Where the 16:9 picture should stand in a window: as large as it fits, centred.
struct Picture {
    double left;
    double top;
    double scale;

    explicit Picture(PixelSize window) {
        scale = std::min(window.width / STAGE_WIDTH, window.height / STAGE_HEIGHT);
        left = (window.width - STAGE_WIDTH * scale) / 2;
        top = (window.height - STAGE_HEIGHT * scale) / 2;
    }

    Point at(Point stage) const { return {left + stage.x * scale, top + stage.y * scale}; }
};

TexturePtr disc() {
    auto image = platform::Image::blank(DIAMETER, DIAMETER);
    const double radius = DIAMETER / 2.0;
    for (int y = 0; y < DIAMETER; ++y) {
        for (int x = 0; x < DIAMETER; ++x) {
            if (std::hypot(x + 0.5 - radius, y + 0.5 - radius) <= radius) {
                const auto pixel = image.pixels.begin() + (std::ptrdiff_t{y} * DIAMETER + x) * 4;
                std::fill(pixel, pixel + 4, 0xFF);
            }
        }
    }
    return Texture::fromImage(std::move(image));
}

/// An invisible speck of the backdrop that, once, changes the window's size while its frame is being drawn, as a
/// resize during a spin does.
class ResizesAsItIsDrawn : public Quad {
public:
    explicit ResizesAsItIsDrawn(PixelSize to) : Quad(1, 1, BACKDROP), _to(to) {}

    void draw(Painter& painter) override {
        if (const auto size = std::exchange(_to, std::nullopt)) {
            const std::string resize = fmt::format("xdotool search --sync --name '^Shapes$' windowsize --sync {} {}",
                                                   size->width, size->height);
            if (std::system(resize.c_str()) != 0)
                throw std::runtime_error("Failed: " + resize);
        }
        Quad::draw(painter);
    }

private:
    std::optional<PixelSize> _to;
};

/// The stage of the lobby's design, drawn by the engine into a real window on an X server wide enough for every
/// window below.
class ScreenShape : public testing::Test {
protected:
    /// A window at the top left, once it has started as the client would and shows its first frame.
    void open(PixelSize size) {
        button.reset();
        engine.reset();
        window.reset();
        window.emplace(platform::WindowSettings{.title = "Shapes", .size = size});
        int resizes = 0;
        core::Scope starting;
        window->resized.add(starting, [&resizes] { ++resizes; });
        pump([&] { return resizes >= 2; });
        engine.emplace(clocks.contextFor(*window));
        engine->stage().setStageSize(STAGE_WIDTH, STAGE_HEIGHT);
        engine->stage().setColor(BACKDROP);
        engine->start();
        button = engine->stage().add<Button>(*engine, disc());
        button->setPosition(DISC_CENTRE.x - DIAMETER / 2.0, DISC_CENTRE.y - DIAMETER / 2.0);
        button->triggered().add(scope, [this](Event&) { ++taps; });
        run("xdotool search --sync --name '^Shapes$' windowmove --sync 0 0");
    }

    /// Until the engine draws again, the window is black: what it showed before would stand at the wrong place.
    void resize(PixelSize size) {
        run(fmt::format("xdotool search --sync --name '^Shapes$' windowsize --sync {} {}", size.width, size.height));
        const platform::Image shown = captureDisplay(0, 0, size.width, size.height);
        int lit = 0;
        for (int y = 0; y < size.height; y += 8) {
            for (int x = 0; x < size.width; x += 8)
                lit += sameColor(shown.argbAt(x, y), BLACK) ? 0 : 1;
        }
        EXPECT_EQ(lit, 0) << fmt::format("before the first frame at {}x{}", size.width, size.height);
    }

    static void run(const std::string& command) {
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("Failed: " + command);
    }

    /// Takes input and draws, as the frame loop does.
    void turn() {
        window->waitForEvent(0.05);
        while (window->dispatchNextEvent()) {
        }
        if (engine && engine->needsRender())
            engine->render();
    }

    void pump(const std::function<bool()>& condition) {
        constexpr int PATIENCE = 300;
        for (int turns = 0; !condition(); ++turns) {
            if (turns == PATIENCE)
                throw std::runtime_error("The window did not come round");
            turn();
        }
    }

    /// What the window shows unlike the stage as it should be at this size.
    static std::vector<std::string> flaws(const platform::Image& shown, PixelSize size) {
        const Picture picture(size);
        std::vector<std::string> found;
        const auto expect = [&](Point point, Color color, std::string_view what) {
            const Color seen = shown.argbAt(static_cast<int>(point.x), static_cast<int>(point.y)) & 0xFFFFFF;
            if (!sameColor(seen, color))
                found.push_back(fmt::format("{} at {:.0f}, {:.0f} is {:06X}", what, point.x, point.y, seen));
        };
        for (const Point corner : {Point{4, 4}, Point{STAGE_WIDTH - 4, 4}, Point{4, STAGE_HEIGHT - 4},
                                   Point{STAGE_WIDTH - 4, STAGE_HEIGHT - 4}}) {
            expect(picture.at(corner), BACKDROP, "the picture's corner");
        }
        if (picture.left >= 2) {
            expect({picture.left - 2, size.height / 2.0}, BLACK, "the left bar");
            expect({size.width - picture.left + 1, size.height / 2.0}, BLACK, "the right bar");
        }
        if (picture.top >= 2) {
            expect({size.width / 2.0, picture.top - 2}, BLACK, "the top bar");
            expect({size.width / 2.0, size.height - picture.top + 1}, BLACK, "the bottom bar");
        }

        // The disc is as wide as it is high, where it belongs.
        const Point centre = picture.at(DISC_CENTRE);
        const auto white = [&](Point point) {
            return sameColor(shown.argbAt(static_cast<int>(point.x), static_cast<int>(point.y)), WHITE, 64);
        };
        const auto extent = [&](Point step) {
            int length = white(centre) ? -1 : 0;
            for (Point point = centre; white(point); point = point + step)
                ++length;
            for (Point point = centre; white(point); point = point - step)
                ++length;
            return length;
        };
        const double diameter = DIAMETER * picture.scale;
        for (const auto& [step, across] : {std::pair{Point{1, 0}, "wide"}, std::pair{Point{0, 1}, "high"}}) {
            if (const int length = extent(step); std::abs(length - diameter) > 2)
                found.push_back(fmt::format("the disc is {} pixels {}, not {:.0f}", length, across, diameter));
        }
        return found;
    }

    /// Checks what the window shows, once it shows what the engine drew last. Nothing changes on the stage, so a
    /// wrong picture would stay.
    void expectPictureFor(PixelSize size) {
        constexpr int PATIENCE = 20;
        platform::Image shown;
        std::vector<std::string> found;
        for (int look = 0; look < PATIENCE; ++look) {
            turn();
            shown = captureDisplay(0, 0, size.width, size.height);
            if ((found = flaws(shown, size)).empty())
                break;
        }
        const std::string name = fmt::format("{}x{}", size.width, size.height);
        if (const char* folder = std::getenv("BRANNOCK_PICTURES"))
            std::ofstream(std::filesystem::path(folder) / ("shape-" + name + ".png"), std::ios::binary)
                << platform::encodePng(shown);
        EXPECT_THAT(found, testing::IsEmpty()) << name;
    }

    /// Clicks the disc where the window shows it, and sees that it counts.
    void expectTapOnTheDiscFor(PixelSize size) {
        const Point centre = Picture(size).at(DISC_CENTRE + Point{0, DIAMETER / 3.0});
        const int before = taps;
        run(fmt::format("xdotool mousemove {:.0f} {:.0f} click 1", centre.x, centre.y));
        pump([&] { return taps > before; });
        EXPECT_EQ(taps, before + 1);
    }

    VirtualDisplay display{std::nullopt, 2560, 1080};
    EngineClocks clocks;
    core::Scope scope;
    std::optional<platform::DesktopWindow> window;
    std::optional<Engine> engine;
    std::shared_ptr<Button> button;
    int taps = 0;
};

TEST_F(ScreenShape, EveryWindowShowsTheWholeStageUndistortedAndCentredBetweenBlackBars) {
    for (const PixelSize size : WINDOWS) {
        open(size);
        expectPictureFor(size);
        expectTapOnTheDiscFor(size);
    }
}

// The frame under way is drawn for the old size: shown, it would stand at the top left, cut off, until the next.
TEST_F(ScreenShape, AResizeWhileAFrameIsDrawnShowsBlackUntilTheFrameOfTheNewSize) {
    const std::pair<PixelSize, PixelSize> resizes[] = {{{1280, 720}, {1024, 768}}, {{1024, 768}, {1920, 1080}}};
    for (const auto& [from, to] : resizes) {
        const std::string name = fmt::format("{}x{} to {}x{}", from.width, from.height, to.width, to.height);
        open(from);
        expectPictureFor(from);
        engine->stage().add<ResizesAsItIsDrawn>(to);
        engine->render();
        const platform::Image shown = captureDisplay(0, 0, to.width, to.height);
        if (const char* folder = std::getenv("BRANNOCK_PICTURES"))
            std::ofstream(std::filesystem::path(folder) / ("shape-during-" + name + ".png"), std::ios::binary)
                << platform::encodePng(shown);
        int lit = 0;
        for (int y = 0; y < to.height; y += 4) {
            for (int x = 0; x < to.width; x += 4)
                lit += sameColor(shown.argbAt(x, y), BLACK) ? 0 : 1;
        }
        EXPECT_EQ(lit, 0) << name;
        expectPictureFor(to);
    }
}

TEST_F(ScreenShape, AResizedWindowShowsTheStageAsOneOpenedAtItsSize) {
    open({1280, 720});
    for (const PixelSize size : WINDOWS) {
        resize(size);
        expectPictureFor(size);
        expectTapOnTheDiscFor(size);
    }
}

} // namespace
} // namespace korvane::test
