#include "app/config/AppConfig.hpp"
#include "core/CommandMap.hpp"

namespace korvane::app {

void AppConfig::mapSlotCommands() const {}

} // namespace korvane::app
