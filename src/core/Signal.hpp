#pragma once

#include "core/Scope.hpp"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

namespace korvane::core {

/// Listeners of a higher priority run first. Mapped commands and ordinary listeners have 0.
struct Priority {
    int value = 0;
};

/// For a listener that must hear an event before the commands mapped to it.
inline constexpr Priority BEFORE_COMMANDS{1};

/// What all signals share, whatever they carry.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    template <class Owner, class Method>
    void remove(const Owner* owner, Method method) {
        find({owner, method}).cancel();
    }
    void removeAll();
    std::size_t listenerCount() const;

protected:
    /// Gets a pointer to the tuple of the dispatched values.
    using Callback = std::function<void(const void*)>;

    Subscription attach(Scope& scope, Callback callback, const CallbackId& id, Priority priority, bool once);
    void deliver(const void* values, const bool* stop = nullptr);

private:
    struct Listener;
    struct Listeners;

    Subscription find(const CallbackId& id) const;

    std::shared_ptr<Listeners> _listeners;
};

/// An event carrying `Values`. Dispatch is synchronous and re-entrant, in the order of adding.
///
/// A listener takes all the values or none. Given as owner and method it is held once, however often it is added.
/// One added during a dispatch waits for the next; one removed during a dispatch is skipped. A listener may destroy
/// the signal.
template <class... Values>
class Signal : public SignalBase {
public:
    template <class Function>
    Subscription add(Scope& scope, Function listener, Priority priority = {}) {
        return attach(scope, erase(std::move(listener)), {}, priority, false);
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription add(Scope& scope, Owner* owner, Method method,
                                                                        Priority priority = {}) {
        return attach(scope, erase(owner, method), {owner, method}, priority, false);
    }

    /// The listener is detached before its call, so it may add itself again.
    template <class Function>
    Subscription addOnce(Scope& scope, Function listener) {
        return attach(scope, erase(std::move(listener)), {}, {}, true);
    }

    template <class Owner, class Method>
    Subscription addOnce(Scope& scope, Owner* owner, Method method) {
        return attach(scope, erase(owner, method), {owner, method}, {}, true);
    }

    /// Takes its own copy of the values, so that a listener may change or free what they came from.
    void dispatch(Values... values) {
        const Arguments arguments{values...};
        deliver(&arguments);
    }

    /// As `dispatch`, but no further listener is called once `stop` is true.
    void dispatchUntil(const bool& stop, Values... values) {
        const Arguments arguments{values...};
        deliver(&arguments, &stop);
    }

private:
    using Arguments = std::tuple<const Values&...>;

    template <class Function>
    static Callback erase(Function listener) {
        return [listener = std::move(listener)]([[maybe_unused]] const void* values) mutable {
            if constexpr (std::is_invocable_v<Function&, const Values&...>)
                std::apply(listener, *static_cast<const Arguments*>(values));
            else
                listener();
        };
    }

    template <class Owner, class Method>
    static Callback erase(Owner* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, Owner*, const Values&...>)
            return erase([owner, method](const Values&... values) { (owner->*method)(values...); });
        else
            return erase([owner, method] { (owner->*method)(); });
    }
};

/// Dispatches `to` whenever `from` is dispatched, with the same values or, if `to` carries none, without.
template <class... Values, class... Passed>
Subscription relay(Scope& scope, Signal<Values...>& from, Signal<Passed...>& to) {
    return from.add(scope, [&to](const Passed&... values) { to.dispatch(values...); });
}

} // namespace korvane::core
