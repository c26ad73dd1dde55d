/*
 * Looks up a game's texts by id in one of three separate lists, all through one helper that turns
 * a failed search into an exception.
 */
#include "game/model/vo/GameLocale.hpp"

#include <stdexcept>

namespace korvane::game {

using lobby::MessageLocaleVO;

namespace {

// Returns a reference into the given list, so it is valid only while that list is unchanged. The
// what text serves only the exception's message.
const MessageLocaleVO& entryOf(const std::vector<MessageLocaleVO>& list, std::string_view id, std::string_view what) {
    if (const auto* entry = lobby::findMessage(list, id)) {
        return *entry;
    }
    throw std::out_of_range("missing " + std::string(what) + " for id: " + std::string(id));
}

} // namespace

const std::string& GameLocaleVO::getInfoStatusMessageById(std::string_view id) const {
    return entryOf(infoStatus, id, "message").message;
}

const MessageLocaleVO& GameLocaleVO::getInfoStatusMessageVOById(std::string_view id) const {
    return entryOf(infoStatus, id, "messageVO");
}

const std::string& GameLocaleVO::getGamePopUpMessageForID(std::string_view id) const {
    return entryOf(popUp, id, "popup").message;
}

const std::string& GameLocaleVO::getGameDisplayTextForID(std::string_view id) const {
    return entryOf(display, id, "popup").message;
}

} // namespace korvane::game
