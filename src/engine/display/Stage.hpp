#pragma once

#include "engine/display/Container.hpp"

namespace korvane::core {
class ReleasePool;
}

namespace korvane::engine {

/// The root of a display list. Its logical size is stretched over the whole screen.
class Stage final : public Container {
public:
    Stage(core::ReleasePool& releasePool, double width, double height);
    ~Stage() override;

    /// Raised once for each object that enters or leaves, parents before their children.
    core::Signal<DisplayObject&> objectAdded;
    core::Signal<DisplayObject&> objectRemoved;

    double stageWidth() const { return _area.width; }
    double stageHeight() const { return _area.height; }
    /// Throws unless both are positive and finite.
    void setStageSize(double width, double height);
    core::Signal<> resized;

    Color color() const { return _color; }
    void setColor(Color color) { change(_color, color); }

    /// How many objects are in this display list.
    std::size_t objectCount() const { return _objectCount; }

    /// Whether anything that shows has changed since `markDrawn`.
    bool changed() const { return _changed; }
    void markDrawn() { _changed = false; }

private:
    friend class DisplayObject;
    friend class Container;

    core::ReleasePool& _releasePool;
    Rect _area;
    Color _color = BLACK;
    std::size_t _objectCount = 0;
    bool _changed = true;
};

} // namespace korvane::engine
