#pragma once

#include "core/Record.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korvane::lobby {

/// One text of a lobby or game locale. Only a game's info bar uses the fields after `message`.
struct MessageLocaleVO {
    std::string id;
    std::string message;
    double duration = 3; // seconds
    bool repeat = false;
    bool clear = false;
};
BOOST_DESCRIBE_STRUCT(MessageLocaleVO, (), (id, message, duration, repeat, clear))

/// The entry with exactly that id, or null. Of two entries with one id the later wins.
const MessageLocaleVO* findMessage(const std::vector<MessageLocaleVO>& messages, std::string_view id);

/// The lobby's texts in one language.
struct LobbyLocaleVO {
    std::vector<MessageLocaleVO> messages;
    std::vector<MessageLocaleVO> notifications;
    std::vector<MessageLocaleVO> gameNames;

    /// Both give the empty text for an id that the locale lacks.
    std::string getNotificationByID(std::string_view id) const;
    std::string getGameNameByGameID(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(LobbyLocaleVO, (), (messages, notifications, gameNames))

} // namespace korvane::lobby
