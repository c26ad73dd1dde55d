/*
 * Implements the three kinds of symbol item and how each starts and stops its win animation. A
 * `ReelItem` passes the call on to its effect components and keeps the extra ones in a list of
 * their own. The other two run the tween of their record while lifted, and the clip kind also
 * plays its frames. Between uses, `restoreLook` brings the sprite back to the pivot that
 * `fixPivot` stored, at full size and opacity.
 */
#include "game/slotGame/view/symbol/SymbolItems.hpp"

#include "engine/Engine.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/Sprite.hpp"
#include "game/model/vo/PayLine.hpp"
#include "ui/view/effect/PictureComponents.hpp"

#include <utility>

namespace korvane::game {

namespace {

void run(const std::vector<ui::ComponentPtr>& components, bool on, bool suppress, const PayLineVO* payLine) {
    const bool onALine = payLine && payLine->line >= 0;
    for (const ui::ComponentPtr& component : components) {
        // The filter applies to a stop as well, so only a stop with the default arguments reaches
        // components of both kinds.
        const bool skipped = (suppress && dynamic_cast<ui::MovieClipReelComponent*>(component.get())) ||
                             (onALine && dynamic_cast<ui::SpecialBoxAnimationReelComponent*>(component.get()));
        if (!skipped)
            component->animate(on);
    }
}

void destroyAll(std::vector<ui::ComponentPtr>& components) {
    for (const ui::ComponentPtr& component : std::exchange(components, {}))
        component->destroy();
}

} // namespace

SymbolItem::SymbolItem(const SymbolConfigVO& symbol)
    : IAnimatableItem(std::make_shared<engine::Sprite>()), _symbol(symbol) {
    displayObject()->name = symbol.name;
    displayObject()->touchable = false;
}

void SymbolItem::setScaleFactor(double scaleFactor) {
    // Stores the offsets without scaling the sprite: a `pivotX` of 10 at a factor of 0.5 gives 5.
    offsetPivotX = _symbol.position.pivotX * scaleFactor;
    offsetPivotY = _symbol.position.pivotY * scaleFactor;
}

void SymbolItem::fixPivot() {
    // Measures the content as it is now, so the picture or effects must be in already. Content of
    // 120 by 100 puts the pivot at 60, 50.
    _pivot = {displayObject()->width() / 2, displayObject()->height() / 2};
    restoreLook();
}

void SymbolItem::restoreLook() {
    engine::Container& sprite = *displayObject();
    sprite.setPivot(_pivot.x, _pivot.y);
    sprite.setScale(1);
    sprite.setRotation(0);
    sprite.setAlpha(1);
}

void ReelItem::animate(bool on, bool suppress, const PayLineVO* payLine) {
    run(_components, on, suppress, payLine);
    // `extraScatterAnimate` starts the extra effects, but an ordinary stop has to end them too.
    if (!on)
        run(_extraComponents, false, suppress, payLine);
}

void ReelItem::destroy() {
    destroyAll(_components);
    destroyAll(_extraComponents);
    displayObject()->dispose();
}

void ReelItem::addComponent(ui::ComponentPtr component, Role role) {
    (role == Role::Extra ? _extraComponents : _components).push_back(std::move(component));
}

void ReelItem::extraScatterAnimate(bool on) {
    run(_extraComponents, on, false, nullptr);
}

void ReelItem::clearExtraComponent() {
    destroyAll(_extraComponents);
}

TweenReelItem::TweenReelItem(engine::Engine& engine, const SymbolConfigVO& symbol, engine::DisplayObjectPtr picture)
    : SymbolItem(symbol), _engine(engine), _tween(engine.frameClock()) {
    displayObject()->addChild(std::move(picture));
}

void TweenReelItem::animate(bool on, bool /*suppress*/, const PayLineVO* /*payLine*/) {
    if (!vo()->tweenConfig)
        return;
    if (on)
        return startTween(*vo()->tweenConfig);

    _tween.kill();
    // A tween cut off midway leaves its scale and rotation behind.
    displayObject()->setScale(1);
    displayObject()->setRotation(0);
    putBack();
}

void TweenReelItem::startTween(const ui::TweenReelComponentVO& record) {
    core::TweenSpec spec = ui::tweenOf(record, *displayObject(), _engine.frameClock());
    // Three passes become a repeat of 2; zero and negative counts stay as they are.
    if (spec.repeat > 0)
        --spec.repeat; // a symbol's own tween counts all its passes, a component's only those after the first
    spec.onComplete = [this] { putBack(); };
    _lift.raise(_engine, displayObject());
    _tween.start(std::move(spec));
}

void TweenReelItem::destroy() {
    _tween.kill();
    putBack();
    displayObject()->dispose();
}

// The base is built first and gets a copy of the pointer, so moving `clip` into `_clip` afterwards
// takes nothing from it.
MovieClipReelItem::MovieClipReelItem(engine::Engine& engine, const SymbolConfigVO& symbol,
                                     std::shared_ptr<engine::MovieClip> clip)
    : TweenReelItem(engine, symbol, clip), _clock(engine.frameClock()), _clip(std::move(clip)) {}

void MovieClipReelItem::animate(bool on, bool suppress, const PayLineVO* payLine) {
    // Suppressing holds back the frames only; the tween still runs.
    if (!suppress)
        ui::runClip(*_clip, _clock, on);
    TweenReelItem::animate(on, suppress, payLine);
}

} // namespace korvane::game
