#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::core {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

/// The date and time of day.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual Instant now() const = 0;
};

class SystemWallClock final : public IWallClock {
public:
    Instant now() const override;
};

/// Reads "2024-03-05T07:08:09.250+01:00". The time, its seconds and their fraction may be left out; without "Z" or an
/// offset the time is local.
std::optional<Instant> parseIso8601(std::string_view text);

/// "Tue Mar 5 07:08:09 2024 UTC", in English whatever the locale.
std::string utcText(Instant instant);

} // namespace korvane::core
