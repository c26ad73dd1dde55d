#pragma once

#include "core/Mediator.hpp"
#include "core/Scope.hpp"
#include "core/Signal.hpp"
#include "core/Tween.hpp"
#include "engine/display/Event.hpp"
#include "engine/display/Geometry.hpp"
#include "engine/render/Blending.hpp"

#include <memory>
#include <optional>
#include <string>

namespace korvane::engine {

class Container;
class DisplayObject;
class Filter;
class Painter;
class Stage;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

enum class MaskMode {
    /// The object shows only where its mask is.
    Inside,
    /// The object shows everywhere but where its mask is.
    Inverted,
};

/// A node of the display list. Always made with `std::make_shared`; a container owns its children.
class DisplayObject : public core::View, public std::enable_shared_from_this<DisplayObject> {
public:
    /// What a tween can move.
    enum class Attribute { X, Y, Alpha, Scale, ScaleX, ScaleY, Rotation, RotationY, Width, Height };

    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    ~DisplayObject() override;

    std::string name;
    /// When false, neither the object nor its descendants take touches.
    bool touchable = true;

    double x() const { return _x; }
    double y() const { return _y; }
    Point position() const { return {_x, _y}; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    /// Clockwise, in radians.
    double rotation() const { return _rotation; }
    /// The turn about the vertical line through the pivot, in radians. It is drawn in perspective, and plays no part
    /// in bounds and touches.
    double rotationY() const { return _rotationY; }
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }

    void setX(double x) { place(_x, x); }
    void setY(double y) { place(_y, y); }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPivotX(double x) { place(_pivotX, x); }
    void setPivotY(double y) { place(_pivotY, y); }
    void setPivot(double x, double y);
    /// Puts the pivot at the centre of the object's own bounds.
    void centerPivot();
    void setScaleX(double scale) { place(_scaleX, scale); }
    void setScaleY(double scale) { place(_scaleY, scale); }
    void setScale(double scale);
    void setRotation(double angle) { place(_rotation, angle); }
    void setRotationY(double angle) { change(_rotationY, angle); }
    /// Held between 0 and 1.
    void setAlpha(double alpha);
    virtual void setVisible(bool visible);

    /// The size of the bounds in the parent's coordinates, so scale and rotation count.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Rescales to the size; an object without extent keeps its scale. Objects with a box resize that instead.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// What the object covers in its own coordinates.
    virtual Rect localBounds() const = 0;
    /// The bounds in the parent's coordinates.
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect stageBounds() const { return stageTransform().apply(localBounds()); }

    /// From the object's coordinates to its parent's.
    const Matrix& transform() const;
    /// From the object's coordinates to those of the stage, or of the topmost ancestor while there is no stage.
    Matrix stageTransform() const;
    Point localToGlobal(Point point) const { return stageTransform().apply(point); }
    Point globalToLocal(Point point) const;

    /// The topmost object that takes a touch at a point of this object's coordinates, or null.
    DisplayObject* hitTest(Point point);

    const DisplayObjectPtr& mask() const { return _mask; }
    /// The mask is live and is itself never drawn. One without a parent lies in this object's coordinates; one in the
    /// display list lies where it stands there. Null removes it.
    void setMask(DisplayObjectPtr mask, MaskMode mode = MaskMode::Inside);
    MaskMode maskMode() const { return _maskMode; }
    /// From the mask's coordinates to this object's.
    Matrix maskTransform() const;
    bool isMask() const { return _masked != nullptr; }

    const std::shared_ptr<Filter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<Filter> filter) { change(_filter, filter); }

    /// None takes the parent's mode.
    const std::optional<BlendMode>& blendMode() const { return _blendMode; }
    void setBlendMode(std::optional<BlendMode> mode) { change(_blendMode, mode); }

    Container* parent() const { return _parent; }
    /// Null while the object is not in a stage's display list.
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    /// Whether the object is on a stage, and it and all its ancestors are visible.
    bool shown() const;
    /// Does nothing without a parent. The object lives at least to the end of the frame if it was on a stage.
    void removeFromParent();

    /// Takes the object out of its parent, ends its scope, takes it off its clock if it is `Animatable`, and drops its
    /// listeners, mask and filter. A container disposes its children. Overrides end by calling this.
    virtual void dispose();

    /// Ends with `dispose` or with the object: the owner for the object's own listeners, calls and tweens.
    core::Scope& scope() { return _scope; }
    /// An attribute as tweens take it. It does not keep the object alive, and is harmless once that is gone.
    core::Property property(Attribute attribute);

    /// A button here or among the descendants was pressed. Bubbles.
    core::Signal<Event&>& triggered();
    /// Raises `triggered` with this object as its target.
    void trigger(std::any data = {});
    /// A touch on the object or a descendant. Bubbles.
    core::Signal<TouchEvent&>& touched();
    /// Raises `touched` with this object as its target.
    void touch(TouchPhase phase, Point stagePosition);
    /// Every finger that came down on the object or a descendant, whatever listeners stop. Gestures listen here.
    core::Signal<const Finger&>& fingerTouched();
    /// Raised after the object's mediators were made; parents come before their children.
    core::Signal<>& addedToStage();
    /// Raised after the object's mediators were destroyed.
    core::Signal<>& removedFromStage();

    /// Emits the object's own picture. Only the painter calls this.
    virtual void draw(Painter& painter) = 0;

protected:
    /// Asks for a new frame, if the object shows. Call it whenever `draw` would give another picture.
    void invalidate();

    /// Assigns, and asks for a new frame only when the value differs. Tells whether it did.
    template <typename T>
    bool change(T& field, const T& value) {
        if (field == value) {
            return false;
        }
        field = value;
        invalidate();
        return true;
    }

    /// These run before the listeners of the signal of the same name.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}
    virtual void onTouch(TouchEvent&) {}

    /// `hitTest` for an object that is visible, touchable and not masked at the point; by default, its bounds.
    virtual DisplayObject* hitTestContent(Point point);

private:
    friend class Container;
    friend class Stage;
    struct Signals;

    virtual void announceChildren() {}
    virtual void forgetStage() { _announcedOn = nullptr; }

    void place(double& field, double value);
    /// Raises the notices that are due since the object, or an ancestor, changed its parent.
    void announce();
    void tellStageState();
    /// As `invalidate`, whether or not this object itself shows.
    void invalidateAround();
    bool maskLetsThrough(Point point) const;
    Signals& signals();
    template <typename Deliver>
    void bubble(const Event& event, Deliver deliver);

    double _x = 0;
    double _y = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _rotationY = 0;
    double _alpha = 1;
    bool _visible = true;
    mutable bool _transformStale = false;
    mutable Matrix _transform;
    std::optional<BlendMode> _blendMode;
    MaskMode _maskMode = MaskMode::Inside;
    DisplayObjectPtr _mask;
    DisplayObject* _masked = nullptr;
    std::shared_ptr<Filter> _filter;
    Container* _parent = nullptr;
    /// This object, if it is a stage.
    Stage* _asStage = nullptr;
    /// The stage that has announced this object and not yet its leaving.
    Stage* _announcedOn = nullptr;
    /// What the object itself and its listeners were last told.
    bool _toldOnStage = false;
    std::unique_ptr<Signals> _signals;
    core::Scope _scope;
};

} // namespace korvane::engine
