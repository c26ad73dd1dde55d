/*
 * Holds the place, look, mask and listeners of one node in the display tree. `place` stores a
 * value and marks the matrix stale, `transform` rebuilds it when asked, and `stageTransform`
 * multiplies up through the parents. Changes that need drawing climb through `invalidate` until
 * they reach the stage or a node that does not show. Entering and leaving a stage goes through
 * `announce`, which compares the stage last announced with the present one. Events start at their
 * target and bubble towards the root.
 */
#include "engine/display/DisplayObject.hpp"

#include "engine/display/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane::engine {
namespace {

struct Accessors {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

Accessors accessorsOf(DisplayObject::Attribute attribute) {
    using enum DisplayObject::Attribute;
    switch (attribute) {
    case X:
        return {&DisplayObject::x, &DisplayObject::setX};
    case Y:
        return {&DisplayObject::y, &DisplayObject::setY};
    case Alpha:
        return {&DisplayObject::alpha, &DisplayObject::setAlpha};
    // Reads the horizontal scale alone but writes both, so a tween of it evens out two scales that
    // differ.
    case Scale:
        return {&DisplayObject::scaleX, &DisplayObject::setScale};
    case ScaleX:
        return {&DisplayObject::scaleX, &DisplayObject::setScaleX};
    case ScaleY:
        return {&DisplayObject::scaleY, &DisplayObject::setScaleY};
    case Rotation:
        return {&DisplayObject::rotation, &DisplayObject::setRotation};
    case RotationY:
        return {&DisplayObject::rotationY, &DisplayObject::setRotationY};
    case Width:
        return {&DisplayObject::width, &DisplayObject::setWidth};
    case Height:
        break;
    }
    return {&DisplayObject::height, &DisplayObject::setHeight};
}

/// The scale at which an extent of `unscaled` measures `wanted`. A mirrored object stays mirrored.
double scaleFor(double wanted, double unscaled, double current) {
    // An extent of 50 that should measure 100 gives 2, or -2 if the current scale is negative.
    // Empty bounds keep the current scale, as no factor could stretch them.
    return unscaled > 0 ? (current < 0 ? -wanted : wanted) / unscaled : current;
}

} // namespace

/// Made on first use: most objects have no listener.
struct DisplayObject::Signals {
    core::Signal<Event&> triggered;
    core::Signal<TouchEvent&> touched;
    core::Signal<const Finger&> fingerTouched;
    core::Signal<> addedToStage;
    core::Signal<> removedFromStage;
    /// What properties refer to. Unlike `weak_from_this`, it is there during construction.
    std::shared_ptr<DisplayObject*> handle;
};

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Others may still hold the mask, and its `_masked` is a plain pointer that would dangle.
    if (_mask) {
        _mask->_masked = nullptr;
    }
}

void DisplayObject::place(double& field, double value) {
    // NaN and infinity are dropped here, so they never reach the matrix through this path.
    if (std::isfinite(value) && change(field, value)) {
        _transformStale = true;
    }
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    setPivot(center.x, center.y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setAlpha(double alpha) {
    if (std::isnan(alpha)) {
        return;
    }
    const double clamped = std::clamp(alpha, 0.0, 1.0);
    // At alpha 0 `invalidate` stops at this object unless it is a mask, yet the spot it vanishes
    // from must be drawn anew. Hence the direct call to `invalidateAround`; `setVisible` does the
    // same for hiding.
    if (change(_alpha, clamped) && clamped == 0) {
        invalidateAround();
    }
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible) {
        invalidateAround();
    }
}

void DisplayObject::setWidth(double width) {
    // Measures the rotated box with the horizontal scale taken as 1, so of the old `_scaleX` just
    // the sign counts, or the whole value when the box is empty.
    const Matrix unscaled = Matrix::rotation(_rotation) * Matrix::scaling(1, _scaleY);
    setScaleX(scaleFor(width, unscaled.apply(localBounds()).width, _scaleX));
}

void DisplayObject::setHeight(double height) {
    const Matrix unscaled = Matrix::rotation(_rotation) * Matrix::scaling(_scaleX, 1);
    setScaleY(scaleFor(height, unscaled.apply(localBounds()).height, _scaleY));
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    // Comes second and so measures with the horizontal scale just set, which matters for a rotated
    // object.
    setHeight(height);
}

const Matrix& DisplayObject::transform() const {
    if (std::exchange(_transformStale, false)) {
        _transform = Matrix::scaling(_scaleX, _scaleY);
        if (_rotation != 0) {
            _transform = Matrix::rotation(_rotation) * _transform;
        }
        // The pivot is scaled and rotated first, so that it lands exactly on the position: with x
        // 100, pivot 10 and scale 2, `tx` is 100 - 20 = 80, and local 10 shows at 80 + 20 = 100.
        const Point pivot = _transform.apply(Point{_pivotX, _pivotY});
        _transform.tx = _x - pivot.x;
        _transform.ty = _y - pivot.y;
    }
    return _transform;
}

Matrix DisplayObject::stageTransform() const {
    return _parent ? _parent->stageTransform() * transform() : transform();
}

Point DisplayObject::globalToLocal(Point point) const {
    const auto inverse = stageTransform().inverted();
    // A scale of 0 has no inverse; the answer is then the origin.
    return inverse ? inverse->apply(point) : Point{};
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return _visible && touchable && !isMask() && maskLetsThrough(point) ? hitTestContent(point) : nullptr;
}

DisplayObject* DisplayObject::hitTestContent(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

bool DisplayObject::maskLetsThrough(Point point) const {
    if (!_mask) {
        return true;
    }
    const auto toMask = maskTransform().inverted();
    // Asks `hitTestContent` because `hitTest` turns every mask away. A mask matrix without an
    // inverse covers nothing, so it blocks all points in `Inside` mode and none in the other case.
    const bool covered = toMask && _mask->hitTestContent(toMask->apply(point));
    return covered == (_maskMode == MaskMode::Inside);
}

void DisplayObject::setMask(DisplayObjectPtr mask, MaskMode mode) {
    if (mask == _mask) {
        change(_maskMode, mode);
        return;
    }
    if (_mask) {
        _mask->_masked = nullptr;
        // Comes after `_masked` is cleared, so the notice goes to the old mask's own parent, not
        // to this object.
        _mask->invalidate();
    }
    if (mask) {
        // A mask serves one object at a time and is taken from its former one. The `mask` argument
        // holds a reference of its own meanwhile.
        if (mask->_masked) {
            mask->_masked->setMask(nullptr);
        }
        // Comes before `_masked` is set, while the notice still goes to the mask's own parent.
        // Afterwards it would go to this object.
        mask->invalidate();
        mask->_masked = this;
    }
    _mask = std::move(mask);
    _maskMode = mode;
    invalidate();
}

Matrix DisplayObject::maskTransform() const {
    if (!_mask) {
        return {};
    }
    // The matrix leads from the mask's coordinates to this object's. A mask without a parent, or
    // one that is a child here, is already placed in them; any other goes by way of the stage.
    if (!_mask->_parent || _mask->_parent == this) {
        return _mask->transform();
    }
    return stageTransform().inverted().value_or(Matrix{}) * _mask->stageTransform();
}

Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    return root->_asStage;
}

bool DisplayObject::shown() const {
    return _visible && (_parent ? _parent->shown() : _asStage != nullptr);
}

void DisplayObject::invalidate() {
    // A mask passes its changes on even when hidden or at alpha 0. Each ancestor runs this same
    // test, so a change inside a hidden container ends there.
    if (_masked || (_visible && _alpha > 0)) {
        invalidateAround();
    }
}

void DisplayObject::invalidateAround() {
    if (_asStage) {
        _asStage->_changed = true;
    } else if (_masked) {
        _masked->invalidate();
    } else if (_parent) {
        _parent->invalidate();
    }
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        _parent->removeChild(*this);
    }
}

void DisplayObject::dispose() {
    // Leaving the parent may drop the last reference to this object while the method still runs.
    const auto keepAlive = weak_from_this().lock();
    // Goes before the signals are emptied, so listeners still hear the object leave the stage.
    removeFromParent();
    _scope.clear();
    if (auto* animatable = dynamic_cast<core::Animatable*>(this)) {
        animatable->leaveClock();
    }
    setMask(nullptr);
    setFilter(nullptr);
    if (_signals) {
        _signals->triggered.removeAll();
        _signals->touched.removeAll();
        _signals->fingerTouched.removeAll();
        _signals->addedToStage.removeAll();
        _signals->removedFromStage.removeAll();
    }
}

// Any handler may move this object again, which announces the newer state at once. So each step first checks that the
// state it tells of still holds.
void DisplayObject::announce() {
    if (_announcedOn && _announcedOn != stage()) {
        // Cleared before any handler runs, so a nested `announce` sees that the old stage has been
        // left. A move from one stage straight to another passes through both blocks.
        Stage& left = *std::exchange(_announcedOn, nullptr);
        --left._objectCount;
        left.objectRemoved.dispatch(*this);
        tellStageState();
    }
    if (Stage* entered = stage(); entered && !_announcedOn) {
        _announcedOn = entered;
        ++entered->_objectCount;
        entered->objectAdded.dispatch(*this);
        tellStageState();
    }
    announceChildren();
}

void DisplayObject::tellStageState() {
    const bool entered = _announcedOn != nullptr;
    // Remembers what was last told, so nested calls do not tell the same state twice.
    if (std::exchange(_toldOnStage, entered) == entered) {
        return;
    }
    entered ? onAddedToStage() : onRemovedFromStage();
    // `onAddedToStage` or its counterpart may have moved the object; the nested call has then told
    // the newer state, and this one is dropped.
    if (_signals && _toldOnStage == entered) {
        (entered ? _signals->addedToStage : _signals->removedFromStage).dispatch();
    }
}

core::Property DisplayObject::property(Attribute attribute) {
    auto& owned = signals().handle;
    if (!owned) {
        owned = std::make_shared<DisplayObject*>(this);
    }
    // A property does not keep its object alive: once the object is gone, reading gives 0 and
    // writing does nothing.
    const std::weak_ptr<DisplayObject*> handle = owned;
    const Accessors accessors = accessorsOf(attribute);
    return {.get =
                [handle, get = accessors.get] {
                    const auto object = handle.lock();
                    return object ? ((*object)->*get)() : 0.0;
                },
            .set =
                [handle, set = accessors.set](double value) {
                    if (const auto object = handle.lock()) {
                        ((*object)->*set)(value);
                    }
                }};
}

DisplayObject::Signals& DisplayObject::signals() {
    // Asking for a signal creates the whole set, which is why code that merely dispatches tests
    // `_signals` first.
    if (!_signals) {
        _signals = std::make_unique<Signals>();
    }
    return *_signals;
}

core::Signal<Event&>& DisplayObject::triggered() {
    return signals().triggered;
}

core::Signal<TouchEvent&>& DisplayObject::touched() {
    return signals().touched;
}

core::Signal<const Finger&>& DisplayObject::fingerTouched() {
    return signals().fingerTouched;
}

core::Signal<>& DisplayObject::addedToStage() {
    return signals().addedToStage;
}

core::Signal<>& DisplayObject::removedFromStage() {
    return signals().removedFromStage;
}

// The way up is fixed beforehand and kept alive, since a listener may take any object on it out of the list.
template <typename Deliver>
void DisplayObject::bubble(const Event& event, Deliver deliver) {
    std::vector<std::pair<DisplayObject*, DisplayObjectPtr>> way;
    for (DisplayObject* object = this; object; object = object->_parent) {
        // Delivery uses the plain pointer. The shared one beside it just prolongs the object's
        // life, and is null for an object that no shared pointer owns.
        way.emplace_back(object, object->weak_from_this().lock());
    }
    // `event` refers to the very object the listeners change, so a stop takes effect before the
    // next object on the way.
    for (auto step = way.begin(); step != way.end() && !event.stopped; ++step) {
        deliver(*step->first);
    }
}

void DisplayObject::trigger(std::any data) {
    Event event{.target = *this, .data = std::move(data)};
    bubble(event, [&event](DisplayObject& object) {
        if (object._signals) {
            object._signals->triggered.dispatchUntil(event.stoppedImmediately, event);
        }
    });
}

void DisplayObject::touch(TouchPhase phase, Point stagePosition) {
    TouchEvent event{{.target = *this}, phase, stagePosition};
    bubble(event, [&event](DisplayObject& object) {
        // The object's own handling runs before its listeners, and also when it has none.
        object.onTouch(event);
        if (object._signals) {
            object._signals->touched.dispatchUntil(event.stoppedImmediately, event);
        }
    });
}

} // namespace korvane::engine
