#pragma once

#include "platform/storage/Files.hpp"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace korvane::core {
class Logger;
}

namespace korvane::platform {

/// A named record that lasts from one run to the next, as one JSON object in application storage.
/// A damaged file is set aside with a warning. One that cannot be read is left alone, and the record then lasts
/// only for this run. Every change is saved at once; one that cannot be is logged, kept in memory and gives false.
/// What a save that was cut short left beside the file is deleted when the record is read.
class SharedObject {
public:
    SharedObject(IFiles& files, core::Logger& logger, Path file);
    ~SharedObject();

    /// Always an object.
    const nlohmann::json& data() const { return *_data; }
    /// The text under the key; "" when there is none.
    std::string text(std::string_view key) const;

    bool set(std::string_view key, nlohmann::json value);
    bool setText(std::string_view key, std::string_view text);
    /// Sets every key of the object `values` in one write, and keeps the other keys.
    bool update(const nlohmann::json& values);
    bool erase(std::string_view key);

private:
    void load();
    void setAside();
    bool save();

    IFiles& _files;
    core::Logger& _logger;
    Path _file;
    std::unique_ptr<nlohmann::json> _data;
    bool _mayWrite = true;
};

/// The client's shared objects, such as "appData".
class SharedObjects {
public:
    SharedObjects(IFiles& files, core::Logger& logger) : _files(files), _logger(logger) {}

    /// Read at the first call, and the same object afterwards.
    SharedObject& open(std::string_view name);

private:
    IFiles& _files;
    core::Logger& _logger;
    std::map<std::string, SharedObject, std::less<>> _opened;
};

} // namespace korvane::platform
