#pragma once

#include "lobby/model/vo/LobbyLocale.hpp"

#include <string>
#include <string_view>

namespace korvane::core {
class Logger;
}

namespace korvane::platform {
class SharedObject;
class SharedObjects;
} // namespace korvane::platform

namespace korvane::lobby {

/// The player's language, kept on the device, and the lobby's texts in it.
class LobbyLocaleModel {
public:
    LobbyLocaleModel(core::Logger& logger, platform::SharedObjects& sharedObjects);

    LobbyLocaleVO localeVO;

    /// "eng", "de" or "hr"; empty until one is stored or set.
    const std::string& locale() const { return _locale; }
    /// Stores the code at once. A game's texts follow at its next entry, the lobby's at the next start.
    void setLocale(std::string locale);

    /// The text of a LobbyMessageID; empty, with a warning, when the locale lacks it.
    std::string getMessage(std::string_view id) const;
    /// The game's display name, or its id when the locale has none.
    std::string getGameNameForID(std::string_view id) const;
    /// `getMessage`, with the game's display name in place of "%gameName".
    std::string getMessageAboutGame(std::string_view id, std::string_view gameId) const;

private:
    core::Logger& _logger;
    platform::SharedObject& _appData;
    std::string _locale;
};

} // namespace korvane::lobby
