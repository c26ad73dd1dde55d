#pragma once

#include "core/Signal.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace korvane::platform {

class SharedObject;
class SharedObjects;

/// The player's settings by key, kept from one run to the next.
class DefaultsStore {
public:
    explicit DefaultsStore(SharedObjects& objects);

    /// Carries the key that was written.
    core::Signal<std::string> changed;

    /// "" for a key that was never written.
    std::string getString(std::string_view key) const;
    void setString(std::string_view key, std::string_view text);
    /// Null for a key that was never written.
    nlohmann::json getObject(std::string_view key) const;
    void setObject(std::string_view key, nlohmann::json object);

private:
    SharedObject& _stored;
};

} // namespace korvane::platform
