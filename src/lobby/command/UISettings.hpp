#pragma once

namespace korvane::engine {
class Engine;
}

namespace korvane::lobby {

class LobbyModel;
struct UISettingsVO;

/// The settings record itself, not a copy: the chosen scale is written into it.
struct UISettingsRef {
    UISettingsVO& settings;
};

/// Gives the stage the size and frame rate of the lobby's or a game's settings:
/// `execute<ConfigureUISettingsCommand>(UISettingsRef{uiConfig.ui})`.
///
/// The texture scale is chosen once for each record, so that the stage always matches the textures loaded for it.
/// Throws, changing nothing, when the record has no usable size or scale.
struct ConfigureUISettingsCommand {
    const UISettingsRef& chosen;
    engine::Engine& engine;
    LobbyModel& lobby;

    void execute() const;
};

} // namespace korvane::lobby
