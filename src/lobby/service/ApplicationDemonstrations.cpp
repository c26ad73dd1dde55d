#include "core/Clock.hpp"
#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "platform/storage/DefaultsStore.hpp"
#include "platform/system/Extensions.hpp"

#include <array>

namespace korvane::lobby {
namespace {

using platform::DisplayMode;

constexpr const char* TEST_KEY = "test";
constexpr const char* TEST_OBJECT_KEY = "test.object";
constexpr int TEST_VALUES = 1000;
constexpr std::array<std::pair<const char*, const char*>, 4> TEST_SETTINGS{
    {{"test.name", "Brannock"}, {"test.enabled", "true"}, {"test.level", "0.5"}, {"test.choice", "2"}}};

} // namespace

void ApplicationService::defaults_setValue() {
    _defaults.setString(TEST_KEY, fmt::format("some_value_{}", _engine.random().below(TEST_VALUES)));
}

void ApplicationService::defaults_getValue() {
    _logger.debug("{} = {}", TEST_KEY, _defaults.getString(TEST_KEY));
}

void ApplicationService::defaults_setObject() {
    _defaults.setObject(TEST_OBJECT_KEY, {{"text", "some_text"}, {"number", 3}});
}

void ApplicationService::defaults_getObject() {
    const core::Json object = _defaults.getObject(TEST_OBJECT_KEY);
    _logger.debug("{} = {}", TEST_OBJECT_KEY, object.is_null() ? "absent" : core::jsonText(object));
}

void ApplicationService::keychain_remove() {
    if (auto* secrets = keychain()) {
        secrets->remove(TEST_KEY);
    }
}

void ApplicationService::settings_openSettingsScreen() {
    if (auto* device = controls()) {
        device->openSettingsScreen();
    }
}

void ApplicationService::settings_get() {
    if (auto* device = controls()) {
        for (const auto& [key, value] : TEST_SETTINGS) {
            _logger.debug("{} = {}", key, device->setting(key));
        }
    }
}

void ApplicationService::settings_set() {
    if (auto* device = controls()) {
        for (const auto& [key, value] : TEST_SETTINGS) {
            device->setSetting(key, value);
        }
    }
}

void ApplicationService::setDisplayMode(DisplayMode mode) {
    if (auto* device = controls()) {
        device->setDisplayMode(mode);
    }
}

void ApplicationService::setDisplayMode_UI_NAVIGATION_LOW_PROFILE() {
    setDisplayMode(DisplayMode::NavigationLowProfile);
}

void ApplicationService::setDisplayMode_UI_NAVIGATION_VISIBLE() {
    setDisplayMode(DisplayMode::NavigationVisible);
}

void ApplicationService::setDisplayMode_FULLSCREEN() {
    setDisplayMode(DisplayMode::Fullscreen);
}

void ApplicationService::setDisplayMode_FULLSCREEN_WITH_STATUSBAR() {
    setDisplayMode(DisplayMode::FullscreenWithStatusBar);
}

void ApplicationService::setDisplayMode_IMMERSIVE() {
    setDisplayMode(DisplayMode::Immersive);
}

void ApplicationService::setDisplayMode_NORMAL() {
    setDisplayMode(DisplayMode::Normal);
}

void ApplicationService::setDisplayMode_UI_NAVIGATION_HIDE() {
    setDisplayMode(DisplayMode::NavigationHidden);
}

void ApplicationService::setStatusBarColour() {
    constexpr std::uint32_t RED = 0xff0000;
    constexpr double OPACITY = 0.4;
    if (auto* device = controls()) {
        device->setStatusBarColour(RED, OPACITY);
    }
}

void ApplicationService::getStatusBarHeight() {
    if (auto* device = controls()) {
        _logger.debug("status bar height: {}", device->statusBarHeight());
    }
}

void ApplicationService::setAutoStart() {
    if (auto* device = controls()) {
        _logger.debug("automatic start: {}", device->setAutoStart(true));
    }
}

void ApplicationService::setAlarm() {
    constexpr double SECONDS_AHEAD = 10;
    if (auto* device = controls()) {
        _alarms.push_back(device->setAlarm(SECONDS_AHEAD));
    }
}

void ApplicationService::cancelAlarm() {
    if (auto* device = controls(); device != nullptr && !_alarms.empty()) {
        device->cancelAlarm(_alarms.front());
        _alarms.pop_front();
    }
}

void ApplicationService::startGeneratingDeviceOrientationEvents() {
    if (auto* device = controls()) {
        _orientationListener.cancel();
        _orientationListener = device->orientationChanged.add(
            _scope, [this](const std::string& orientation) { _logger.debug("orientation: {}", orientation); });
        device->setOrientationEvents(true);
    }
}

void ApplicationService::stopGeneratingDeviceOrientationEvents() {
    if (auto* device = controls()) {
        device->setOrientationEvents(false);
        _orientationListener.cancel();
    }
}

void ApplicationService::printAccessibility() {
    if (auto* device = controls()) {
        _logger.debug("screen reader enabled: {}", device->screenReaderEnabled());
    }
}

void ApplicationService::addOverlay() {
    constexpr double SHOWN_MILLISECONDS = 5000;
    if (auto* device = controls()) {
        device->addOverlay(_engine.screenshot());
        _overlayRemoval.cancel();
        _overlayRemoval = _engine.timerClock().after(_scope, SHOWN_MILLISECONDS, [this] { removeOverlay(); });
    }
}

void ApplicationService::removeOverlay() {
    if (auto* device = controls()) {
        _overlayRemoval.cancel();
        device->removeOverlay();
    }
}

} // namespace korvane::lobby
