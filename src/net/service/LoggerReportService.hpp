#pragma once

#include "core/Record.hpp"
#include "core/Scope.hpp"

#include <deque>

namespace korvane::core {
class Logger;
struct LogLine;
} // namespace korvane::core

namespace korvane::net {

class DeviceModel;
class ISocketService;
class UserModel;

class ILoggerReportService {
public:
    virtual ~ILoggerReportService() = default;
};

/// The log target that sends warnings and errors to the server. Those logged without a connection wait, and go out
/// newest first with the next line logged while there is one.
class LoggerReportService final : public ILoggerReportService {
public:
    /// Beyond this the oldest waiting line is dropped, so that a long outage cannot exhaust the memory.
    static constexpr std::size_t MAX_QUEUED = 1000;

    LoggerReportService(ISocketService& socket, const UserModel& user, const DeviceModel& device, core::Logger& logger);

private:
    void log(const core::LogLine& line);
    void flush();

    ISocketService& _socket;
    const UserModel& _user;
    const DeviceModel& _device;
    std::deque<core::SharedJson> _queue;
    bool _flushing = false;
    core::Scope _scope;
};

} // namespace korvane::net
