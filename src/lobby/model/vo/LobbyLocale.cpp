#include "lobby/model/vo/LobbyLocale.hpp"

#include "game/model/vo/FindLast.hpp"

namespace korvane::lobby {
namespace {

std::string textOf(const MessageLocaleVO* entry) {
    return entry ? entry->message : std::string();
}

} // namespace

const MessageLocaleVO* findMessage(const std::vector<MessageLocaleVO>& messages, std::string_view id) {
    return game::findLast(messages, &MessageLocaleVO::id, id);
}

std::string LobbyLocaleVO::getNotificationByID(std::string_view id) const {
    return textOf(findMessage(notifications, id));
}

std::string LobbyLocaleVO::getGameNameByGameID(std::string_view id) const {
    return textOf(findMessage(gameNames, id));
}

} // namespace korvane::lobby
