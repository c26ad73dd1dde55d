#pragma once

#include "core/Signal.hpp"
#include "platform/Image.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace korvane::platform {

/// The system's store for secrets.
class IKeychain {
public:
    virtual ~IKeychain() = default;

    virtual std::optional<std::string> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
};

struct RatingSettings {
    int daysUntilPrompt = 0;
    int daysBeforeReminding = 0;
    std::string androidApplicationId;
    std::string iosApplicationId;
};

/// The prompt that asks the player to rate the application in its store.
class IRatingPrompt {
public:
    virtual ~IRatingPrompt() = default;

    /// Names what happened to the dialog: it was shown or cancelled, or the player chose to rate, wait or decline.
    core::Signal<std::string> dialogEvent;

    virtual std::string version() const = 0;
    virtual std::string state() const = 0;
    virtual void configure(const RatingSettings& settings) = 0;
    virtual void applicationLaunched() = 0;
    virtual void significantEvent() = 0;
    virtual void showDialog() = 0;
};

enum class DisplayMode {
    Normal,
    Fullscreen,
    FullscreenWithStatusBar,
    Immersive,
    NavigationVisible,
    NavigationLowProfile,
    NavigationHidden
};

struct Alarm {
    int id = 0;
    std::string data;
};

/// What a phone or tablet lets an application control and hear of.
class IDeviceControls {
public:
    virtual ~IDeviceControls() = default;

    /// Carries the system's code for the reason.
    core::Signal<std::string> applicationDeactivated;
    core::Signal<> navigationChanged;
    /// Carries the key.
    core::Signal<std::string> settingChanged;
    core::Signal<Alarm> alarmRang;
    core::Signal<std::string> orientationChanged;

    virtual std::string version() const = 0;

    virtual void openSettingsScreen() = 0;
    virtual std::string setting(const std::string& key) const = 0;
    virtual void setSetting(const std::string& key, const std::string& value) = 0;

    virtual void setDisplayMode(DisplayMode mode) = 0;
    virtual void setStatusBarColour(std::uint32_t rgb, double opacity) = 0;
    virtual int statusBarHeight() const = 0;
    /// Tells whether the system agreed to start the application with the device.
    virtual bool setAutoStart(bool enabled) = 0;

    virtual void registerAlarmManager() = 0;
    /// Schedules an alarm that launches the application, and gives its id.
    virtual int setAlarm(double secondsAhead) = 0;
    virtual void cancelAlarm(int id) = 0;

    virtual void setOrientationEvents(bool enabled) = 0;
    virtual bool screenReaderEnabled() const = 0;

    /// Covers the application with a picture.
    virtual void addOverlay(const Image& picture) = 0;
    virtual void removeOverlay() = 0;
};

} // namespace korvane::platform
