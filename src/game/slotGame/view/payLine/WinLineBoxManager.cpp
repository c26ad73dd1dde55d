/*
 * Lends out win boxes from an idle list and cuts the current pay line away beneath them. A showing
 * names its line with requestMask, takes boxes with getBox and then calls processMask, which tints
 * the boxes and places one mask rectangle per box. The line is held weakly, so one that is gone or
 * off its layer is not masked.
 */
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"

#include "core/Number.hpp"
#include "game/slotGame/view/payLine/PayLines.hpp"

#include <utility>

namespace korvane::game {

namespace {

constexpr int PREPARED_BOXES = 5;
constexpr engine::Color MASK_COLOR = 0xFF0000;

} // namespace

void PayLineMaskContainer::positionQuad(engine::Point position, std::size_t index) {
    if (index >= _quads.size())
        return;
    _quads[index]->setPosition(position);
    addChild(_quads[index]);
}

void PayLineMaskContainer::destroy() {
    reset();
    _quads.clear();
}

void WinLineBoxManager::setTexture(engine::TexturePtr texture) {
    _texture = std::move(texture);
    for (int i = 0; i < PREPARED_BOXES; ++i) {
        const Box& box = _idle.emplace_back(makeBox());
        // Rectangles match boxes in size and are paired with them by index in processMask.
        _mask->addQuad(std::make_shared<engine::Quad>(box->width(), box->height(), MASK_COLOR));
    }
}

WinLineBoxManager::Box WinLineBoxManager::makeBox() const {
    auto box = std::make_shared<engine::Image>(_texture);
    box->name = "winBox";
    box->touchable = false; // a touch on it must reach the screen below, which collects the win
    return box;
}

WinLineBoxManager::Box WinLineBoxManager::getBox() {
    if (_idle.empty())
        _idle.push_back(makeBox());
    _onScreen.push_back(std::move(_idle.back()));
    _idle.pop_back();
    return _onScreen.back();
}

void WinLineBoxManager::returnBox(const Box& box) {
    if (box) {
        box->setPosition(0, 0);
        box->setColor(engine::WHITE);
        _idle.push_back(box);
    }
    // One return forgets all boxes on screen, so the caller must hold the others itself to return
    // them.
    _onScreen.clear();
    _requested.reset();
}

void WinLineBoxManager::processMask() {
    const auto line = _requested.lock();
    engine::Container* const layer = line ? line->parent() : nullptr;
    if (!layer || _onScreen.empty())
        return;

    const engine::Color color = line->id < payLines.size() ? core::parseColor(payLines[line->id].color) : engine::WHITE;
    for (std::size_t i = 0; i < _onScreen.size(); ++i) {
        _onScreen[i]->setColor(color);
        // The box's origin goes through global into layer coordinates, less the line's own
        // position: a box at (300, 200) with its line at (0, 10) puts the rectangle at (300, 190).
        _mask->positionQuad(layer->globalToLocal(_onScreen[i]->localToGlobal({})) - line->position(), i);
    }
    layer->addChild(_mask);
    layer->setMask(_mask, engine::MaskMode::Inverted);
}

void WinLineBoxManager::removeMask() {
    _mask->reset();
    if (engine::Container* layer = _mask->parent()) {
        layer->setMask(nullptr);
        layer->removeChild(*_mask);
    }
}

void WinLineBoxManager::destroy() {
    // The layer still holds the mask, so it is detached before the fresh manager replaces this
    // one.
    removeMask();
    *this = {};
}

} // namespace korvane::game
