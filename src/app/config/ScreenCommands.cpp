#include "app/config/AppConfig.hpp"
#include "core/CommandMap.hpp"

namespace korvane::app {

void AppConfig::mapScreenCommands() const {}

} // namespace korvane::app
