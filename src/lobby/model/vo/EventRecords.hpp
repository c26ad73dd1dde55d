#pragma once

#include "core/Record.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korvane::lobby {

struct GameChosenVO {
    std::string game;
    bool gameResumed = false;
};
BOOST_DESCRIBE_STRUCT(GameChosenVO, (), (game, gameResumed))

struct GameClickedVO {
    std::string name;
};
BOOST_DESCRIBE_STRUCT(GameClickedVO, (), (name))

/// A game's parsed configuration file, on its way to the reader of the game's kind.
struct GameConfigObjectVO {
    core::SharedJson gameConfigObject;
};

struct GameDownloadVO {
    std::string gameId;
};
BOOST_DESCRIBE_STRUCT(GameDownloadVO, (), (gameId))

struct GameDownloadProgressVO {
    std::string name;
    double progress = 0; // up to 0.8 while downloading, up to 1 while unpacking
};
BOOST_DESCRIBE_STRUCT(GameDownloadProgressVO, (), (name, progress))

struct GameDownloadFailedVO {
    std::string error; // a GameDownloadFailedError
};
BOOST_DESCRIBE_STRUCT(GameDownloadFailedVO, (), (error))

/// The ids of the installed games.
struct GameFoldersVO {
    std::vector<std::string> gameNames;
};
BOOST_DESCRIBE_STRUCT(GameFoldersVO, (), (gameNames))

struct GameMenuScreenChangedVO {
    int currentScreen = 0; // the page now shown
};
BOOST_DESCRIBE_STRUCT(GameMenuScreenChangedVO, (), (currentScreen))

/// Where a game's pack stands, as its button shows it.
struct LobbyGameState {
    static constexpr std::string_view AVAILABLE = "gameAvaiable";
    static constexpr std::string_view NOT_AVAILABLE = "notAvailable";
    static constexpr std::string_view DOWNLOAD_IN_PROGRESS = "downloadInProgress";
};

struct LobbyGameButtonStateVO {
    std::string_view gameState = LobbyGameState::NOT_AVAILABLE;
};

struct LoginEnabledVO {
    bool enabled = false;
};
BOOST_DESCRIBE_STRUCT(LoginEnabledVO, (), (enabled))

/// Opens or closes a box. The default record closes every box.
struct ShowNotificationVO {
    std::string name; // a NotificationName
    bool display = false;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(ShowNotificationVO, (), (name, display, message))

struct ShowScreenVO {
    std::string name; // a LobbyScreenName
};
BOOST_DESCRIBE_STRUCT(ShowScreenVO, (), (name))

struct NotificationVO {
    std::string name;
    std::string message;
    bool visible = false;
};

struct StartGameVO {
    std::string game;
};

struct WinVO {
    core::Money win = 0;
};
BOOST_DESCRIBE_STRUCT(WinVO, (), (win))

} // namespace korvane::lobby
