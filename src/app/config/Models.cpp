#include "app/config/AppConfig.hpp"
#include "core/Injector.hpp"

namespace korvane::app {

void AppConfig::mapModels() const {}

} // namespace korvane::app
