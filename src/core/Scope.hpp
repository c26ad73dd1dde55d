#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace korvane::core {

/// Something pending that can be called off: a listener, a delayed call, a tween, a load.
class Cancellable {
public:
    virtual ~Cancellable() = default;

    bool active() const { return _active; }
    void cancel() {
        if (std::exchange(_active, false))
            onCancel();
    }

protected:
    virtual void onCancel() {}

private:
    bool _active = true;
};

/// A handle to something pending. It owns nothing, and is harmless once that has ended by any route.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Cancellable> target) : _target(std::move(target)) {}

    bool active() const;
    void cancel() const;

private:
    std::weak_ptr<Cancellable> _target;
};

/// The owner of listeners, delayed calls, tweens and loads: they end when it is cleared or destroyed.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { clear(); }

    /// Ties `pending` to this scope. Whoever runs it keeps it alive; the scope only cancels it.
    Subscription adopt(std::weak_ptr<Cancellable> pending);

    /// Ends all that the scope holds. It can be used again afterwards.
    void clear();

    /// Wraps a callback so that it does nothing once the scope has been cleared.
    template <class Callback>
    auto guard(Callback callback) {
        auto token = std::make_shared<Cancellable>();
        adopt(token);
        return [token, callback = std::move(callback)](auto&&... values) mutable {
            if (token->active())
                callback(std::forward<decltype(values)>(values)...);
        };
    }

private:
    std::vector<Subscription> _subscriptions;
};

/// The identity of a callback: its owner plus its method. A lambda has none, and matches nothing.
class CallbackId {
public:
    CallbackId() = default;

    template <class Owner, class Method>
    CallbackId(const Owner* owner, Method method) : _owner(owner) {
        static_assert(sizeof(Method) <= sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(Method));
    }

    bool matches(const CallbackId& other) const { return _owner && _owner == other._owner && _method == other._method; }

private:
    const void* _owner = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _method{};
};

} // namespace korvane::core
