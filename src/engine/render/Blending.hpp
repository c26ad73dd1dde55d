#pragma once

namespace korvane::engine {

enum class BlendFactor : unsigned char {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor,
    SourceAlphaSaturate,
};

/// How drawn pixels meet those beneath. Colours are premultiplied, so "source alpha" is already in the source.
struct BlendMode {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    static const BlendMode NORMAL;
    /// Replaces what is beneath, whatever the alpha.
    static const BlendMode NONE;
    static const BlendMode ADD;
    /// Removes what is beneath as far as the source is opaque.
    static const BlendMode ERASE;
    /// Keeps what is beneath as far as the source is opaque.
    static const BlendMode KEEP;

    bool operator==(const BlendMode&) const = default;
};

inline constexpr BlendMode BlendMode::NORMAL{};
inline constexpr BlendMode BlendMode::NONE{BlendFactor::One, BlendFactor::Zero};
inline constexpr BlendMode BlendMode::ADD{BlendFactor::One, BlendFactor::One};
inline constexpr BlendMode BlendMode::ERASE{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendMode BlendMode::KEEP{BlendFactor::Zero, BlendFactor::SourceAlpha};

} // namespace korvane::engine
