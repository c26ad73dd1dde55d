#pragma once

#include "core/Scope.hpp"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::core {
class IWallClock;
class Logger;
} // namespace korvane::core

namespace korvane::platform {
class DefaultsStore;
class IDeviceControls;
class IFiles;
class IKeychain;
class ISystem;
enum class DisplayMode;
} // namespace korvane::platform

namespace korvane::engine {
class Engine;
}

namespace korvane::lobby {

/// The defaults store, the device's identity and its keychain.
class IApplicationService {
public:
    virtual ~IApplicationService() = default;

    virtual void init() = 0;
    virtual void printDeviceInformation() = 0;
    /// Logs the application's folders and the time.
    virtual void InitLoggingService() = 0;
    virtual std::string getDeviceUDID() = 0;
    /// Nothing where there is no keychain.
    virtual std::optional<std::string> getKeychainValue(const std::string& key) = 0;
    virtual void setKeychainValue(const std::string& key, const std::string& value) = 0;
    /// "" for a key that was never written.
    virtual std::string getDefaultString(std::string_view key) = 0;
    virtual void setDefaultString(std::string_view key, std::string_view value) = 0;
};

class ApplicationService final : public IApplicationService {
public:
    ApplicationService(platform::ISystem& system, platform::DefaultsStore& defaults, const platform::IFiles& files,
                       const core::IWallClock& wallClock, engine::Engine& engine, core::Logger& logger);

    void init() override;
    void printDeviceInformation() override;
    void InitLoggingService() override;
    std::string getDeviceUDID() override;
    std::optional<std::string> getKeychainValue(const std::string& key) override;
    void setKeychainValue(const std::string& key, const std::string& value) override;
    std::string getDefaultString(std::string_view key) override;
    void setDefaultString(std::string_view key, std::string_view value) override;

    // Demonstrations for trying a device out. Where it lacks the facility, they only log that.
    void defaults_setValue();
    void defaults_getValue();
    void defaults_setObject();
    void defaults_getObject();
    void keychain_remove();
    void settings_openSettingsScreen();
    void settings_get();
    void settings_set();
    void setDisplayMode_UI_NAVIGATION_LOW_PROFILE();
    void setDisplayMode_UI_NAVIGATION_VISIBLE();
    void setDisplayMode_FULLSCREEN();
    void setDisplayMode_FULLSCREEN_WITH_STATUSBAR();
    void setDisplayMode_IMMERSIVE();
    void setDisplayMode_NORMAL();
    void setDisplayMode_UI_NAVIGATION_HIDE();
    void setStatusBarColour();
    void getStatusBarHeight();
    void setAutoStart();
    void setAlarm();
    void cancelAlarm();
    void startGeneratingDeviceOrientationEvents();
    void stopGeneratingDeviceOrientationEvents();
    void printAccessibility();
    void addOverlay();
    void removeOverlay();

private:
    void listenTo(platform::IDeviceControls& controls);
    void setDisplayMode(platform::DisplayMode mode);
    /// These log when they give null.
    platform::IKeychain* keychain();
    platform::IDeviceControls* controls();

    platform::ISystem& _system;
    platform::DefaultsStore& _defaults;
    const platform::IFiles& _files;
    const core::IWallClock& _wallClock;
    engine::Engine& _engine;
    core::Logger& _logger;
    std::deque<int> _alarms;
    core::Subscription _orientationListener;
    core::Subscription _overlayRemoval;
    core::Scope _scope;
};

} // namespace korvane::lobby
