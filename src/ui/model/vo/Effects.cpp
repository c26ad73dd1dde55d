/*
 * Turns the JSON effect entries of layers and symbols into typed records. A table pairs a type
 * text with the lowest host that accepts it and a function that maps the entry. `readEffects`
 * looks entries up there and keeps the results in list order; `readLayerEffects` calls it layer by
 * layer. A path, when given, passes through both and selects the strict mapping.
 */
#include "ui/model/vo/Effects.hpp"

#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "ui/model/vo/UILayer.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace korvane::ui {
namespace {

struct EffectKind {
    std::string_view type;
    // Hosts are compared by the order of their enumerators, so SlotLayer here admits SlotLayer and
    // Symbol, but not LobbyLayer.
    EffectHost leastHost;
    /// Strictly when given the entry's path.
    IAnimableItemComponentVO (*read)(const core::Json&, const std::optional<std::string>&);
};

template <class Record>
constexpr EffectKind kind(std::string_view type, EffectHost leastHost) {
    return {type, leastHost,
            [](const core::Json& entry, const std::optional<std::string>& path) -> IAnimableItemComponentVO {
                return path ? core::fromJsonStrictly<Record>(entry, *path) : core::fromJson<Record>(entry);
            }};
}

using enum EffectHost;
// A new alternative of the variant needs a row here too, or its entries are skipped with a
// warning.
constexpr std::array KINDS{
    kind<MovieClipReelComponentVO>(AnimationType::MOVIE_CLIP, LobbyLayer),
    kind<TweenReelComponentVO>(AnimationType::TWEEN_ANIMATION, LobbyLayer),
    kind<ParticleAnimationReelComponentVO>(AnimationType::PARTICLE_ANIMATION, LobbyLayer),
    kind<ImageAnimationReelComponentVO>(AnimationType::IMAGE_ANIMATION, LobbyLayer),
    kind<ShineFilterReelComponentVO>(AnimationType::SHINE_FILTER, LobbyLayer),
    kind<ChromaticAberrationFilterReelComponentVO>(AnimationType::CHROMATIC_ABERRATION_FILTER, LobbyLayer),
    kind<GPUParticleAnimableComponentVO>(AnimationType::GPU_PARTICLE_ANIMATION, LobbyLayer),
    kind<SpecialBoxAnimationReelComponentVO>(AnimationType::SPECIAL_BOX_ANIMATION, SlotLayer),
    kind<ParticleAnimationPoolTargetReelComponentVO>(AnimationType::PARTICLE_ANIMATION_POOL_TARGET, Symbol),
    kind<FireBitmappedReelComponentVO>(AnimationType::FIRE_BITMAPPED, Symbol),
};

} // namespace

std::vector<IAnimableItemComponentVO> readEffects(const core::Json& entries, EffectHost host, core::Logger& logger,
                                                  std::optional<std::string_view> strictlyAt) {
    std::vector<IAnimableItemComponentVO> effects;
    if (!entries.is_array()) {
        // Only a list of effects is read, but a strict reading says so of anything else that is given.
        if (strictlyAt)
            core::fromJsonStrictly<std::vector<core::Json>>(entries, *strictlyAt);
        return effects;
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const core::Json& entry = entries[index];
        const auto path = strictlyAt ? std::optional(fmt::format("{}[{}]", *strictlyAt, index)) : std::nullopt;
        // Without a path, a type that yields no text becomes empty, matches no row and costs the
        // list just that entry.
        const std::string type = path ? core::fromJsonStrictly<std::string>(core::at(entry, "type"), *path + ".type")
                                      : core::asText(core::at(entry, "type")).value_or("");
        const auto* found = std::ranges::find(KINDS, type, &EffectKind::type);
        // The end check must come first, because `found` points at no row for an unknown type.
        // "fireBitmapped" on a SlotLayer fails the second test, as Symbol is above SlotLayer.
        if (found != KINDS.end() && found->leastHost <= host)
            effects.push_back(found->read(entry, path));
        else
            logger.warn("Skipping an effect of type \"{}\", which cannot be used here", type);
    }
    return effects;
}

void readLayerEffects(std::vector<UILayerVO>& layers, const core::Json& entries, EffectHost host, core::Logger& logger,
                      std::optional<std::string_view> strictlyAt) {
    // Layers and entries are paired by index, so `layers` must still be in the order of the JSON
    // list. With 3 layers and 2 entries, the third layer keeps the effects it had.
    for (std::size_t i = 0; entries.is_array() && i < std::min(layers.size(), entries.size()); ++i) {
        const auto path = strictlyAt ? std::optional(fmt::format("{}[{}].components", *strictlyAt, i)) : std::nullopt;
        layers[i].effectComponents = readEffects(core::at(entries[i], "components"), host, logger, path);
    }
}

} // namespace korvane::ui
