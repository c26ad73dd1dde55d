/*
 * Covers the overlay's whole stage with a plain quad and writes the address over it, inside a
 * margin.
 */
#include "engine/controls/WebView.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/text/TextField.hpp"

namespace korvane::engine {
namespace {

constexpr Color COVER_COLOR = 0xF4F4F4;
constexpr Color ADDRESS_COLOR = 0x30343C;
// Both are shares of the screen's height.
constexpr double FONT_SIZE = 0.045;
constexpr double MARGIN = 0.1;

} // namespace

WebView::WebView(Engine& engine, std::string url) : _url(std::move(url)) {
    const Rect screen{0, 0, engine.nativeOverlay().stageWidth(), engine.nativeOverlay().stageHeight()};
    // The negative amount shrinks the box: a screen 1000 high leaves 100 on each side.
    const Rect box = screen.inflated(-MARGIN * screen.height);
    add<Quad>(screen.width, screen.height, COVER_COLOR);
    // The text is read from the member, because the parameter has already been moved from.
    const auto address = add<TextField>(engine, box.width, box.height, _url,
                                        TextFormat{.size = FONT_SIZE * screen.height, .color = ADDRESS_COLOR});
    address->setPosition(box.x, box.y);
}

} // namespace korvane::engine
