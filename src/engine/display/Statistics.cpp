/*
 * Shows a small panel of frame rate and rendering cost. Frames are counted one by one between
 * updates, and `advance` adds up the time until it is due to turn the count into a rate, rewrite
 * the text and start over. The other figures are read from the engine at that moment.
 */
#include "engine/display/Statistics.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/FrameCost.hpp"
#include "engine/text/TextField.hpp"

#include <fmt/core.h>

namespace korvane::engine {
namespace {

constexpr double WIDTH = 150;
constexpr double HEIGHT = 72;
constexpr double PADDING = 6;
constexpr double FONT_SIZE = 12;
constexpr double PANEL_ALPHA = 0.75;
constexpr double SECONDS_BETWEEN_UPDATES = 0.5;
constexpr double BYTES_A_MEGABYTE = 1024 * 1024;

} // namespace

Statistics::Statistics(Engine& engine) : _engine(engine) {
    touchable = false;
    add<Quad>(WIDTH, HEIGHT, BLACK)->setAlpha(PANEL_ALPHA);
    _figures = add<TextField>(engine, WIDTH - 2 * PADDING, HEIGHT, "",
                              TextFormat{.size = FONT_SIZE, .color = WHITE, .hAlign = HAlign::Left});
    _figures->setAutoScale(true);
    _figures->setX(PADDING);
    showFigures(0);
}

void Statistics::advance(double seconds) {
    if (parent()) {
        // Adding the panel again is what brings it back above siblings that were added later.
        parent()->addChild(shared_from_this());
    }
    _seconds += seconds;
    if (_seconds >= SECONDS_BETWEEN_UPDATES) {
        // Divides by the time that really passed: 45 frames in 0.75 seconds give 60. The threshold
        // keeps the divisor above 0.
        showFigures(_frames / _seconds);
        _frames = 0;
        _seconds = 0;
    }
}

void Statistics::showFigures(double frameRate) {
    const FrameCost& cost = _engine.frameCost();
    _figures->setText(fmt::format("{:.0f} frames/s\n{} draw calls\n{} objects\n{} textures, {:.1f} MB", frameRate,
                                  cost.drawCalls, _engine.stage().objectCount(), cost.textures,
                                  static_cast<double>(cost.textureBytes) / BYTES_A_MEGABYTE));
}

} // namespace korvane::engine
