#include "net/service/LoggerReportService.hpp"

#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "core/ScopeExit.hpp"
#include "net/service/Request.hpp"
#include "net/service/SocketService.hpp"

namespace korvane::net {

namespace {

constexpr std::string_view LOG_COMMAND = "/log";

} // namespace

LoggerReportService::LoggerReportService(ISocketService& socket, const UserModel& user, const DeviceModel& device,
                                         core::Logger& logger)
    : _socket(socket), _user(user), _device(device) {
    logger.logged.add(_scope, this, &LoggerReportService::log);
}

void LoggerReportService::log(const core::LogLine& line) {
    flush();
    if (line.level < core::LogLevel::Warn)
        return;
    if (_queue.size() == MAX_QUEUED)
        _queue.pop_front();
    _queue.push_back(core::share(
        makeRequest(LOG_COMMAND, _user, _device, {{"message", line.message}, {"logLevel", core::nameOf(line.level)}})));
    flush();
}

void LoggerReportService::flush() {
    // Sending logs, and those lines come back here.
    if (std::exchange(_flushing, true))
        return;
    // A send that throws must not silence the log target for the rest of the run.
    const core::ScopeExit done([this] { _flushing = false; });
    while (!_queue.empty() && _socket.connected()) {
        const auto request = std::move(_queue.back());
        _queue.pop_back();
        _socket.sendToServer(*request);
    }
}

} // namespace korvane::net
