#pragma once

#include "engine/particle/ParticleEmitter.hpp"
#include "ui/model/vo/Effects.hpp"
#include "ui/view/effect/AnimatableItem.hpp"

#include <map>

namespace korvane::ui {

/// An emitter that lies over the item while it runs. A stop clears its particles at once.
class ParticleAnimableComponent final : public IAnimableItemComponent {
public:
    /// `item` is null for an emitter of the pool.
    ParticleAnimableComponent(IAnimatableItem* item, core::FrameClock& clock,
                              std::shared_ptr<engine::ParticleEmitter> emitter,
                              const ParticleAnimationReelComponentVO& record);

    void animate(bool on) override;
    void destroy() override { _emitter->dispose(); }

private:
    core::FrameClock& _clock;
    std::shared_ptr<engine::ParticleEmitter> _emitter;
    std::optional<double> _emitSeconds;
};

/// The emitters that a game's symbols share, so that their number does not grow with the number of symbols.
class ParticlePool {
public:
    /// Makes the name known, so that a list whose emitters could not be made is merely empty.
    void addList(const std::string& name) { _idle.try_emplace(name); }
    void addParticleToPool(std::unique_ptr<ParticleAnimableComponent> component, const std::string& name);
    /// The one filed last under the name; null while all are lent out.
    std::unique_ptr<ParticleAnimableComponent> getParticleSystem(const std::string& name);
    /// Stays true while all are lent out.
    bool hasItem(const std::string& name) const { return _idle.contains(name); }
    void destroy() { _idle.clear(); }

private:
    std::map<std::string, std::vector<std::unique_ptr<ParticleAnimableComponent>>> _idle;
};

/// Borrows an emitter from the pool while it runs, and shows nothing if none is left.
class ParticleAnimationPoolTargetReelComponent final : public IAnimableItemComponent {
public:
    ParticleAnimationPoolTargetReelComponent(IAnimatableItem& item, std::shared_ptr<ParticlePool> pool,
                                             std::string name);

    void animate(bool on) override;
    void destroy() override { animate(false); }

private:
    std::shared_ptr<ParticlePool> _pool;
    std::string _name;
    std::unique_ptr<ParticleAnimableComponent> _borrowed;
};

/// An emitter of the engine's pooled kind. It appears a millisecond after its start, outside the frame clock's pass.
class GPUParticleAnimableComponent final : public IAnimableItemComponent {
public:
    GPUParticleAnimableComponent(IAnimatableItem& item, core::TimerClock& timers,
                                 std::shared_ptr<engine::GPUParticleEmitter> emitter,
                                 const GPUParticleAnimableComponentVO& record);

    void animate(bool on) override;
    void destroy() override;

private:
    core::TimerClock& _timers;
    std::shared_ptr<engine::GPUParticleEmitter> _emitter;
    std::optional<double> _emitSeconds;
    core::Scope _pendingStart;
};

} // namespace korvane::ui
