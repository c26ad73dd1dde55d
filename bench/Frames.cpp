/*
 * Times the engine's drawing against a plain renderer given the same content, once with a slot
 * game's turning reels and once with a swarm of bouncing sprites. Each benchmark runs warm-up
 * frames with negative numbers, then counted ones, and sums both sides' costs in a Sides. The two
 * sides share one thread, so the engine's turn ends by releasing its EGL context before the peer
 * draws. The totals then become ratios of ours to theirs, where lower is better for the engine.
 */
#include "Benchmarks.hpp"
#include "PlainRenderer.hpp"
#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/FrameCost.hpp"
#include "engine/render/Recorder.hpp"
#include "engine/texture/Texture.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "platform/window/OffscreenWindow.hpp"
#include "support/Harness.hpp"
#include "support/OffscreenEngine.hpp"
#include "support/VirtualDisplay.hpp"

#include <EGL/egl.h>
#include <fmt/format.h>

#include <cmath>

namespace korvane::bench {
namespace {

constexpr platform::PixelSize SCREEN{1280, 720};
constexpr engine::Color BACKGROUND = 0x203040;

/// The quads that the engine would draw now, recorded as its renderer records them.
void record(engine::DrawList& list, engine::Engine& engine) {
    list.reset(SCREEN.width, SCREEN.height);
    // The overlay comes second, so its quads follow the stage's. Stage units become screen pixels:
    // a stage 640 units wide would be scaled by 1280 / 640 = 2 across.
    for (engine::Stage* stage : {&engine.stage(), &engine.nativeOverlay()}) {
        const auto base =
            engine::Matrix::scaling(SCREEN.width / stage->stageWidth(), SCREEN.height / stage->stageHeight());
        engine::Recorder(list, base).paint(*stage);
    }
}

/// The quads of the list, and the pixels of their bounds, blended and not.
std::string describeQuads(const engine::DrawList& list) {
    std::size_t quads = 0;
    double blended = 0;
    double opaque = 0;
    std::vector<const engine::Pass*> passes = list.layerPasses();
    passes.push_back(&list.mainPass());
    for (const engine::Pass* pass : passes) {
        quads += pass->primitives.size();
        for (const engine::Primitive& primitive : pass->primitives) {
            const engine::DrawState& state = pass->states[primitive.state];
            // A quad counts with its whole bounding rectangle, cut to its clip, so pixels under
            // overlapping quads count once for each of them, and a slanted quad counts more than
            // it covers.
            const double pixels = engine::PixelRect::around(primitive.bounds()).intersection(state.clip).area();
            (state.blend == engine::BlendMode::NONE ? opaque : blended) += pixels;
        }
    }
    return fmt::format("{} quads, {:.2f} Mpx blended, {:.2f} Mpx opaque", quads, blended * 1e-6, opaque * 1e-6);
}

/// The share of pixels whose colour differs by more than a little, so that the two sides are seen to draw one picture.
double differingShare(const platform::Image& ours, const platform::Image& theirs) {
    constexpr int TOLERANCE = 8;
    std::size_t differing = 0;
    // Only the first three of a pixel's four bytes are compared. The loop runs by the size of
    // ours, so theirs must be at least as large, and ours must not be empty or the share would be
    // 0 / 0.
    for (std::size_t pixel = 0; pixel + 3 < ours.pixels.size(); pixel += 4) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(ours.pixels[pixel + channel] - theirs.pixels[pixel + channel]) > TOLERANCE) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(ours.pixels.size() / 4);
}

struct Sides {
    Cost ours;
    Cost theirs;
};

/// Both sides take turns frame by frame, and each goes first every other frame, so that the machine's other work
/// weighs on both alike.
template <typename Ours, typename Theirs>
void takeTurns(Sides& sides, int frame, Ours&& ours, Theirs&& theirs) {
    // Warm-up frames are negative, and the remainder keeps the sign: -30 % 2 is 0, while -29 % 2
    // is -1 and takes the other branch, so the order alternates there too.
    if (frame % 2 == 0) {
        sides.ours += measure(ours);
        sides.theirs += measure(theirs);
    } else {
        sides.theirs += measure(theirs);
        sides.ours += measure(ours);
    }
}

// Takes a total and gives the mean: 0.6 s over 300 frames reads as 2.00 ms.
std::string perFrame(const Cost& cost, int frames) {
    return fmt::format("{:.2f} ms, CPU {:.2f} ms", cost.seconds / frames * 1e3, cost.cpuSeconds / frames * 1e3);
}

/// Sprites that fly about the screen and bounce off its edges.
class Swarm {
public:
    // Values in a braced list are evaluated left to right, so swarms with the same count, side and
    // seed start alike. Speeds are in pixels a second.
    Swarm(int count, int side, std::uint64_t seed) : _side(side) {
        core::Random random(seed);
        for (int index = 0; index < count; ++index) {
            _places.push_back({random.between(0.0, SCREEN.width - side), random.between(0.0, SCREEN.height - side),
                               random.between(-200.0, 200.0), random.between(-200.0, 200.0)});
        }
    }

    void move(double seconds) {
        for (Place& place : _places) {
            place.x += place.dx * seconds;
            place.y += place.dy * seconds;
            bounce(place.x, place.dx, SCREEN.width - _side);
            bounce(place.y, place.dy, SCREEN.height - _side);
        }
    }

    struct Place {
        double x = 0;
        double y = 0;
        double dx = 0;
        double dy = 0;
    };
    const std::vector<Place>& places() const { return _places; }

private:
    // A position of -2 with a speed of -120 becomes 0 with 120. Without the clamp, a shorter next
    // step could leave the sprite outside, where its speed would flip again and turn it away from
    // the screen.
    static void bounce(double& position, double& speed, double limit) {
        if (position < 0 || position > limit) {
            speed = -speed;
            position = std::clamp(position, 0.0, limit);
        }
    }

    int _side;
    std::vector<Place> _places;
};

} // namespace

platform::Image ball(int side, engine::Color color) {
    auto image = platform::Image::blank(side, side);
    const double radius = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's centre, hence the 0.5. With a side of 32, pixel (0, 15)
            // lies 15.51 from the middle, which gives an alpha of 16 - 15.51 = 0.49; pixel (0, 0)
            // lies 21.92 away and is clamped to 0.
            const double distance = std::hypot(x + 0.5 - radius, y + 0.5 - radius);
            const double alpha = std::clamp(radius - distance, 0.0, 1.0);
            const double shade = 0.6 + 0.4 * (1 - distance / radius);
            std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * side + x) * 4];
            for (int channel = 0; channel < 3; ++channel) {
                // The colour is multiplied by alpha, so no channel exceeds the alpha byte. For
                // pixel (0, 15) of a 32 pixel ball in 0xE04030, red is 224 * 0.612 * 0.492, about
                // 67, beside an alpha of 125.
                const double value = ((color >> (16 - 8 * channel)) & 0xFF) * std::max(shade, 0.0) * alpha;
                pixel[channel] = static_cast<std::uint8_t>(std::lround(value));
            }
            pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
    return image;
}

Rows spinningFrame(const Options& options) {
    const test::VirtualDisplay display(options.display);
    test::Harness harness;
    harness.screenSize = SCREEN;
    harness.enterGame("quillora");
    harness.server.holdReplies(); // the reels turn until the reply comes, which it does not
    harness.tap("buttonStart");
    harness.run(1);
    if (harness.gameState() != game::SlotGameState::GAME_STARTED)
        throw std::runtime_error("The reels of quillora did not start: the game is " + harness.gameState());

    engine::Engine& engine = harness.engine();
    PlainRenderer peer(SCREEN);
    engine::DrawList list;
    const int warmUp = options.quick ? 2 : 30;
    const int frames = options.quick ? 3 : 300;
    Sides sides;
    for (int frame = -warmUp; frame < frames; ++frame) {
        // The game moves on once a frame, outside both measurements, so both sides draw the same
        // state and its own logic is not timed.
        harness.step();
        Sides turn;
        takeTurns(
            turn, frame,
            [&] {
                engine.render();
                letGoOfEgl();
            },
            [&] {
                // A plain renderer has to walk the display list too.
                record(list, engine);
                peer.draw(list, engine.stage().color());
            });
        if (frame >= 0) {
            sides.ours += turn.ours;
            sides.theirs += turn.theirs;
        }
    }
    // These figures are read after the last render and are not sums over the run. The peer's list
    // was likewise last recorded in that frame, so the two descriptions match.
    const engine::FrameCost& cost = engine.frameCost();
    const double differing = differingShare(harness.window().capture(), peer.capture());
    letGoOfEgl();
    const std::string ours =
        fmt::format("{}; {} quads in {} calls, {:.2f} Mpx blended, {:.2f} Mpx opaque", perFrame(sides.ours, frames),
                    cost.quads, cost.drawCalls, cost.blendedPixels * 1e-6, cost.opaquePixels * 1e-6);
    const std::string theirs = fmt::format("{}; {}; {}; {:.2f} % of the pixels differ", perFrame(sides.theirs, frames),
                                           describeQuads(list), peer.describe(), differing * 100);
    return {
        {.name = "spinning frame, time",
         .work = ours,
         .beside = theirs,
         .ratio = sides.ours.seconds / sides.theirs.seconds,
         .bar = "<= 0.9"},
        {.name = "spinning frame, CPU",
         .work = ours,
         .beside = theirs,
         .ratio = sides.ours.cpuSeconds / sides.theirs.cpuSeconds,
         .bar = "<= 0.6"},
    };
}

// textureCount must be 1 to 4: COLORS.at throws beyond the four colours, and 0 would divide by
// zero where the sprites pick their textures.
Rows movingSprites(const Options& options, int textureCount) {
    constexpr int SIDE = 32;
    constexpr std::array<engine::Color, 4> COLORS{0xE04030, 0x40C060, 0x4070E0, 0xE0C040};
    const test::VirtualDisplay display(options.display);
    test::OffscreenEngine offscreen(SCREEN);
    engine::Engine& engine = offscreen.engine;
    engine.stage().setColor(BACKGROUND);
    PlainRenderer peer(SCREEN);

    std::vector<engine::TexturePtr> textures;
    std::vector<SDL_Texture*> peerTextures;
    for (int index = 0; index < textureCount; ++index) {
        const platform::Image image = ball(SIDE, COLORS.at(index));
        textures.push_back(engine::Texture::fromImage(image));
        peerTextures.push_back(peer.upload(image));
    }
    const int count = options.quick ? 100 : 10'000;
    // The same seed and the same steps keep the two swarms at the same places, though each side
    // moves its own and pays for that within its measured time.
    Swarm ourSwarm(count, SIDE, 7);
    Swarm theirSwarm(count, SIDE, 7);
    std::vector<std::shared_ptr<engine::Image>> sprites;
    std::vector<PlainRenderer::Sprite> peerSprites(count);
    for (int index = 0; index < count; ++index) {
        sprites.push_back(std::make_shared<engine::Image>(textures[index % textureCount]));
        engine.stage().addChild(sprites.back());
        peerSprites[index].texture = peerTextures[index % textureCount];
    }

    const int warmUp = options.quick ? 2 : 10;
    const int frames = options.quick ? 3 : 120;
    // Each frame moves the sprites by a sixtieth of a second however long it took to draw, so a
    // speed of 120 means 2 pixels a frame on a slow machine too.
    constexpr double FRAME = 1.0 / 60;
    Sides sides;
    for (int frame = -warmUp; frame < frames; ++frame) {
        Sides turn;
        takeTurns(
            turn, frame,
            [&] {
                ourSwarm.move(FRAME);
                for (std::size_t index = 0; index < sprites.size(); ++index)
                    sprites[index]->setPosition(ourSwarm.places()[index].x, ourSwarm.places()[index].y);
                engine.render();
                letGoOfEgl();
            },
            [&] {
                theirSwarm.move(FRAME);
                for (std::size_t index = 0; index < peerSprites.size(); ++index) {
                    peerSprites[index].x = static_cast<float>(theirSwarm.places()[index].x);
                    peerSprites[index].y = static_cast<float>(theirSwarm.places()[index].y);
                }
                peer.draw(peerSprites, SIDE, SIDE, BACKGROUND);
            });
        if (frame >= 0) {
            sides.ours += turn.ours;
            sides.theirs += turn.theirs;
        }
    }
    const engine::FrameCost& cost = engine.frameCost();
    const std::string name =
        fmt::format("{} sprites of {} texture{}", count, textureCount, textureCount > 1 ? "s" : "");
    return {{.name = name,
             .work = fmt::format("{}; {} calls", perFrame(sides.ours, frames), cost.drawCalls),
             .beside = perFrame(sides.theirs, frames),
             .ratio = sides.ours.seconds / sides.theirs.seconds,
             .bar = "<= 1"}};
}

// eglGetCurrentDisplay names a display only while a context is current, so this belongs after a
// render, on the thread that rendered. The context and its surfaces are unbound, not destroyed.
void letGoOfEgl() {
    eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

} // namespace korvane::bench
