/*
 * Builds the pay lines from the pack's shapes once, then shows and hides them as children of this
 * layer. Showing a line also names it to the box manager, which later hangs its mask on the same
 * layer, so hiding lines has to take that mask away too. initialize must run before a line is
 * displayed, as it fills the map and sets the box manager.
 */
#include "game/slotGame/view/payLine/PayLines.hpp"

#include "core/Number.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "ui/view/PackFault.hpp"

#include <fmt/format.h>

namespace korvane::game {

PayLine::PayLine(std::size_t index, const PayLineUIVO& shape, double textureScale)
    : Polyline({},
               {.width = shape.thickness * textureScale, .color = core::parseColor(shape.color), .alpha = shape.alpha}),
      id(index) {
    for (const PointVO& point : shape.lineTo)
        lineTo(engine::Point{point.x, point.y} * textureScale);
}

void PayLines::initialize(double textureScale, const std::vector<PayLineUIVO>& shapes, std::size_t serverLines,
                          WinLineBoxManager& boxes) {
    // A win on a line that the pack does not draw would be shown with no line.
    for (std::size_t line = 0; line < serverLines; ++line) {
        if (line >= shapes.size() || shapes[line].lineTo.empty())
            throw ui::PackFault(fmt::format("The pack draws no pay line {} of the game's {}", line + 1, serverLines));
    }
    _boxes = &boxes;
    for (int index = 0; index < std::ssize(shapes); ++index) {
        // Shapes beyond the server's lines may be empty; they get no entry, and a lookup of their
        // index finds nothing.
        if (!shapes[index].lineTo.empty())
            _lines[index] = std::make_shared<PayLine>(index, shapes[index], textureScale);
    }
}

void PayLines::displayPayLine(const PayLineVO& line) {
    const auto found = _lines.find(line.line);
    if (found == _lines.end())
        return;
    // The line needs its parent before the mask is processed, because the box manager finds the
    // layer through it.
    addChild(found->second);
    if (_boxes->active)
        _boxes->requestMask(found->second);
}

void PayLines::terminatePayLine(const TerminatePayLineVO& lines) {
    if (!lines.payLines)
        return removePayLines();
    for (const int index : *lines.payLines) {
        if (const auto found = _lines.find(index); found != _lines.end())
            removeChild(*found->second);
    }
    // The mask is also a child of this layer. It is removed first, while mask() still returns it.
    removeChild(mask());
    setMask(nullptr);
}

void PayLines::removePayLines() {
    removeChildren();
    setMask(nullptr);
}

} // namespace korvane::game
