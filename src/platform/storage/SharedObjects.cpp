/*
 * Holds a JSON object in memory and writes the whole of it to its file after each change.
 * Construction loads the file, sets damaged content aside, and clears leftovers of unfinished
 * saves. Disk errors are logged, not thrown, so callers carry on with the values in memory.
 * `SharedObjects` hands out one such object for each name.
 */
#include "platform/storage/SharedObjects.hpp"

#include "core/Json.hpp"
#include "core/Logger.hpp"

namespace korvane::platform {
namespace {

std::optional<core::Json> parseObject(std::string_view text) {
    try {
        core::Json parsed = core::parseJson(text);
        // Valid JSON that is not an object, such as "[1]", counts as damaged too.
        return parsed.is_object() ? std::optional(std::move(parsed)) : std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace

SharedObject::SharedObject(IFiles& files, core::Logger& logger, Path file)
    : _files(files), _logger(logger), _file(std::move(file)),
      _data(std::make_unique<core::Json>(core::Json::object())) {
    try {
        load();
    } catch (const std::exception& error) {
        // The file may hold good data that just could not be read, and a save would overwrite it
        // with the nearly empty object in memory.
        _mayWrite = false;
        _logger.warn("{}. It stays as it is, and changes last only for this run", error.what());
    }
    // A save that a kill cut short left its unfinished copy, which nothing else would ever delete.
    try {
        removeUnfinishedWrites(_files, _file);
    } catch (const std::exception& error) {
        _logger.warn("{}. What an unfinished save left stays until a later start", error.what());
    }
}

SharedObject::~SharedObject() = default;

std::string SharedObject::text(std::string_view key) const {
    const auto found = _data->find(key);
    return found == _data->end() ? "" : core::asText(*found).value_or("");
}

bool SharedObject::set(std::string_view key, core::Json value) {
    (*_data)[key] = std::move(value);
    // On false the new value still stands in memory.
    return save();
}

bool SharedObject::setText(std::string_view key, std::string_view text) {
    return set(key, text);
}

bool SharedObject::update(const core::Json& values) {
    // Replaces the value of a key as a whole; nested objects are not merged.
    _data->update(values);
    return save();
}

bool SharedObject::erase(std::string_view key) {
    _data->erase(std::string(key));
    return save();
}

void SharedObject::load() {
    if (!_files.exists(_file)) {
        return;
    }
    if (auto stored = parseObject(_files.read(_file))) {
        *_data = std::move(*stored);
    } else {
        setAside();
    }
}

void SharedObject::setAside() {
    Path aside = _file.string() + ".damaged";
    // Earlier damaged files are kept: when ".damaged" is taken, ".damaged-2" is tried next, then
    // ".damaged-3".
    for (int number = 2; _files.exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    _files.rename(_file, aside);
    _logger.warn("{} was damaged and is set aside as {}", _file.string(), aside.filename().string());
}

bool SharedObject::save() {
    if (!_mayWrite) {
        return false;
    }
    try {
        _files.write(_file, core::jsonText(*_data));
        return true;
    } catch (const std::exception& error) {
        _logger.warn("A setting was not saved. {}", error.what());
        return false;
    }
}

SharedObject& SharedObjects::open(std::string_view name) {
    const Path file = _files.storageRoot() / fmt::format("{}.json", name);
    // Builds the object on the first call for a name and returns that same one afterwards.
    // `DefaultsStore` keeps the reference, so an entry must not move once opened.
    return _opened.try_emplace(std::string(name), _files, _logger, file).first->second;
}

} // namespace korvane::platform
