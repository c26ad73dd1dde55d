#pragma once

#include "core/Tween.hpp"
#include "ui/model/vo/Effects.hpp"
#include "ui/view/effect/AnimatableItem.hpp"

namespace korvane::engine {
class Engine;
}

namespace korvane::ui {

/// Holds a sprite on the pop-up layer, where no reel clips it, and knows where it belongs.
class Lift {
public:
    /// The sprite stays where it is on screen. Lifting it again changes nothing.
    void raise(engine::Engine& engine, const engine::DisplayObjectPtr& sprite);
    /// Puts it back as its parent's topmost or bottommost child. Does nothing unless it is lifted.
    void putBack(const engine::DisplayObjectPtr& sprite, bool onTop);

private:
    struct Home {
        std::weak_ptr<engine::Container> parent;
        engine::Point position;
    };

    std::optional<Home> _home;
};

/// The scale and rotation tween that a record describes, on a clock whose easings its `ease` names.
core::TweenSpec tweenOf(const TweenReelComponentVO& record, engine::DisplayObject& sprite, const core::Clock& clock);

/// Scales and turns the item, lifted above the screen while it runs.
class TweenAnimationReelComponent final : public IAnimableItemComponent {
public:
    TweenAnimationReelComponent(IAnimatableItem& item, engine::Engine& engine, TweenReelComponentVO record);

    void animate(bool on) override;
    void destroy() override { finish(); }

private:
    void finish();

    engine::Engine& _engine;
    TweenReelComponentVO _record;
    core::Tween _tween;
    Lift _lift;
    bool _started = false;
};

} // namespace korvane::ui
