#include "app/config/AppConfig.hpp"
#include "core/CommandMap.hpp"

namespace korvane::app {

void AppConfig::mapLobbyCommands() const {}

} // namespace korvane::app
