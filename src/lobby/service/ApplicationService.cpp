#include "lobby/service/ApplicationService.hpp"

#include "core/Logger.hpp"
#include "core/WallClock.hpp"
#include "engine/Engine.hpp"
#include "platform/Window.hpp"
#include "platform/storage/DefaultsStore.hpp"
#include "platform/storage/Files.hpp"
#include "platform/system/Extensions.hpp"
#include "platform/system/System.hpp"

#include <fmt/chrono.h>

namespace korvane::lobby {
namespace {

constexpr std::string_view APPLICATION = "com.pellam.brannock";
constexpr std::string_view VENDOR = "com.pellam";

} // namespace

ApplicationService::ApplicationService(platform::ISystem& system, platform::DefaultsStore& defaults,
                                       const platform::IFiles& files, const core::IWallClock& wallClock,
                                       engine::Engine& engine, core::Logger& logger)
    : _system(system), _defaults(defaults), _files(files), _wallClock(wallClock), _engine(engine), _logger(logger) {}

void ApplicationService::init() {
    try {
        _logger.debug("============ APPLICATION SERVICES ============");
        _defaults.changed.add(_scope,
                              [this](const std::string& key) { _logger.debug("defaults_changedHandler(): {}", key); });
        if (auto* device = controls()) {
            _logger.debug("device controls supported, version {}", device->version());
            listenTo(*device);
            device->registerAlarmManager();
        }
        _logger.debug("uniqueId from user : {}", _system.uniqueId(APPLICATION));
    } catch (const std::exception& error) {
        _logger.warn("{}", error.what());
    }
}

void ApplicationService::listenTo(platform::IDeviceControls& controls) {
    controls.applicationDeactivated.add(
        _scope, [this](const std::string& code) { _logger.debug("application deactivated: {}", code); });
    controls.navigationChanged.add(_scope, [this] { _logger.debug("navigation changed"); });
    controls.settingChanged.add(_scope, [this](const std::string& key) { _logger.debug("settings changed: {}", key); });
    controls.alarmRang.add(
        _scope, [this](const platform::Alarm& alarm) { _logger.debug("alarmHandler: [{}] {}", alarm.id, alarm.data); });
}

void ApplicationService::printDeviceInformation() {
    const platform::DeviceDetails device = _system.details();
    _logger.debug("DEVICE INFO ============================");
    _logger.debug("name: {}, brand: {}, manufacturer: {}, device: {}, model: {}, product: {}, phone: {}", device.name,
                  device.brand, device.manufacturer, device.device, device.model, device.product, device.phone);
    _logger.debug("OPERATING SYSTEM =======================");
    _logger.debug("name: {}, type: {}, version: {}, API level: {}", device.systemName, device.systemType,
                  device.systemVersion, device.apiLevel);
    _logger.debug("PATHS ==================================");
    _logger.debug("files: {0}, application storage: {0}", _files.storageRoot().string());
    _logger.debug("DISPLAY METRICS ========================");
    const platform::PixelSize screen = _engine.window().screenSize();
    _logger.debug("density: {0} dpi, height: {1}, width: {2}, horizontal: {0} dpi, vertical: {0} dpi", _system.dpi(),
                  screen.height, screen.width);
}

void ApplicationService::InitLoggingService() {
    const platform::DeviceDetails device = _system.details();
    const std::tm local = fmt::localtime(std::chrono::system_clock::to_time_t(_wallClock.now()));
    const auto offset = std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
    _logger.debug("============ SHOW INFO START ============");
    _logger.debug("application directory: {}", _files.installRoot().string());
    _logger.debug("application storage directory: {}", _files.storageRoot().string());
    _logger.debug("documents directory: {}", device.documentsFolder.string());
    _logger.debug("user directory: {}", device.userFolder.string());
    _logger.debug("local time: {:%Y-%m-%d %H:%M:%S}", local);
    _logger.debug("time zone offset: {} minutes", offset.count());
    _logger.debug("============ SHOW INFO END ============");
}

std::string ApplicationService::getDeviceUDID() {
    std::string id = _system.uniqueId(VENDOR);
    _logger.debug("ID (true) : {}", id);
    return id;
}

std::optional<std::string> ApplicationService::getKeychainValue(const std::string& key) {
    _logger.debug("keychain_get()");
    const auto* secrets = keychain();
    if (secrets == nullptr) {
        return std::nullopt;
    }
    _logger.debug("{} = ******", key);
    return secrets->get(key);
}

void ApplicationService::setKeychainValue(const std::string& key, const std::string& value) {
    _logger.debug("keychain_set()");
    if (auto* secrets = keychain()) {
        secrets->set(key, value);
    }
}

std::string ApplicationService::getDefaultString(std::string_view key) {
    _logger.debug("getString()");
    return _defaults.getString(key);
}

void ApplicationService::setDefaultString(std::string_view key, std::string_view value) {
    _logger.debug("setString()");
    _defaults.setString(key, value);
}

platform::IKeychain* ApplicationService::keychain() {
    auto* secrets = _system.keychain();
    if (secrets == nullptr) {
        _logger.debug("keychain not supported");
    }
    return secrets;
}

platform::IDeviceControls* ApplicationService::controls() {
    auto* device = _system.controls();
    if (device == nullptr) {
        _logger.debug("device controls not supported");
    }
    return device;
}

} // namespace korvane::lobby
