#include "app/config/AppConfig.hpp"
#include "core/EventRegistry.hpp"

namespace korvane::app {

void AppConfig::nameLobbyEvents() const {}

} // namespace korvane::app
