/*
 * Loads the stored language code at construction, writes it back on each change, and looks up
 * texts in `localeVO`. A missing message is logged and stays empty, whereas a missing game name is
 * replaced by the id without a warning.
 */
#include "lobby/model/LobbyLocaleModel.hpp"

#include "core/Logger.hpp"
#include "core/Text.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "platform/storage/SharedObjects.hpp"

namespace korvane::lobby {
namespace {

constexpr std::string_view APP_DATA = "appData";
constexpr std::string_view LOCALE_KEY = "locale";

} // namespace

// Members are initialised in the order of their declaration, so `_appData` must stay declared
// ahead of `_locale`, which is read from it.
LobbyLocaleModel::LobbyLocaleModel(core::Logger& logger, platform::SharedObjects& sharedObjects)
    : _logger(logger), _appData(sharedObjects.open(APP_DATA)), _locale(_appData.text(LOCALE_KEY)) {}

void LobbyLocaleModel::setLocale(std::string locale) {
    _locale = std::move(locale);
    // Stores the member, because the parameter has been moved from.
    _appData.setText(LOCALE_KEY, _locale);
}

std::string LobbyLocaleModel::getMessage(std::string_view id) const {
    std::string message = localeVO.getNotificationByID(id);
    if (message.empty())
        _logger.warn("message requested is null for id: {}", id);
    return message;
}

std::string LobbyLocaleModel::getGameNameForID(std::string_view id) const {
    const std::string name = localeVO.getGameNameByGameID(id);
    return name.empty() ? std::string(id) : name;
}

std::string LobbyLocaleModel::getMessageAboutGame(std::string_view id, std::string_view gameId) const {
    // A game without a display name still appears in the text, under its id.
    return core::replacedFirst(getMessage(id), LobbyMessageWildChar::GAME_NAME, getGameNameForID(gameId));
}

} // namespace korvane::lobby
