/*
 * Scales and turns an item while it is lifted to the pop-up layer, then returns it to its old
 * parent. `Lift` remembers where the sprite came from, and `tweenOf` turns the record into tracks.
 * A stop, a destroy and the tween's own completion all end in `finish`, which may therefore run
 * more than once for a start.
 */
#include "ui/view/effect/TweenComponent.hpp"

#include "engine/Engine.hpp"
#include "engine/display/PopUps.hpp"

namespace korvane::ui {

void Lift::raise(engine::Engine& engine, const engine::DisplayObjectPtr& sprite) {
    engine::Container* parent = sprite->parent();
    if (_home || !parent)
        return;
    // The local position is saved before it is overwritten with the global one. With an unscaled
    // parent at (100, 50), a sprite at (10, 20) is moved to (110, 70), and (10, 20) is kept for
    // the return.
    _home = {std::static_pointer_cast<engine::Container>(parent->shared_from_this()), sprite->position()};
    sprite->setPosition(parent->localToGlobal(sprite->position()));
    engine.popUps().addPopUp(sprite);
}

void Lift::putBack(const engine::DisplayObjectPtr& sprite, bool onTop) {
    // Emptying `_home` first makes a repeated call harmless and lets the next `raise` work.
    const auto home = std::exchange(_home, std::nullopt);
    if (!home)
        return;
    sprite->removeFromParent();
    sprite->setPosition(home->position);
    // The parent is held weakly, so it may be gone by now; the sprite then stays without a parent.
    if (const auto parent = home->parent.lock())
        parent->addChildAt(sprite, onTop ? parent->numChildren() : 0);
}

core::TweenSpec tweenOf(const TweenReelComponentVO& record, engine::DisplayObject& sprite, const core::Clock& clock) {
    using Attribute = engine::DisplayObject::Attribute;
    core::TweenSpec spec{.duration = record.duration.value_or(1),
                         .easing = clock.easings.find(record.ease, core::easing::easeOutQuad),
                         .repeat = record.repeat,
                         .yoyo = record.yoyo};
    // A scale or rotation of zero means that the record does not ask for it, so it gets no track.
    if (record.scale != 0) {
        spec.tracks.push_back(sprite.property(Attribute::ScaleX).to(record.scale));
        spec.tracks.push_back(sprite.property(Attribute::ScaleY).to(record.scale));
    }
    if (record.rotation != 0)
        spec.tracks.push_back(sprite.property(Attribute::Rotation).to(record.rotation));
    return spec;
}

TweenAnimationReelComponent::TweenAnimationReelComponent(IAnimatableItem& item, engine::Engine& engine,
                                                         TweenReelComponentVO record)
    : IAnimableItemComponent(&item), _engine(engine), _record(std::move(record)), _tween(engine.tweenClock()) {}

void TweenAnimationReelComponent::animate(bool on) {
    if (!on) {
        finish();
        return;
    }
    // A start during a run rewinds the tween it has; only the first start, or one after `finish`,
    // builds a new one.
    if (std::exchange(_started, true)) {
        _tween.restart();
    } else {
        core::TweenSpec spec = tweenOf(_record, sprite(), _engine.tweenClock());
        spec.onComplete = [this] { finish(); };
        _tween.start(std::move(spec));
    }
    _lift.raise(_engine, reelItem->displayObject());
}

void TweenAnimationReelComponent::finish() {
    if (std::exchange(_started, false)) {
        // The rewind has to come before the kill, while the tween can still put back the scale and
        // rotation it started from.
        _tween.pauseAtStart();
        _tween.kill();
    }
    _lift.putBack(reelItem->displayObject(), reelItem->onTop());
}

} // namespace korvane::ui
