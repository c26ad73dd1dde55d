#pragma once

namespace korvane::core {
class NextFrame;
}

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
struct ShowNotification;

/// Tells the player of a broken game. Closing the box enters it, after its download if it is not installed.
///
/// The offer lasts as long as its box shows it: a box taken away by something else or given another text withdraws
/// it, or a later notice's button would start the game. The broken game is kept, so a new connection offers it again.
struct ResumeGameCommand {
    const net::GameResumableVO& broken;
    GameManagerModel& gameManager;
    GameListModel& gameList;
    const LobbyLocaleModel& locale;
    NotificationModel& notifications;
    NotificationButtonClicked& buttonClicked;
    ShowNotification& showNotification;
    core::NextFrame& nextFrame;
    GameChosen& gameChosen;
    GameDownloadRequested& downloadRequested;

    void execute() const;

private:
    void withdrawWithItsBox() const;
};

/// Withdraws the resume offer, wherever it has got to. It leaves the mark of an automatic start alone.
struct DropResumeOfferCommand {
    GameManagerModel& gameManager;
    GameListModel& gameList;

    void execute() const;
};

} // namespace korvane::lobby
