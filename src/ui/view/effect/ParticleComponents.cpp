/*
 * Runs particle emitters over an item in three ways: on the frame clock, borrowed from a shared
 * pool, or started late through a timer. The pool hands over ownership: a lent component leaves
 * its name's list, and the borrower's stop files it there again. The borrowing component drives
 * the lent one through the same `animate` call that it receives itself.
 */
#include "ui/view/effect/ParticleComponents.hpp"

#include "engine/display/Quad.hpp"

namespace korvane::ui {

ParticleAnimableComponent::ParticleAnimableComponent(IAnimatableItem* item, core::FrameClock& clock,
                                                     std::shared_ptr<engine::ParticleEmitter> emitter,
                                                     const ParticleAnimationReelComponentVO& record)
    : IAnimableItemComponent(item), _clock(clock), _emitter(std::move(emitter)), _emitSeconds(record.emit) {
    _emitter->emitterPosition = {record.position.x, record.position.y};
    // A mask without width or height counts as none, so no quad is made for it.
    if (record.mask && record.mask->width != 0 && record.mask->height != 0) {
        const auto mask = std::make_shared<engine::Quad>(record.mask->width, record.mask->height);
        mask->setPosition(record.mask->x, record.mask->y);
        _emitter->setMask(mask);
    }
}

void ParticleAnimableComponent::animate(bool on) {
    if (on) {
        sprite().addChild(_emitter);
        _clock.add(*_emitter);
        _emitter->start(_emitSeconds);
    } else {
        _emitter->stop(true);
        _emitter->removeFromParent();
        _clock.remove(*_emitter);
    }
}

void ParticlePool::addParticleToPool(std::unique_ptr<ParticleAnimableComponent> component, const std::string& name) {
    _idle[name].push_back(std::move(component));
}

std::unique_ptr<ParticleAnimableComponent> ParticlePool::getParticleSystem(const std::string& name) {
    const auto found = _idle.find(name);
    if (found == _idle.end() || found->second.empty())
        return nullptr;
    // The move leaves a null at the back, so the entry has to be popped too, or the next caller
    // would be handed that null.
    auto component = std::move(found->second.back());
    found->second.pop_back();
    return component;
}

ParticleAnimationPoolTargetReelComponent::ParticleAnimationPoolTargetReelComponent(IAnimatableItem& item,
                                                                                   std::shared_ptr<ParticlePool> pool,
                                                                                   std::string name)
    : IAnimableItemComponent(&item), _pool(std::move(pool)), _name(std::move(name)) {}

void ParticleAnimationPoolTargetReelComponent::animate(bool on) {
    // A start during a run keeps the emitter already held. Borrowing again would overwrite it, and
    // the pool would never get it back.
    if (on && !_borrowed)
        _borrowed = _pool->getParticleSystem(_name);
    if (!_borrowed)
        return;

    // A pooled emitter has no item of its own, so it is given this one before it starts. On a stop
    // the item is cleared first, which works because the stop branch of the emitter's `animate`
    // never asks for the sprite.
    _borrowed->reelItem = on ? reelItem : nullptr;
    _borrowed->animate(on);
    // The move empties `_borrowed`, so a second stop returns early instead of filing the emitter
    // twice.
    if (!on)
        _pool->addParticleToPool(std::move(_borrowed), _name);
}

GPUParticleAnimableComponent::GPUParticleAnimableComponent(IAnimatableItem& item, core::TimerClock& timers,
                                                           std::shared_ptr<engine::GPUParticleEmitter> emitter,
                                                           const GPUParticleAnimableComponentVO& record)
    : IAnimableItemComponent(&item), _timers(timers), _emitter(std::move(emitter)), _emitSeconds(record.emit) {
    _emitter->emitterPosition = {record.position.x, record.position.y};
}

void GPUParticleAnimableComponent::animate(bool on) {
    // Any call drops a start that is still waiting. A stop within the millisecond thus leaves
    // nothing to appear later, and two quick starts lead to one.
    _pendingStart.clear();
    if (on) {
        _timers.after(_pendingStart, 1, [this] {
            sprite().addChild(_emitter);
            _emitter->start(_emitSeconds);
        });
    } else {
        _emitter->removeFromParent();
        _emitter->stop(true);
    }
}

// The stop comes first, since it also cancels a waiting start that would otherwise use the
// disposed emitter.
void GPUParticleAnimableComponent::destroy() {
    animate(false);
    _emitter->dispose();
}

} // namespace korvane::ui
