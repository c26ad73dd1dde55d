/*
 * Binds the lobby's menu and pop-up presses one to one to commands. None has a guard or once(), so
 * a check on login, network or repeated presses has to be made in the command itself.
 */
#include "app/config/AppConfig.hpp"
#include "core/CommandMap.hpp"
#include "lobby/command/Menu.hpp"
#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::app {

void AppConfig::mapScreenCommands() const {
    using namespace lobby;

    commands.map<LobbySoundToggled, LobbySoundToggledCommand>();
    commands.map<ClosePopUpClicked, ClosePopUpClickedCommand>();
    commands.map<InfoClicked, InfoClickedCommand>();
    commands.map<SupportClicked, SupportClickedCommand>();
    commands.map<TermOfServiceClicked, TermOfServiceClickedCommand>();
    commands.map<PrivacyPolicyClicked, PrivacyPolicyClickedCommand>();
    commands.map<SendToServerClicked, SendToServerClickedCommand>();
    commands.map<SettingsClicked, SettingsClickedCommand>();
}

} // namespace korvane::app
