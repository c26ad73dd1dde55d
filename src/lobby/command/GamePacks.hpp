#pragma once

namespace korvane::core {
class Logger;
}

namespace korvane::lobby {

class GameListModel;
class IZipUtilService;
class LobbyLocaleModel;
class NotificationModel;
struct GameChosen;
struct GameDownloadFailedVO;
struct GameDownloadVO;
struct GameFoldersVO;
struct GameMenuScreenChangedVO;
struct GameMenuScreenModel;

struct GameFoldersLoadedCommand {
    const GameFoldersVO& folders;
    GameListModel& gameList;

    void execute() const;
};

/// Asks the player to confirm the download.
struct GameDownloadRequestedCommand {
    const GameDownloadVO& request;
    core::Logger& logger;
    GameListModel& gameList;
    const LobbyLocaleModel& locale;
    NotificationModel& notifications;

    void execute() const;
};

/// Starts the requested download; does nothing when no request waits.
struct GameDownloadConfirmCommand {
    GameListModel& gameList;
    IZipUtilService& packs;
    NotificationModel& notifications;

    void execute() const;
};

/// Counts the game as installed, and enters it if a resume or the automatic start was waiting for it.
struct GameDownloadCompletedCommand {
    const GameDownloadVO& download;
    GameListModel& gameList;
    GameChosen& gameChosen;

    void execute() const;
};

struct GameDownloadFailedCommand {
    const GameDownloadFailedVO& failure;
    GameListModel& gameList;
    const LobbyLocaleModel& locale;
    NotificationModel& notifications;

    void execute() const;
};

/// Takes away a pack that does not load whole, so that the menu offers its download again, and says so.
struct DiscardGamePackCommand {
    const GameDownloadVO& pack;
    GameListModel& gameList;
    IZipUtilService& packs;
    const LobbyLocaleModel& locale;
    NotificationModel& notifications;

    void execute() const;
};

struct GameMenuScreenChangedCommand {
    const GameMenuScreenChangedVO& changed;
    GameMenuScreenModel& menu;

    void execute() const;
};

} // namespace korvane::lobby
