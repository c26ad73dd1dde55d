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

namespace korvane::platform {
class IFiles;
}

/// The way from the root view's creation to the loaded lobby: the folder index, the remote files that it lists, and
/// the packaged assets. An error on the way ends in `StartUpFailedCommand`.
namespace korvane::lobby {

class IApplicationRaterService;
class IApplicationService;
class ILobbyLoaderService;
class IZipUtilService;
class LobbyLocaleModel;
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
    /// In seconds. A start-up file whose transfer brings no byte for this long counts as not arrived, so that the
    /// player hears within a minute, pauses and retries included, rather than after several.
    static constexpr int STALL_SECONDS = 10;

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
    enum class Kind {
        /// A file is missing or cannot be read: the start-up goes no further.
        Damaged,
        /// A file did not arrive for a cause that may pass, such as a refused connection, a time-out or a 5xx.
        Unreached,
    };

    Kind kind = Kind::Damaged;
    /// What the log says, with the address or key at fault.
    std::string cause;
};

/// Begins the start-up again after a failure that may pass, a few times with a growing pause; then it is the player's
/// to ask.
struct StartUpUnreachedCommand {
    static constexpr int RETRIES = 3;
    /// In seconds; each later pause is twice the one before.
    static constexpr double FIRST_PAUSE = 2;

    const StartUpFailureVO& failure;
    core::CommandMap& commands;
    core::Logger& logger;
    engine::Engine& engine;
    LobbyStateModel& state;

    void execute() const;
};

/// Logs why start-up has stopped, and tells the player over the start picture, in their language. After a failure
/// that may pass, a button begins the start-up again.
struct StartUpFailedCommand {
    /// The names of the notice on the native overlay, and of its button.
    static constexpr std::string_view NOTICE_NAME = "startUpFailure";
    static constexpr std::string_view RETRY_NAME = "startUpRetry";
    /// The notices' texts in each language, below the install root. They are built in, as the lobby's own texts are
    /// fetched at start.
    static constexpr std::string_view TEXTS = "assets/preloader/startUp.json";

    const StartUpFailureVO& failure;
    core::CommandMap& commands;
    core::Logger& logger;
    engine::Engine& engine;
    const platform::IFiles& files;
    const LobbyLocaleModel& locale;
    LobbyStateModel& state;

    void execute() const;

private:
    /// The text of that id in the player's language, or else in English.
    std::string text(std::string_view id) const;
};

} // namespace korvane::lobby
