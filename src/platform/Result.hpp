#pragma once

#include <optional>
#include <string>
#include <system_error>

namespace korvane::platform {

/// What work done elsewhere came to: its value, or else the text of the error that it threw.
template <typename T>
struct Result {
    std::optional<T> value;
    std::string error;
    /// The system's code, where the error came from the system: a full disk for one.
    std::error_code cause;
};

} // namespace korvane::platform
