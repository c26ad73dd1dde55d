#pragma once

#include "core/Signal.hpp"

#include <fmt/core.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::core {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

/// "DEBUG", "INFO", "WARN", "ERROR" or "FATAL".
std::string_view nameOf(LogLevel level);
/// The level of that name, in any letter case.
std::optional<LogLevel> logLevelNamed(std::string_view name);

struct LogLine {
    LogLevel level = LogLevel::Debug;
    std::string message;
};

/// Hands each line to its targets at once. Log JSON through `maskedText`, so that no secret shows.
class Logger {
public:
    /// How the line about an error that reached the loop's boundary begins.
    static constexpr std::string_view UNHANDLED = "Unhandled error: ";

    /// A log target is a listener of this signal.
    Signal<LogLine> logged;
    /// The debug trace: notes for a developer's console that reach no log target.
    Signal<std::string> traced;

    void log(LogLevel level, std::string message) { logged.dispatch({level, std::move(message)}); }
    void trace(std::string text) { traced.dispatch(std::move(text)); }

    template <class... Values>
    void debug(fmt::format_string<Values...> pattern, Values&&... values) {
        write(LogLevel::Debug, pattern, fmt::make_format_args(values...));
    }
    template <class... Values>
    void info(fmt::format_string<Values...> pattern, Values&&... values) {
        write(LogLevel::Info, pattern, fmt::make_format_args(values...));
    }
    template <class... Values>
    void warn(fmt::format_string<Values...> pattern, Values&&... values) {
        write(LogLevel::Warn, pattern, fmt::make_format_args(values...));
    }
    template <class... Values>
    void error(fmt::format_string<Values...> pattern, Values&&... values) {
        write(LogLevel::Error, pattern, fmt::make_format_args(values...));
    }
    template <class... Values>
    void fatal(fmt::format_string<Values...> pattern, Values&&... values) {
        write(LogLevel::Fatal, pattern, fmt::make_format_args(values...));
    }

    /// The loop's boundary: runs one input, timer or message, so that an error in it ends only that.
    template <class Work>
    void contain(Work&& work) {
        try {
            work();
        } catch (const std::exception& failure) {
            error("{}{}", UNHANDLED, failure.what());
        }
    }

private:
    void write(LogLevel level, fmt::string_view pattern, fmt::format_args values);
};

} // namespace korvane::core
