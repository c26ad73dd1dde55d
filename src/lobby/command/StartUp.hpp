#pragma once

#include <string>
#include <string_view>

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::engine {
class Engine;
}

namespace korvane::net {
class INetworkInfoService;
}

/// The way from the root view's creation to the loaded lobby: the folder index, the remote files that it lists, and
/// the packaged assets. An error on the way ends in `StartUpFailedCommand`.
namespace korvane::lobby {

class IApplicationRaterService;
class IApplicationService;
class ILobbyLoaderService;
class IZipUtilService;
class LobbyModel;
class LobbyStateModel;
class StageListenerService;
struct Config;

struct WireStageListenersCommand {
    StageListenerService& stageListeners;

    void execute() const;
};

struct InitializeServicesBeforeAssetManagerStartsToLoadCommand {
    IApplicationService& application;
    IZipUtilService& packs;

    void execute() const;
};

/// Loads the folder index, and then the files that it lists.
struct LoadLobbyConfigCommand {
    const Config& config;
    core::CommandMap& commands;
    ILobbyLoaderService& loader;
    LobbyStateModel& state;

    void execute() const;
};

/// Goes on after either load of the lobby's loader.
struct LobbyAssetsLoadedCommand {
    core::CommandMap& commands;
    ILobbyLoaderService& loader;
    LobbyModel& lobby;
    LobbyStateModel& state;

    void execute() const;

private:
    void applyRemoteFiles() const;
    void applyPackagedAssets() const;
};

/// Starts loading the packaged textures and sounds, and listing the installed games.
struct LoadLobbyAssetsCommand {
    ILobbyLoaderService& loader;
    const LobbyModel& lobby;

    void execute() const;
};

struct ConfigureLobbyThemeCommand {
    ILobbyLoaderService& loader;
    const LobbyModel& lobby;

    void execute() const;
};

struct InitializeServicesAfterAssetManagerFinishedCommand {
    IApplicationService& application;
    net::INetworkInfoService& networkInfo;
    IApplicationRaterService& rater;

    void execute() const;
};

struct StartUpFailureVO {
    static constexpr std::string_view UNREACHABLE = "Brannock is out of reach. Check your connection and start again.";
    static constexpr std::string_view DAMAGED = "Brannock cannot start: one of its files is missing or damaged.";

    /// What the player reads.
    std::string_view notice;
    /// What the log says, with the address or key at fault.
    std::string cause;
};

/// Logs why start-up has stopped, and tells the player over the start picture.
struct StartUpFailedCommand {
    /// The name of the notice on the native overlay.
    static constexpr std::string_view NOTICE_NAME = "startUpFailure";

    const StartUpFailureVO& failure;
    core::Logger& logger;
    engine::Engine& engine;

    void execute() const;
};

} // namespace korvane::lobby
