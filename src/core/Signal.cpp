/*
 * Keeps a signal's listeners in one shared list and calls them in order of priority. Attaching and
 * cancelling lead to tidy, which drops ended listeners and sorts the rest. While a dispatch runs,
 * tidy waits, so that the indexes of the walk stay valid. Dispatches may nest, and a listener may
 * cancel others, add new ones or destroy the signal.
 */
#include "core/Signal.hpp"

#include <algorithm>

namespace korvane::core {

/// While a dispatch walks the list, listeners are only appended or marked; it is tidied when the last one returns.
struct SignalBase::Listeners {
    std::vector<std::shared_ptr<Listener>> all;
    int dispatching = 0;
    bool untidy = false;

    void changed();
    void tidy();
};

struct SignalBase::Listener final : Cancellable {
    // Weak, because the list owns its listeners, and a strong pointer back would keep both alive
    // for good.
    std::weak_ptr<Listeners> list;
    Callback callback;
    CallbackId id;
    int priority = 0;
    bool once = false;

    void onCancel() override {
        if (const auto listeners = list.lock())
            listeners->changed();
    }
};

void SignalBase::Listeners::changed() {
    untidy = true;
    if (dispatching == 0)
        tidy();
}

void SignalBase::Listeners::tidy() {
    untidy = false;
    // What an ended listener captured is freed last, when the list is whole again: freeing it may cancel others.
    std::vector<std::shared_ptr<Listener>> ended;
    for (auto& listener : all) {
        if (!listener->active())
            ended.push_back(std::move(listener));
    }
    std::erase(all, nullptr);

    const auto runsEarlier = [](const auto& a, const auto& b) { return a->priority > b->priority; };
    // Stable, so that listeners of equal priority keep the order of adding.
    if (!std::is_sorted(all.begin(), all.end(), runsEarlier))
        std::stable_sort(all.begin(), all.end(), runsEarlier);
}

SignalBase::~SignalBase() {
    removeAll();
}

void SignalBase::removeAll() {
    // Detached first, so that whatever runs when the captures are freed finds the signal empty.
    const auto listeners = std::exchange(_listeners, nullptr);
    if (!listeners)
        return;
    ++listeners->dispatching; // for good: the list is dropped whole
    for (const auto& listener : listeners->all)
        listener->cancel();
}

std::size_t SignalBase::listenerCount() const {
    if (!_listeners)
        return 0;
    return std::ranges::count_if(_listeners->all, [](const auto& listener) { return listener->active(); });
}

Subscription SignalBase::find(const CallbackId& id) const {
    if (_listeners) {
        for (const auto& listener : _listeners->all) {
            // An ended listener can still be in the list during a dispatch; passing over it lets
            // the same callback be added again.
            if (listener->active() && listener->id.matches(id))
                return Subscription(listener);
        }
    }
    return {};
}

Subscription SignalBase::attach(Scope& scope, Callback callback, const CallbackId& id, Priority priority, bool once) {
    // The listener already there keeps its scope and priority; the new callback is dropped.
    if (Subscription held = find(id); held.active())
        return held;
    if (!_listeners)
        _listeners = std::make_shared<Listeners>();

    auto listener = std::make_shared<Listener>();
    listener->list = _listeners;
    listener->callback = std::move(callback);
    listener->id = id;
    listener->priority = priority.value;
    listener->once = once;
    _listeners->all.push_back(listener);
    _listeners->changed();
    return scope.adopt(listener);
}

void SignalBase::deliver(const void* values, const bool* stop) {
    if (!_listeners)
        return;

    struct Dispatch {
        std::shared_ptr<Listeners> listeners;
        ~Dispatch() {
            if (--listeners->dispatching == 0 && listeners->untidy)
                listeners->tidy();
        }
    };
    // Keeps the list alive if a listener destroys the signal, and counts down also when one
    // throws.
    const Dispatch dispatch{_listeners};
    Listeners& listeners = *dispatch.listeners;
    ++listeners.dispatching;

    // The count is taken once: with 2 listeners at the start, one appended meanwhile sits at index
    // 2 and is not reached.
    for (std::size_t i = 0, count = listeners.all.size(); i < count && !(stop && *stop); ++i) {
        // A reference to the listener itself stays valid when an append makes the vector
        // reallocate.
        Listener& listener = *listeners.all[i];
        if (!listener.active())
            continue;
        if (listener.once)
            listener.cancel();
        listener.callback(values);
    }
}

} // namespace korvane::core
