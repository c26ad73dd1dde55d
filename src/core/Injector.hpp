#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace korvane::core {

class Injector;
class ReleasePool;

/// What the injector files `T` under. It takes an incomplete type, so a header need only declare what it injects.
template <class T>
std::type_index keyOf() {
    return typeid(std::remove_const_t<T>*);
}

/// Thrown on asking for a transient mapping while nothing is bound to it.
struct NotBound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Looks `T` up at each use: for singletons that need each other, and for what is bound only at times.
/// Take it by value: `core::Lazy<IBaseGameStateModel> state;`.
template <class T>
class Lazy {
public:
    explicit Lazy(Injector& injector) : _injector(&injector) {}

    /// Null while nothing is bound.
    T* get() const;
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const;
    T* operator->() const { return &**this; }

private:
    Injector* _injector;
};

namespace detail {

template <class T>
inline constexpr bool IS_LAZY = false;
template <class T>
inline constexpr bool IS_LAZY<Lazy<T>> = true;

/// Stands for one member or parameter of `Made`, and turns into whatever that asks for.
template <class Made, class Source>
struct Argument {
    Source& source;

    template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, Made> && !IS_LAZY<std::remove_const_t<T>>) operator T&() const {
        return source.template get<std::remove_const_t<T>>();
    }

    template <class T>
    operator Lazy<T>() const {
        return source.template lazy<T>();
    }
};

/// Makes a `Made` from as few arguments as it can be made from: all its references. With `HAS_BASE`, `Made` is an
/// aggregate whose base class is left to its defaults.
template <class Made, bool HAS_BASE, class Source, class... Arguments>
Made construct(Source& source, Arguments... arguments) {
    static_assert(sizeof...(Arguments) <= 32, "Only references and Lazy handles can be injected, and they come first");
    if constexpr (HAS_BASE && requires { Made{{}, arguments...}; })
        return Made{{}, arguments...};
    else if constexpr (!HAS_BASE && requires { Made{arguments...}; })
        return Made{arguments...};
    else
        return construct<Made, HAS_BASE>(source, arguments..., Argument<Made, Source>{source});
}

} // namespace detail

/// Holds the client's singletons by type, and fills the references of what it makes.
///
/// A class names what it needs as references: members of an aggregate, or parameters of its one constructor. If it
/// has a `postConstruct()`, that runs once it is registered. Singletons are destroyed in the reverse order of making.
class Injector {
public:
    explicit Injector(ReleasePool& releasePool);
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    /// One `Class`, asked for as `Key` and made at first use.
    template <class Key, class Class = Key>
    void singleton() {
        define(keyOf<Key>(), [](Injector& injector) { return injector.create<Key, Class>(); });
    }

    /// A singleton of each class, under its own name.
    template <class... Classes>
    void singletons() {
        (singleton<Classes>(), ...);
    }

    /// A singleton that is made at once.
    template <class Key, class Class = Key>
    void eager() {
        singleton<Key, Class>();
        get<Key>();
    }

    /// An object that outlives the injector.
    template <class Key>
    void value(std::type_identity_t<Key>& object) {
        assign(keyOf<Key>(), std::shared_ptr<Key>(std::shared_ptr<void>(), &object));
    }

    /// Declares a key that is bound only at times, such as the running game's state model. A command or guard that
    /// needs it does not run while it is unbound; singletons and mediators reach it through `Lazy`.
    template <class Key>
    void transient() {
        define(keyOf<Key>(), nullptr);
    }

    /// One object may be bound under several keys.
    template <class Key>
    void bind(std::shared_ptr<std::type_identity_t<Key>> object) {
        assign(keyOf<Key>(), std::move(object));
    }

    /// The object lives on until the frame's end.
    template <class Key>
    void unbind() {
        assign(keyOf<Key>(), nullptr);
    }

    template <class Key>
    bool isBound() const {
        return isBound(keyOf<Key>());
    }
    bool isBound(std::type_index key) const;
    /// Whether the key is known at all, bound or not.
    bool isMapped(std::type_index key) const;

    template <class Key>
    Key& get() {
        return *static_cast<Key*>(resolve(keyOf<Key>()));
    }

    template <class Key>
    Lazy<Key> lazy() {
        return Lazy<Key>(*this);
    }

    /// Makes a `Class` that the injector does not keep.
    template <class Class>
    std::shared_ptr<Class> make() {
        const Made made = create<Class, Class>();
        made.postConstruct();
        return std::static_pointer_cast<Class>(made.object);
    }

    /// Makes every singleton that has not been asked for yet.
    void makeAll();

private:
    struct Made {
        std::shared_ptr<void> object; // points at the key's base
        std::function<void()> postConstruct = [] {};
    };
    using Factory = std::function<Made(Injector&)>;
    struct Mappings;

    template <class Key, class Class>
    Made create() {
        const std::shared_ptr<Class> object(new Class(detail::construct<Class, false>(*this)));
        Made made{std::shared_ptr<Key>(object)};
        if constexpr (requires { object->postConstruct(); })
            made.postConstruct = [object] { object->postConstruct(); };
        return made;
    }

    void define(std::type_index key, Factory factory);
    void assign(std::type_index key, std::shared_ptr<void> object);
    void* resolve(std::type_index key);

    ReleasePool& _releasePool;
    std::unique_ptr<Mappings> _mappings;
};

template <class T>
T* Lazy<T>::get() const {
    return _injector->isBound<T>() ? &_injector->get<T>() : nullptr;
}

template <class T>
T& Lazy<T>::operator*() const {
    return _injector->get<T>();
}

/// A type that something needs from the injector.
struct Need {
    std::type_index of;
    std::type_index needed;
};

namespace detail {

/// Serves the given values by their type, and all else from the injector.
template <class... Values>
struct WithValues {
    Injector& injector;
    std::tuple<Values&...> values;

    template <class T>
    T& get() {
        if constexpr ((std::is_same_v<T, Values> || ...))
            return std::get<T&>(values);
        else
            return injector.get<T>();
    }

    template <class T>
    Lazy<T> lazy() {
        return injector.lazy<T>();
    }
};

/// Notes what an aggregate asks for, and hands it references that must never be used.
template <class... Values>
struct Probe {
    Injector& injector;
    std::type_index of;
    std::vector<Need>& needs;

    template <class T>
    T& get() {
        if constexpr (!(std::is_same_v<T, Values> || ...))
            needs.push_back({of, keyOf<T>()});
        return *static_cast<T*>(static_cast<void*>(&injector));
    }

    template <class T>
    Lazy<T> lazy() {
        needs.push_back({of, keyOf<T>()});
        return injector.lazy<T>();
    }
};

/// Lists what the aggregate `Made` needs beside `Values`, without making any of it.
template <class Made, bool HAS_BASE, class... Values>
void listNeeds(Injector& injector, std::vector<Need>& needs) {
    static_assert(std::is_aggregate_v<Made>, "Commands, guards and mediators are aggregates");
    Probe<Values...> probe{injector, typeid(Made), needs};
    [[maybe_unused]] const Made made = construct<Made, HAS_BASE>(probe);
}

} // namespace detail
} // namespace korvane::core
