#include "net/service/DeviceInfoService.hpp"

#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "core/Number.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/service/SocketService.hpp"
#include "platform/storage/SharedObjects.hpp"
#include "platform/system/System.hpp"

#include <limits>

namespace korvane::net {

namespace {

using core::Json;

/// The id is a guest's only credential, so it comes from the operating system and never from the client's seed.
std::string newDeviceId() {
    return "UID-" + core::shortestText(core::Random().real() * std::numeric_limits<double>::max());
}

std::string deviceTokenOf(const Json& message) {
    return core::asText(core::at(message, "deviceToken")).value_or("");
}

} // namespace

void MobileDeviceInfoService::sendDeviceInfo() {
    _logger.debug(" Send customer device Info /device");
    platform::SharedObject& appData = _sharedObjects.open("appData");
    if (appData.text("deviceID").empty())
        appData.update(newDeviceRecord());
    _device.deviceID = appData.text("deviceID");
    // The id is a guest's credential: the line tells only that there is one.
    _logger.debug("DEVICE ID ********");

    Json request = appData.data();
    request["cmd"] = "/device";
    _reply.awaitMatching(
        "/device", [](const Json& message) { return !deviceTokenOf(message).empty(); },
        [this](const Json& reply) { _device.setDeviceToken(deviceTokenOf(reply)); });
    _socket.sendToServer(request);
}

Json MobileDeviceInfoService::newDeviceRecord() const {
    const engine::Stage& stage = _engine.stage();
    return {{"deviceID", newDeviceId()},
            {"deviceType", _system.osName()},
            {"dpi", _system.dpi()},
            {"screenResolution",
             fmt::format("{}x{}", core::truncated(stage.stageWidth()), core::truncated(stage.stageHeight()))}};
}

} // namespace korvane::net
