/*
 * Converts log levels to and from their names, and formats the patterned messages before log hands
 * them on.
 */
#include "core/Logger.hpp"

#include "core/Text.hpp"

#include <algorithm>
#include <array>

namespace korvane::core {
namespace {

// Indexed by LogLevel's values, so both must keep the same order: "warn" is found at 2, which is
// LogLevel::Warn.
constexpr std::array<std::string_view, 5> LEVEL_NAMES{"DEBUG", "INFO", "WARN", "ERROR", "FATAL"};

} // namespace

std::string_view nameOf(LogLevel level) {
    return LEVEL_NAMES.at(static_cast<std::size_t>(level));
}

std::optional<LogLevel> logLevelNamed(std::string_view name) {
    const auto* found = std::ranges::find(LEVEL_NAMES, upperCase(name));
    if (found == LEVEL_NAMES.end())
        return std::nullopt;
    return static_cast<LogLevel>(found - LEVEL_NAMES.begin());
}

void Logger::write(LogLevel level, fmt::string_view pattern, fmt::format_args values) {
    log(level, fmt::vformat(pattern, values));
}

} // namespace korvane::core
