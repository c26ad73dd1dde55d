#pragma once

#include "core/Record.hpp"

#include <optional>
#include <vector>

namespace korvane::lobby {

/// The design size, texture scales and frame rate of the lobby or of one game.
struct UISettingsVO {
    unsigned holdMaxTime = 0;
    int width = 0;
    int height = 0;
    /// The scales for which texture folders exist, largest first.
    std::vector<double> scaleTextures;
    /// Wins over `scaleTextures`, unless it is 0.
    std::optional<double> forceScaleTexture;
    std::optional<double> fps;
    /// The scale chosen by ConfigureUISettingsCommand; never read from a file.
    std::optional<double> scaleFactorUsed;
    bool showStats = false;
    std::optional<double> specialSymbolBackEaseSpeed;
    std::optional<double> specialSymbolOneSymbolSpeed;

    /// The first scale that is not above the factor, else the last; nothing when there are no scales.
    std::optional<double> getScaleForScaleFactor(double contentScaleFactor) const;
};
BOOST_DESCRIBE_STRUCT(UISettingsVO, (),
                      (holdMaxTime, width, height, scaleTextures, forceScaleTexture, fps, showStats,
                       specialSymbolBackEaseSpeed, specialSymbolOneSymbolSpeed))

} // namespace korvane::lobby
