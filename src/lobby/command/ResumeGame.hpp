#pragma once

namespace korvane::net {
struct GameResumableVO;
}

namespace korvane::lobby {

class GameListModel;
class GameManagerModel;
class LobbyLocaleModel;
class NotificationModel;
struct GameChosen;
struct GameDownloadRequested;
struct NotificationButtonClicked;

/// Tells the player of a broken game. Closing the box enters it, after its download if it is not installed.
struct ResumeGameCommand {
    const net::GameResumableVO& broken;
    GameManagerModel& gameManager;
    GameListModel& gameList;
    const LobbyLocaleModel& locale;
    NotificationModel& notifications;
    NotificationButtonClicked& buttonClicked;
    GameChosen& gameChosen;
    GameDownloadRequested& downloadRequested;

    void execute() const;
};

/// Withdraws the resume offer, wherever it has got to. It leaves the mark of an automatic start alone.
struct DropResumeOfferCommand {
    GameManagerModel& gameManager;
    GameListModel& gameList;

    void execute() const;
};

} // namespace korvane::lobby
