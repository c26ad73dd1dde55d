#include "app/config/AppConfig.hpp"
#include "core/MediatorMap.hpp"

namespace korvane::app {

void AppConfig::mapMediators() const {}

} // namespace korvane::app
