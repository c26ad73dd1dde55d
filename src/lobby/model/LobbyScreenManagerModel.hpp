#pragma once

#include "lobby/model/vo/LobbyScreenName.hpp"

#include <set>
#include <string>
#include <string_view>

namespace korvane::core {
class Logger;
}

namespace korvane::lobby {

struct ShowScreen;

/// The lobby's named screens, and the one that shows.
class LobbyScreenManagerModel {
public:
    LobbyScreenManagerModel(core::Logger& logger, ShowScreen& showScreen) : _logger(logger), _showScreen(showScreen) {}

    void addScreen(std::string_view name);
    /// Does nothing for the current screen, or for one that was never added.
    void setScreen(std::string_view name);
    /// A LobbyScreenName; empty before the first screen.
    const std::string& currentScreen() const { return _currentScreen; }

private:
    core::Logger& _logger;
    ShowScreen& _showScreen;
    std::set<std::string, std::less<>> _screens;
    std::string _currentScreen;
};

} // namespace korvane::lobby
