/*
 * Keeps settings in the shared object named "defaults": reads come from its memory, and both
 * setters end in `setObject`, which saves.
 */
#include "platform/storage/DefaultsStore.hpp"

#include "platform/storage/SharedObjects.hpp"

#include <nlohmann/json.hpp>

namespace korvane::platform {

DefaultsStore::DefaultsStore(SharedObjects& objects) : _stored(objects.open("defaults")) {}

std::string DefaultsStore::getString(std::string_view key) const {
    return _stored.text(key);
}

void DefaultsStore::setString(std::string_view key, std::string_view text) {
    setObject(key, text);
}

nlohmann::json DefaultsStore::getObject(std::string_view key) const {
    return _stored.data().value(std::string(key), nlohmann::json());
}

void DefaultsStore::setObject(std::string_view key, nlohmann::json object) {
    _stored.set(key, std::move(object));
    // Sent after the value is in place, even if it is unchanged or could not be saved.
    changed.dispatch(std::string(key));
}

} // namespace korvane::platform
