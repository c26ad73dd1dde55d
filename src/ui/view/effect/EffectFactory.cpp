/*
 * Turns effect records into components. `EffectFactory::make` visits the record with a `Maker`,
 * whose overload for that kind gathers textures and clocks and builds the component. Emitters take
 * a longer way through `makeEmitter`, which reads their XML and frames and answers an asset
 * failure with a message and null. `fillPool` builds emitters by the same route but without an
 * item, and `ParticleAnimationPoolTargetReelComponentVO` records later refer to them by name, so
 * the pool must be filled before such a record is made.
 */
#include "ui/view/effect/EffectFactory.hpp"

#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/assets/Xml.hpp"
#include "ui/view/effect/FilterComponents.hpp"
#include "ui/view/effect/Fire.hpp"
#include "ui/view/effect/ParticleComponents.hpp"
#include "ui/view/effect/PictureComponents.hpp"
#include "ui/view/effect/TweenComponent.hpp"

namespace korvane::ui {
namespace {

/// More emitters of one name than any set of reels has places.
constexpr int MOST_POOLED_EMITTERS = 256;

// Where an emitter's frames come from: one texture, or the frames of an atlas.
enum class Picture { Texture, Atlas };

// Returns at least one frame or throws. There is no fallback between the kinds: if an atlas is
// asked for and missing, a plain texture of the same name is looked up but not used.
std::vector<engine::TexturePtr> particleFrames(const engine::AssetManager& assets, const std::string& name,
                                               Picture picture) {
    std::vector<engine::TexturePtr> frames;
    if (const auto atlas = assets.atlas(name); atlas && picture == Picture::Atlas)
        frames = engine::texturesWithPrefix(atlas->frames(), "");
    else if (auto texture = assets.texture(name); texture && picture == Picture::Texture)
        frames.push_back(std::move(texture));
    // Reached for a missing picture and also for an atlas without frames.
    if (frames.empty())
        throw engine::AssetError(fmt::format("the texture \"{}\" is missing", name));
    return frames;
}

template <class Emitter, class Record>
std::shared_ptr<Emitter> makeEmitter(const EffectFactory& factory, const Record& record, Picture picture) {
    // Only asset errors become null; any other exception goes on to the caller. The missing XML is
    // thrown as one too, so that it shares the message below.
    try {
        const auto xml = factory.assets.xml(record.config);
        if (!xml)
            throw engine::AssetError("its XML is missing");
        return std::make_shared<Emitter>(factory.engine, engine::ParticleConfig::fromXml(*xml),
                                         particleFrames(factory.assets, record.texture, picture));
    } catch (const engine::AssetError& failure) {
        tellLacking(factory.rules, factory.engine.logger(),
                    fmt::format("Cannot make the emitter \"{}\": {}", record.config, failure.what()));
        return nullptr;
    }
}

// Serves both a symbol's own emitter and the pool; for the pool, `item` is null.
std::unique_ptr<ParticleAnimableComponent>
makeParticles(const EffectFactory& factory, const ParticleAnimationReelComponentVO& record, IAnimatableItem* item) {
    auto emitter = makeEmitter<engine::ParticleEmitter>(factory, record, Picture::Texture);
    if (!emitter)
        return nullptr;
    emitter->setScale(factory.assets.textureScale);
    return std::make_unique<ParticleAnimableComponent>(item, factory.engine.frameClock(), std::move(emitter), record);
}

/// An overload for each kind of record.
struct Maker {
    const EffectFactory& factory;
    IAnimatableItem& item;
    const std::string& textureKey;
    // Filled from `factory` by this initialiser, as `make` passes only the three members above. It
    // must stay declared after `factory`, because members are initialised in order of declaration.
    engine::Engine& engine = factory.engine;

    // An empty list is reported but still returned, so the component is made without frames.
    std::vector<engine::TexturePtr> frames(const std::string& prefix) const {
        auto found = framesOf(factory.rules, factory.assets, prefix);
        if (found.empty())
            tellLacking(factory.rules, engine.logger(), fmt::format("The pictures have no frames \"{}\"", prefix));
        return found;
    }

    // The record only selects this overload; the picture comes from `textureKey`. A missing
    // texture is reported, and the component then gets null.
    ComponentPtr operator()(const ImageAnimationReelComponentVO&) const {
        auto texture = factory.assets.texture(textureKey);
        if (!texture)
            tellLacking(factory.rules, engine.logger(), fmt::format("The pictures have no \"{}\"", textureKey));
        return std::make_unique<ImageAnimationReelComponent>(item, std::move(texture));
    }

    ComponentPtr operator()(const MovieClipReelComponentVO& record) const {
        return std::make_unique<MovieClipReelComponent>(item, engine.frameClock(), frames(textureKey), record);
    }

    // Takes its frames from the record's own texture name, unlike a movie clip, which uses the
    // symbol's `textureKey`.
    ComponentPtr operator()(const SpecialBoxAnimationReelComponentVO& record) const {
        return std::make_unique<SpecialBoxAnimationReelComponent>(item, engine.frameClock(), frames(record.texture),
                                                                  record, factory.assets.textureScale);
    }

    ComponentPtr operator()(const TweenReelComponentVO& record) const {
        return std::make_unique<TweenAnimationReelComponent>(item, engine, record);
    }

    ComponentPtr operator()(const ShineFilterReelComponentVO& record) const {
        return std::make_unique<ShineFilterReelComponent>(item, engine.tweenClock(), record);
    }

    ComponentPtr operator()(const ChromaticAberrationFilterReelComponentVO& record) const {
        return std::make_unique<ChromaticAberrationFilterReelComponent>(item, engine.tweenClock(), record);
    }

    ComponentPtr operator()(const FireBitmappedReelComponentVO& record) const {
        return std::make_unique<FireBitmappedReelComponent>(item, engine, record);
    }

    ComponentPtr operator()(const ParticleAnimationReelComponentVO& record) const {
        return makeParticles(factory, record, &item);
    }

    ComponentPtr operator()(const ParticleAnimationPoolTargetReelComponentVO& record) const {
        // Checked here so that a wrong name fails while the item is being built, not when the
        // effect first runs.
        if (!factory.pool || !factory.pool->hasItem(record.name))
            throw std::runtime_error("particle pool has no component named: " + record.name);
        return std::make_unique<ParticleAnimationPoolTargetReelComponent>(item, factory.pool, record.name);
    }

    ComponentPtr operator()(const GPUParticleAnimableComponentVO& record) const {
        // `atlasXML` only decides the kind. The atlas itself is looked up by `texture`: a record
        // with any `atlasXML` and the texture "sparks" uses the atlas "sparks".
        const Picture picture = record.atlasXML.empty() ? Picture::Texture : Picture::Atlas;
        auto emitter = makeEmitter<engine::GPUParticleEmitter>(factory, record, picture);
        if (!emitter)
            return nullptr;
        return std::make_unique<GPUParticleAnimableComponent>(item, engine.timerClock(), std::move(emitter), record);
    }
};

} // namespace

ComponentPtr EffectFactory::make(const IAnimableItemComponentVO& record, IAnimatableItem& item,
                                 const std::string& textureKey) const {
    // The visitor lives for this call alone, so it can hold references to the arguments. A new
    // kind of record without an overload in `Maker` does not compile.
    return std::visit(Maker{*this, item, textureKey}, record);
}

// Needs a pool to be set. The limit is tested before the list is added, so a refused record leaves
// the pool untouched; 256 emitters pass and 257 throw. An amount of 0 adds the list and no
// emitters.
void EffectFactory::fillPool(const ParticleAnimationReelComponentVO& record) const {
    if (record.amount > MOST_POOLED_EMITTERS)
        throw std::runtime_error(
            fmt::format("the particle pool \"{}\" asks for more than {} emitters", record.name, MOST_POOLED_EMITTERS));
    pool->addList(record.name);
    for (int i = 0; i < record.amount; ++i) {
        auto component = makeParticles(*this, record, nullptr);
        // The remaining emitters would be made from the same record and would most likely fail
        // alike, so the first failure ends the loop. Those already filed stay in the pool.
        if (!component)
            return;
        pool->addParticleToPool(std::move(component), record.name);
    }
}

} // namespace korvane::ui
