#pragma once

#include "core/Signal.hpp"
#include "engine/display/Event.hpp"
#include "platform/Input.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace korvane::engine {

class Stage;

/// Routes the fingers on the screen: the first one to the display list, and all of them to gestures.
class Touches {
public:
    /// The overlay is as large as the screen, and is asked first.
    Touches(Stage& stage, Stage& nativeOverlay);

    /// Raised with its target when the display list's touch begins, before the target hears it: for moving the focus.
    core::Signal<DisplayObject&> began;

    /// What a touch at a point of the screen would hit: the stage itself when there is nothing else.
    DisplayObject& objectAt(Point screenPoint) const;
    Point screenToStage(Point screenPoint) const;
    Point stageToScreen(Point stagePoint) const;

    void handle(const platform::TouchInput& input);
    /// The mouse moved with no button held.
    void hover(Point screenPoint);

    /// Ends the display list's touch with `TouchPhase::Cancelled`, so that it taps nothing. Gestures go on.
    void cancelTouch();
    /// While disabled, only the native overlay takes touches. Disabling cancels those under way.
    void setStageEnabled(bool enabled);

private:
    /// A finger that is down, with the object it came down on and that object's ancestors.
    struct Contact {
        Finger finger;
        std::vector<std::weak_ptr<DisplayObject>> chain;
    };

    /// The touch that the display list has taken.
    struct Primary {
        long long id = 0;
        std::weak_ptr<DisplayObject> target;
        Point position;
    };

    void begin(long long id, Point screenPoint);
    void proceed(long long id, TouchPhase phase, Point screenPoint);
    void deliver(DisplayObject& target, TouchPhase phase, Point screenPoint) const;
    void setHovered(DisplayObject* object, Point screenPoint);
    bool accepts(const DisplayObject& target) const;

    Stage& _stage;
    Stage& _nativeOverlay;
    std::vector<Contact> _contacts;
    std::optional<Primary> _primary;
    std::weak_ptr<DisplayObject> _hovered;
    bool _stageEnabled = false;
};

} // namespace korvane::engine
