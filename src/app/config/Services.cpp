#include "app/config/AppConfig.hpp"
#include "core/Injector.hpp"

namespace korvane::app {

void AppConfig::mapServices() const {}

} // namespace korvane::app
