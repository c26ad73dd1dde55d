#pragma once

#include "lobby/model/vo/EventRecords.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace korvane::lobby {

struct GameListChanged;

/// Which games are installed, which one is downloading, and what is to happen when it is done.
class GameListModel {
public:
    explicit GameListModel(GameListChanged& gameListChanged) : _gameListChanged(gameListChanged) {}

    /// The request that waits for the player's confirmation.
    std::optional<GameDownloadVO> gameDownloadRequested;
    /// The id of a game to resume once it is downloaded, or empty.
    std::string gameResumeInProgress;
    /// The id of a game to start once it is downloaded, or empty.
    std::string autoStartInProgress;
    /// The games whose buttons the menu has disabled. That does not change their state.
    std::set<std::string> disabledButtons;

    /// Adds to the installed games, without an event.
    void setGameFoldersLoaded(const GameFoldersVO& folders);
    bool gameAvailable(std::string_view id) const { return _installed.contains(id); }
    LobbyGameButtonStateVO getGameState(std::string_view id) const;
    void updateButtonState(const std::string& id, bool enabled);

    /// Each raises `GameListChanged`.
    void downloadStarted(std::string_view id);
    void downloadFinished(std::string_view id);
    void gameDownloadFailed();
    /// The game's pack was taken away, so that its button offers the download again.
    void gameRemoved(std::string_view id);

    bool isGameDownloadInProgress() const { return !_downloading.empty(); }
    /// The id of the game being downloaded or unpacked, or empty.
    const std::string& gameDownloadInProgress() const { return _downloading; }

private:
    void setDownloading(std::string_view id);

    GameListChanged& _gameListChanged;
    std::set<std::string, std::less<>> _installed;
    std::string _downloading;
};

} // namespace korvane::lobby
