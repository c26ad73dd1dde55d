/*
 * Chooses the texture scale of a settings record, sizes the stage by it and writes it back last,
 * so that both checks can throw before anything has changed.
 */
#include "lobby/command/UISettings.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/model/LobbyModel.hpp"

#include <stdexcept>

namespace korvane::lobby {
namespace {

// A scale already in the record wins, which keeps a second run on the first one's textures. A
// forced scale of 0 counts as none.
std::optional<double> scaleFor(const UISettingsVO& settings, double ratio) {
    if (settings.scaleFactorUsed)
        return settings.scaleFactorUsed;
    if (settings.forceScaleTexture.value_or(0) != 0)
        return settings.forceScaleTexture;
    return settings.getScaleForScaleFactor(ratio);
}

} // namespace

void ConfigureUISettingsCommand::execute() const {
    UISettingsVO& settings = chosen.settings;
    if (settings.width <= 0 || settings.height <= 0)
        throw std::runtime_error("The UI settings need a \"width\" and a \"height\" above 0");
    const double ratio = engine.stage().stageWidth() / settings.width;
    const double scale = scaleFor(settings, ratio).value_or(0);
    if (scale <= 0)
        throw std::runtime_error("The UI settings need \"scaleTextures\" with scales above 0");

    // Settings of 1024 by 768 at a scale of 2 make a stage of 2048 by 1536.
    engine.stage().setStageSize(settings.width * scale, settings.height * scale);
    if (lobby.uiConfig.ui.showStats)
        engine.showStats(1 / ratio);
    else
        engine.hideStats();
    if (settings.fps)
        engine.setFrameRate(*settings.fps);
    settings.scaleFactorUsed = scale;
    lobby.scaleFactor = scale;
}

} // namespace korvane::lobby
