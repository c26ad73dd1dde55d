/*
 * Files objects and factories by type, and makes each singleton when `resolve` first needs it.
 * What a factory asks for is resolved, and so listed in `filled`, before the object it makes;
 * emptying that list from the back thus destroys an object before what it was built from. Replaced
 * and unbound objects go to the release pool instead of dying at once.
 */
#include "core/Injector.hpp"

#include "core/Frame.hpp"
#include "core/TypeName.hpp"

#include <unordered_map>

namespace korvane::core {

struct Injector::Mappings {
    struct Mapping {
        Factory factory; // empty for values and transient keys
        std::shared_ptr<void> object;
        bool making = false;
    };

    std::unordered_map<std::type_index, Mapping> byKey;
    std::vector<std::type_index> declared;
    // Pointers into `byKey` survive its growth, as an unordered map rehashes without moving its
    // elements.
    std::vector<Mapping*> filled; // in the order in which they first got an object
};

Injector::Injector(ReleasePool& releasePool) : _releasePool(releasePool), _mappings(std::make_unique<Mappings>()) {
    value<Injector>(*this);
}

Injector::~Injector() {
    _releasePool.drain();
    for (auto& filled = _mappings->filled; !filled.empty(); filled.pop_back()) {
        filled.back()->object.reset();
        // Drained after each object, so that what it let go dies before the singletons made
        // earlier.
        _releasePool.drain();
    }
}

void Injector::define(std::type_index key, Factory factory) {
    if (!_mappings->byKey.try_emplace(key, Mappings::Mapping{std::move(factory)}).second)
        throw std::logic_error(nameOf(key) + " is mapped twice");
    _mappings->declared.push_back(key);
}

void Injector::assign(std::type_index key, std::shared_ptr<void> object) {
    auto& mapping = _mappings->byKey[key];
    if (mapping.object) {
        _releasePool.hold(std::move(mapping.object));
        // Unlisted here and listed again below, so a rebound key counts as the newest and appears
        // once. Unbinding leaves the mapping itself, so the key stays mapped.
        std::erase(_mappings->filled, &mapping);
    }
    mapping.object = std::move(object);
    if (mapping.object)
        _mappings->filled.push_back(&mapping);
}

bool Injector::isMapped(std::type_index key) const {
    return _mappings->byKey.contains(key);
}

// True also for a singleton that is yet to be made, since its factory can supply it.
bool Injector::isBound(std::type_index key) const {
    const auto found = _mappings->byKey.find(key);
    return found != _mappings->byKey.end() && (found->second.object || found->second.factory);
}

void* Injector::resolve(std::type_index key) {
    const auto found = _mappings->byKey.find(key);
    if (found == _mappings->byKey.end())
        throw std::logic_error("The injector has no mapping for " + nameOf(key));

    auto& mapping = found->second;
    if (mapping.object)
        return mapping.object.get();
    if (!mapping.factory)
        throw NotBound(nameOf(key) + " is not bound");
    // If A needs B and B needs A, the second request for A finds the flag set and throws instead
    // of recursing without end.
    if (std::exchange(mapping.making, true))
        throw std::logic_error(nameOf(key) + " needs itself; one side must take a Lazy handle");

    Made made;
    try {
        made = mapping.factory(*this);
    } catch (const std::exception& failure) {
        mapping.making = false;
        // Even a `NotBound` from the factory becomes a `logic_error`, so `CommandMap`, which skips
        // a command on `NotBound`, does not swallow a singleton that cannot be made.
        throw std::logic_error("Cannot make " + nameOf(key) + ": " + failure.what());
    }
    mapping.making = false;
    mapping.object = made.object;
    _mappings->filled.push_back(&mapping);
    // Runs after the object is filed, so that it may resolve others that refer back to this one.
    made.postConstruct();
    return mapping.object.get();
}

void Injector::makeAll() {
    // Goes through a copy, as making a singleton may declare more keys.
    for (const std::type_index key : std::vector(_mappings->declared)) {
        if (isBound(key))
            resolve(key);
    }
}

} // namespace korvane::core
