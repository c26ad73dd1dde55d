/*
 * Answers the presses of the menu's buttons: some show a box through the notification model, some
 * open a web page whose address the lobby model holds, one flips the lobby's sound, and the last
 * two only write a debug line. The commands hold nothing but references, so whatever lasts between
 * two presses lives in the models, the services and the stored default.
 */
#include "lobby/command/Menu.hpp"

#include "core/Logger.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "lobby/service/DeviceServices.hpp"
#include "lobby/service/SoundService.hpp"

namespace korvane::lobby {
namespace {

// An empty address opens nothing. It leaves a warning that names the setting, so that the press is
// not lost without a trace.
void openPage(IWebsiteService& browser, core::Logger& logger, std::string_view setting, const std::string& address) {
    if (address.empty())
        logger.warn("The lobby configuration gives no {}", setting);
    else
        browser.launchWebsite(address);
}

} // namespace

void InfoClickedCommand::execute() const {
    logger.debug("Executing: Info command...");
    notifications.showInfo();
}

void SettingsClickedCommand::execute() const {
    logger.debug("Executing: Settings command...");
    notifications.showSettings();
}

void LobbySoundToggledCommand::execute() const {
    using Key = ApplicationServiceKey;
    // The model flips first, since both the call to the service and the stored value read the new
    // state: from on to off, disableSounds runs and VALUE_FALSE is stored.
    lobby.soundActive = !lobby.soundActive;
    if (lobby.soundActive)
        sounds.enableSounds();
    else
        sounds.disableSounds();
    application.setDefaultString(Key::LOBBY_SOUND_ENABLED, lobby.soundActive ? Key::VALUE_TRUE : Key::VALUE_FALSE);
}

void SupportClickedCommand::execute() const {
    logger.debug("Executing: SupportClicked Button clicked...");
    openPage(browser, logger, "supportWebsite", lobby.supportWebsite);
}

void TermOfServiceClickedCommand::execute() const {
    logger.debug("Executing: TermOfService Button clicked...");
    openPage(browser, logger, "termsWebsite", lobby.termsWebsite);
}

void PrivacyPolicyClickedCommand::execute() const {
    logger.debug("Executing: PrivacyPolicyClicked Button clicked...");
    openPage(browser, logger, "privacyPolicyWebsite", lobby.privacyPolicyWebsite);
}

void SendToServerClickedCommand::execute() const {
    logger.debug("Executing: SendToServerClickedCommand...");
}

void ClosePopUpClickedCommand::execute() const {
    logger.debug("Executing: ClosePopUpClickedCommand Button clicked...");
}

} // namespace korvane::lobby
