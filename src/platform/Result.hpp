#pragma once

#include <optional>
#include <string>

namespace korvane::platform {

/// What work done elsewhere came to: its value, or else the text of the error that it threw.
template <typename T>
struct Result {
    std::optional<T> value;
    std::string error;
};

} // namespace korvane::platform
