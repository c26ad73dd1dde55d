#pragma once

#include "engine/display/DisplayObject.hpp"

#include <string_view>
#include <vector>

namespace korvane::engine {

/// A display object made of others, drawn from the first child to the last.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// When true, a touch on any descendant has this container as its target.
    bool touchGroup = false;

    /// Adds on top. A child of another container moves here; a child of this one only moves to the top.
    void addChild(DisplayObjectPtr child);
    /// An index beyond the last child adds on top. Throws for null, and for this container or one of its ancestors.
    void addChildAt(DisplayObjectPtr child, std::size_t index);

    /// Makes an object and adds it on top.
    template <typename T, typename... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Removes without disposing. Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChild(const DisplayObjectPtr& child);
    void removeChildren();
    /// Lets go of all children without any notice, for when the whole client ends.
    void abandonChildren();

    /// Bottom to top. Copy the list before adding, removing or disposing children in a loop.
    const std::vector<DisplayObjectPtr>& children() const { return _children; }
    std::size_t numChildren() const { return _children.size(); }
    /// Throws when there is no such child.
    const DisplayObjectPtr& childAt(std::size_t index) const { return _children.at(index); }
    std::optional<std::size_t> childIndex(const DisplayObject& child) const;

    /// The lowest direct child of the name; null when there is none.
    DisplayObjectPtr childByName(std::string_view childName) const;
    /// Also null when that child is not a `T`.
    template <typename T>
    std::shared_ptr<T> childByName(std::string_view childName) const {
        return std::dynamic_pointer_cast<T>(childByName(childName));
    }

    /// The union of the children's bounds, hidden ones included; empty without children.
    Rect localBounds() const override;
    void dispose() override;
    void draw(Painter& painter) override;

protected:
    /// A new child is in place and, if the container is on a stage, has its mediators. Not called for reordering.
    virtual void onChildAdded(const DisplayObjectPtr&) {}
    virtual void onChildRemoved(const DisplayObjectPtr&) {}

    DisplayObject* hitTestContent(Point point) override;
    void forgetStage() override;

private:
    void announceChildren() override;
    void reorder(DisplayObject& child, std::size_t index);

    std::vector<DisplayObjectPtr> _children;
    /// Counts the changes to the list.
    unsigned _edits = 0;
};

} // namespace korvane::engine
