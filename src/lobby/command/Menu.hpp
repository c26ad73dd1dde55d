#pragma once

namespace korvane::core {
class Logger;
}

/// What the plain buttons of the menu and its boxes do.
namespace korvane::lobby {

class IApplicationService;
class ILobbySoundService;
class IWebsiteService;
class LobbyModel;
class NotificationModel;

struct InfoClickedCommand {
    NotificationModel& notifications;
    core::Logger& logger;

    void execute() const;
};

struct SettingsClickedCommand {
    NotificationModel& notifications;
    core::Logger& logger;

    void execute() const;
};

/// Switches the lobby's sound, and keeps the choice for the next start.
struct LobbySoundToggledCommand {
    ILobbySoundService& sounds;
    LobbyModel& lobby;
    IApplicationService& application;

    void execute() const;
};

struct SupportClickedCommand {
    const LobbyModel& lobby;
    IWebsiteService& browser;
    core::Logger& logger;

    void execute() const;
};

struct TermOfServiceClickedCommand {
    const LobbyModel& lobby;
    IWebsiteService& browser;
    core::Logger& logger;

    void execute() const;
};

struct PrivacyPolicyClickedCommand {
    const LobbyModel& lobby;
    IWebsiteService& browser;
    core::Logger& logger;

    void execute() const;
};

/// Only logs.
struct SendToServerClickedCommand {
    core::Logger& logger;

    void execute() const;
};

/// Only logs: boxes close through their own buttons.
struct ClosePopUpClickedCommand {
    core::Logger& logger;

    void execute() const;
};

} // namespace korvane::lobby
