#include "lobby/service/DeviceServices.hpp"

#include "core/Logger.hpp"
#include "lobby/Config.hpp"
#include "platform/system/Extensions.hpp"
#include "platform/system/System.hpp"

namespace korvane::lobby {

void ApplicationRaterService::init() {
    constexpr int WEEK = 7;
    try {
        auto* prompt = _system.ratingPrompt();
        if (prompt == nullptr) {
            return _logger.trace("rating prompt not supported");
        }
        _logger.trace(fmt::format("rating prompt {}: {}", prompt->version(), prompt->state()));
        prompt->dialogEvent.add(_scope, &_logger, &core::Logger::trace);
        prompt->configure({.daysUntilPrompt = WEEK,
                           .daysBeforeReminding = WEEK,
                           .androidApplicationId = _config.applicationIdAndroid,
                           .iosApplicationId = _config.appStoreId});
        prompt->applicationLaunched();
    } catch (const std::exception& error) {
        _logger.trace(fmt::format("ERROR::{}", error.what()));
    }
}

void ApplicationRaterService::askForRating() {
    if (auto* prompt = _system.ratingPrompt()) {
        prompt->significantEvent();
        prompt->showDialog();
    }
}

GetAppVersionService::GetAppVersionService(const platform::ISystem& system)
    : _appVersion(system.applicationVersion()) {}

void WebsiteService::launchWebsite(const std::string& url) {
    try {
        _system.openUrl(url);
    } catch (const std::exception& error) {
        _logger.warn("{}", error.what());
    }
}

} // namespace korvane::lobby
