#pragma once

#include "core/Fields.hpp"
#include "core/Injector.hpp"
#include "core/Record.hpp"
#include "core/Signal.hpp"
#include "core/TypeName.hpp"

#include <map>
#include <variant>

namespace korvane::core {

/// A field's value, as data files can test it. Unset fields and those that are not plain values are null.
using FieldValue = std::variant<std::monostate, bool, double, std::string>;

FieldValue fieldValueOf(const Json& json);
/// Null gives "null".
std::string textOf(const FieldValue& value);
/// Loose comparison: 5 equals "5" and true equals 1; null equals only null; two texts compare as texts.
std::partial_ordering compareLoosely(const FieldValue& a, const FieldValue& b);

/// An event as a data file sees it.
struct NamedEvent {
    /// The class name of its first value ("ReelStoppedVO"); empty if it carries none.
    std::string valueType;
    /// The names of that value's fields.
    std::vector<std::string> fields;
    std::function<bool()> isSingleton;
    std::function<std::size_t()> listenerCount;
    /// The listener gets the named field of the first value, or null if there is no such field.
    std::function<Subscription(Scope&, std::string field, std::function<void(const FieldValue&)>)> listen;
};

/// Resolves the names by which data files speak of events: "com.korvane.lobby.signal::GameChosen".
class EventRegistry {
public:
    explicit EventRegistry(Injector& injector) : _injector(injector) {}

    template <class... Events>
    void add(std::string_view package) {
        (_events.emplace(std::string(package) + "::" + nameOf(typeid(Events)), describe<Events>()), ...);
    }

    /// Null for an unknown name.
    const NamedEvent* find(std::string_view qualifiedName) const;
    /// How many listeners all the events have together.
    std::size_t listenerCount() const;

private:
    template <class T>
    static FieldValue plain(const T& field) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
            return field;
        else if constexpr (std::is_arithmetic_v<T>)
            return static_cast<double>(field);
        else if constexpr (requires { field.has_value(); })
            return field ? plain(*field) : FieldValue();
        else
            return {};
    }

    template <class... Values>
    static FieldValue read(std::string_view, const Values&...) {
        return {};
    }

    template <Record First, class... Rest>
    static FieldValue read(std::string_view wanted, const First& first, const Rest&...) {
        FieldValue value;
        forEachProperty(first, [&](std::string_view name, const auto& field) {
            if (name == wanted)
                value = plain(field);
        });
        return value;
    }

    static void describeValue(NamedEvent&, const Signal<>*) {}

    template <class First, class... Rest>
    static void describeValue(NamedEvent& event, const Signal<First, Rest...>*) {
        event.valueType = nameOf(typeid(First));
        if constexpr (Record<First>) {
            const First blank{};
            forEachProperty(blank, [&](std::string_view name, const auto&) { event.fields.emplace_back(name); });
        }
    }

    template <class... Values>
    static Subscription listen(Signal<Values...>& signal, Scope& scope, const std::string& field,
                               const std::function<void(const FieldValue&)>& listener) {
        return signal.add(scope, [=](const Values&... values) { listener(read(field, values...)); });
    }

    template <class Event>
    NamedEvent describe() {
        NamedEvent event;
        describeValue(event, static_cast<const Event*>(nullptr));
        event.isSingleton = [this] { return _injector.isBound<Event>(); };
        event.listenerCount = [this] {
            return _injector.isBound<Event>() ? _injector.get<Event>().listenerCount() : 0;
        };
        event.listen = [this](Scope& scope, std::string field, std::function<void(const FieldValue&)> listener) {
            return listen(_injector.get<Event>(), scope, field, listener);
        };
        return event;
    }

    Injector& _injector;
    std::map<std::string, NamedEvent, std::less<>> _events;
};

} // namespace korvane::core
