#pragma once

#include "ui/model/vo/Effects.hpp"
#include "ui/view/PackFault.hpp"
#include "ui/view/effect/AnimatableItem.hpp"

namespace korvane::engine {
class AssetManager;
class Engine;
} // namespace korvane::engine

namespace korvane::ui {

class ParticlePool;

/// Makes effect components from their records.
struct EffectFactory {
    engine::Engine& engine;
    const engine::AssetManager& assets;
    /// What borrowing components borrow from.
    std::shared_ptr<ParticlePool> pool;
    PackRules rules = PackRules::Lenient;

    /// The component is not attached to the item yet. `textureKey` names the still image, and is the prefix of a
    /// frame animation's frames. Null, after an error, for an emitter whose XML or texture is missing or unreadable.
    /// Throws for a record that borrows from a list that the pool does not have.
    ComponentPtr make(const IAnimableItemComponentVO& record, IAnimatableItem& item,
                      const std::string& textureKey) const;

    /// Files `amount` emitters of the record in the pool.
    void fillPool(const ParticleAnimationReelComponentVO& record) const;
};

} // namespace korvane::ui
