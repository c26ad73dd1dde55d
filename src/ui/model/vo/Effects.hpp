#pragma once

#include "ui/model/vo/Position.hpp"

#include <optional>
#include <string_view>
#include <variant>

namespace korvane::core {
class Logger;
}

namespace korvane::ui {

/// The kinds of effect, and of a symbol's animation.
struct AnimationType {
    /// No effect: marks a symbol whose look is made of effect components.
    static constexpr std::string_view OBSOLETE = "obsolete";
    static constexpr std::string_view MOVIE_CLIP = "movieClipAnimation";
    static constexpr std::string_view TWEEN_ANIMATION = "tweenAnimation";
    static constexpr std::string_view PARTICLE_ANIMATION = "particleAnimation";
    static constexpr std::string_view IMAGE_ANIMATION = "imageAnimation";
    static constexpr std::string_view PARTICLE_ANIMATION_POOL_TARGET = "particleAnimationPoolTarget";
    static constexpr std::string_view SHINE_FILTER = "shineFilter";
    static constexpr std::string_view CHROMATIC_ABERRATION_FILTER = "chromaticAberrationFilter";
    static constexpr std::string_view GPU_PARTICLE_ANIMATION = "gpuParticleAnimation";
    static constexpr std::string_view FIRE_BITMAPPED = "fireBitmapped";
    static constexpr std::string_view SPECIAL_BOX_ANIMATION = "specialBoxAnimation";
};

/// The symbol's still image.
struct ImageAnimationReelComponentVO {
    std::string texture; // plays no part: the image is always the symbol's own
};
BOOST_DESCRIBE_STRUCT(ImageAnimationReelComponentVO, (), (texture))

/// The symbol's own frames.
struct MovieClipReelComponentVO {
    bool loop = false;
    int fps = 0; // 0 leaves the default rate
};
BOOST_DESCRIBE_STRUCT(MovieClipReelComponentVO, (), (loop, fps))

/// A frame-animated box around a symbol that wins without a line.
struct SpecialBoxAnimationReelComponentVO {
    bool loop = false;
    int fps = 0;
    std::string texture; // the prefix of the frames' names
    PositionVO position;
};
BOOST_DESCRIBE_STRUCT(SpecialBoxAnimationReelComponentVO, (), (loop, fps, texture, position))

struct TweenReelComponentVO {
    double scale = 1; // 0 tweens no scale
    bool yoyo = false;
    std::optional<double> duration; // seconds a pass
    int repeat = 0;                 // passes after the first; -1 is endless
    std::string ease;
    double rotation = 0; // radians; 0 tweens no rotation
};
BOOST_DESCRIBE_STRUCT(TweenReelComponentVO, (), (scale, yoyo, duration, repeat, ease, rotation))

/// A sweep of light. A number left at 0 takes the component's default.
struct ShineFilterReelComponentVO {
    double position = 0;
    double R = 0;
    double G = 0;
    double B = 0;
    double intensity = 0;
    double duration = 0;
    int repeat = 0;
    bool glow = false;
};
BOOST_DESCRIBE_STRUCT(ShineFilterReelComponentVO, (), (position, R, G, B, intensity, duration, repeat, glow))

/// A turning colour split. A number left at 0 takes the component's default.
struct ChromaticAberrationFilterReelComponentVO {
    double intensity = 0;
    double duration = 0;
    int repeat = 0;
};
BOOST_DESCRIBE_STRUCT(ChromaticAberrationFilterReelComponentVO, (), (intensity, duration, repeat))

/// Procedural fire, in unscaled pixels.
struct FireBitmappedReelComponentVO {
    double width = 320;
    double height = 435;
    PositionVO position;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(FireBitmappedReelComponentVO, (), (width, height, position, name))

using MaskPositionVO = RectangleVO;

/// An emitter of the item's own, or an entry of a game's particle pool.
struct ParticleAnimationReelComponentVO {
    std::string texture;
    std::string config;         // the emitter's XML
    std::optional<double> emit; // seconds after each start; endless when not given
    PositionVO position;
    std::string name; // in a pool: the name under which the emitters are filed
    int amount = 0;   // in a pool: how many there are
    std::optional<MaskPositionVO> mask;
};
BOOST_DESCRIBE_STRUCT(ParticleAnimationReelComponentVO, (), (texture, config, emit, position, name, amount, mask))

/// An emitter borrowed from the pool while it runs.
struct ParticleAnimationPoolTargetReelComponentVO {
    std::string name;
};
BOOST_DESCRIBE_STRUCT(ParticleAnimationPoolTargetReelComponentVO, (), (name))

struct GPUParticleAnimableComponentVO {
    std::string texture;
    std::string config;
    std::string atlasXML; // when not empty, `texture` names an atlas
    std::optional<double> emit;
    PositionVO position;
    std::string name;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(GPUParticleAnimableComponentVO, (), (texture, config, atlasXML, emit, position, name, amount))

/// The configuration of one effect component; an entry's "type" chooses the alternative.
using IAnimableItemComponentVO =
    std::variant<ImageAnimationReelComponentVO, MovieClipReelComponentVO, SpecialBoxAnimationReelComponentVO,
                 TweenReelComponentVO, ShineFilterReelComponentVO, ChromaticAberrationFilterReelComponentVO,
                 FireBitmappedReelComponentVO, ParticleAnimationReelComponentVO,
                 ParticleAnimationPoolTargetReelComponentVO, GPUParticleAnimableComponentVO>;

/// What carries an effect. Each accepts the kinds of the one before it, and more.
enum class EffectHost { LobbyLayer, SlotLayer, Symbol };

/// Types a JSON list of effects. An entry of a kind that the host does not accept is skipped with a warning. Given the
/// list's path in its file, the list is mapped strictly, as `core::fromJsonStrictly` does.
std::vector<IAnimableItemComponentVO> readEffects(const core::Json& entries, EffectHost host, core::Logger& logger,
                                                  std::optional<std::string_view> strictlyAt = std::nullopt);

} // namespace korvane::ui
