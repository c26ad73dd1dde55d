#include "app/config/AppConfig.hpp"
#include "core/Injector.hpp"

namespace korvane::app {

void AppConfig::declareEvents() const {}

} // namespace korvane::app
