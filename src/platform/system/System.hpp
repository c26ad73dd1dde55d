#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvane::platform {

class IDeviceControls;
class IKeychain;
class IRatingPrompt;

/// Whether the device may dim its screen and sleep while nobody touches it.
enum class IdleMode { Normal, KeepAwake };

struct DeviceDetails {
    std::string name;
    std::string brand;
    std::string manufacturer;
    std::string device;
    std::string model;
    std::string product;
    std::string phone;
    std::string systemName;
    std::string systemType;
    std::string systemVersion;
    std::string apiLevel;
    std::filesystem::path documentsFolder;
    std::filesystem::path userFolder;
};

/// The operating system's services.
class ISystem {
public:
    virtual ~ISystem() = default;

    virtual IdleMode idleMode() const = 0;
    virtual void setIdleMode(IdleMode mode) = 0;

    /// Opens an http, https or mailto address in the player's own program for it. Throws for any other address.
    virtual void openUrl(const std::string& url) = 0;

    /// The system's name and version, as in "Linux 6.1.0".
    virtual std::string osName() const = 0;
    virtual double dpi() const = 0;
    virtual std::string applicationVersion() const = 0;
    virtual DeviceDetails details() const = 0;
    /// Tells this device from others for one vendor, and cannot be traced to the machine's own id. "" if unknown.
    virtual std::string uniqueId(std::string_view vendor) const = 0;

    /// Each is null where the device does not support it.
    virtual IKeychain* keychain() { return nullptr; }
    virtual IRatingPrompt* ratingPrompt() { return nullptr; }
    virtual IDeviceControls* controls() { return nullptr; }
};

} // namespace korvane::platform
