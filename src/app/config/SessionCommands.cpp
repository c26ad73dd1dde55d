#include "app/config/AppConfig.hpp"
#include "core/CommandMap.hpp"

namespace korvane::app {

void AppConfig::mapSessionCommands() const {}

} // namespace korvane::app
