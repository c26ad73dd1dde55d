#include "engine/display/Container.hpp"

#include "core/Frame.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace korvane::engine {

Container::~Container() {
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

void Container::abandonChildren() {
    const auto abandoned = std::exchange(_children, {});
    for (const auto& child : abandoned) {
        child->_parent = nullptr;
        child->forgetStage();
    }
}

void Container::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), _children.size());
}

void Container::addChildAt(DisplayObjectPtr child, std::size_t index) {
    if (!child) {
        throw std::invalid_argument("Cannot add a null child to \"" + name + "\"");
    }
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == child.get()) {
            throw std::invalid_argument("Cannot add \"" + child->name + "\" to itself or to one of its descendants");
        }
    }
    const auto keepAlive = weak_from_this().lock();
    // A handler that hears the child leave may give it yet another parent.
    while (child->_parent && child->_parent != this) {
        child->removeFromParent();
    }
    if (child->_parent == this) {
        reorder(*child, index);
        return;
    }
    _children.insert(_children.begin() + std::min(index, _children.size()), child);
    ++_edits;
    child->_parent = this;
    child->invalidate();
    if (onStage()) {
        child->announce();
    }
    if (child->_parent == this) {
        onChildAdded(child);
    }
}

void Container::reorder(DisplayObject& child, std::size_t index) {
    const auto from = _children.begin() + *childIndex(child);
    const auto to = _children.begin() + std::min(index, _children.size() - 1);
    if (from == to) {
        return;
    }
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    ++_edits;
    child.invalidate();
}

void Container::removeChild(DisplayObject& child) {
    const auto index = childIndex(child);
    if (!index) {
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    child.invalidate();
    const DisplayObjectPtr removed = std::move(_children[*index]);
    _children.erase(_children.begin() + *index);
    ++_edits;
    removed->_parent = nullptr;
    if (Stage* left = removed->_announcedOn ? removed->_announcedOn : stage()) {
        left->_releasePool.hold(removed);
        removed->announce();
    }
    onChildRemoved(removed);
}

void Container::removeChild(const DisplayObjectPtr& child) {
    if (child) {
        removeChild(*child);
    }
}

void Container::removeChildren() {
    const auto keepAlive = weak_from_this().lock();
    for (const auto& child : std::vector(_children)) {
        removeChild(*child);
    }
}

std::optional<std::size_t> Container::childIndex(const DisplayObject& child) const {
    if (child._parent != this) {
        return std::nullopt;
    }
    // From the top, where a child that leaves most often is.
    const auto found = std::ranges::find(_children.rbegin(), _children.rend(), &child, &DisplayObjectPtr::get);
    return static_cast<std::size_t>(_children.rend() - found) - 1;
}

DisplayObjectPtr Container::childByName(std::string_view childName) const {
    const auto found = std::ranges::find(_children, childName, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

Rect Container::localBounds() const {
    std::optional<Rect> all;
    for (const auto& child : _children) {
        all = all ? all->united(child->bounds()) : child->bounds();
    }
    return all.value_or(Rect{});
}

void Container::dispose() {
    const auto keepAlive = weak_from_this().lock();
    removeFromParent();
    // The children go from the first, and the list is turned round, so that each leaves it at its end and none moves
    // the rest.
    const auto children = _children;
    std::ranges::reverse(_children);
    for (const auto& child : children) {
        if (child->_parent == this) {
            child->dispose();
        }
    }
    DisplayObject::dispose();
}

void Container::draw(Painter& painter) {
    // By index: a child may lay itself out as it is drawn.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        painter.paint(*_children[i]);
    }
}

DisplayObject* Container::hitTestContent(Point point) {
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const auto toChild = (*child)->transform().inverted();
        if (DisplayObject* hit = toChild ? (*child)->hitTest(toChild->apply(point)) : nullptr) {
            return touchGroup ? this : hit;
        }
    }
    return nullptr;
}

// Handlers may add, remove and reorder children meanwhile. Announcing is idempotent, so the walk simply starts over
// when the list has shifted under it; a copy of the list would cost an allocation for every container moved.
void Container::announceChildren() {
    for (std::size_t i = 0; i < _children.size();) {
        const DisplayObjectPtr child = _children[i];
        const auto edits = _edits;
        child->announce();
        i = edits == _edits ? i + 1 : 0;
    }
}

void Container::forgetStage() {
    DisplayObject::forgetStage();
    for (const auto& child : _children) {
        child->forgetStage();
    }
}

} // namespace korvane::engine
