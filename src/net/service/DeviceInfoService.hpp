#pragma once

#include "net/service/Request.hpp"

namespace korvane::core {
class Logger;
}

namespace korvane::engine {
class Engine;
}

namespace korvane::platform {
class ISystem;
class SharedObjects;
} // namespace korvane::platform

namespace korvane::net {

/// Registers the device with the server.
class IDeviceInfoService {
public:
    virtual ~IDeviceInfoService() = default;

    /// Sends the stored device record, which it makes on the first run. The reply's token goes to the `DeviceModel`.
    virtual void sendDeviceInfo() = 0;
};

class MobileDeviceInfoService final : public IDeviceInfoService {
public:
    MobileDeviceInfoService(ISocketService& socket, DeviceModel& device, platform::SharedObjects& sharedObjects,
                            platform::ISystem& system, engine::Engine& engine, core::Logger& logger)
        : _socket(socket), _device(device), _sharedObjects(sharedObjects), _system(system), _engine(engine),
          _logger(logger), _reply(socket) {}

    void sendDeviceInfo() override;

private:
    core::Json newDeviceRecord() const;

    ISocketService& _socket;
    DeviceModel& _device;
    platform::SharedObjects& _sharedObjects;
    platform::ISystem& _system;
    engine::Engine& _engine;
    core::Logger& _logger;
    ReplyListener _reply;
};

} // namespace korvane::net
