#include "app/config/AppConfig.hpp"
#include "core/CommandMap.hpp"

namespace korvane::app {

void AppConfig::mapSocialCommands() const {}

} // namespace korvane::app
