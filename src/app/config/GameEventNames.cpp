#include "app/config/AppConfig.hpp"
#include "core/EventRegistry.hpp"

namespace korvane::app {

void AppConfig::nameGameEvents() const {}

} // namespace korvane::app
