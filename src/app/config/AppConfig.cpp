/*
 * Runs the mapping steps in a fixed order: events and their commands, then models and mediators,
 * and last the services that may need them.
 */
#include "app/config/AppConfig.hpp"

#include "core/Logger.hpp"

namespace korvane::app {

void AppConfig::configure() const {
    logger.debug("Configuring Mappings");
    mapSignals();
    mapModels();
    mapMediators();
    mapServices();
}

void AppConfig::mapSignals() const {
    declareEvents();
    mapLobbyCommands();
    mapSessionCommands();
    mapScreenCommands();
    mapSocialCommands();
    mapSlotCommands();
    nameLobbyEvents();
    nameGameEvents();
}

} // namespace korvane::app
