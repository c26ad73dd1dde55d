#include "core/Scope.hpp"

namespace korvane::core {

bool Subscription::active() const {
    const auto target = _target.lock();
    return target && target->active();
}

void Subscription::cancel() const {
    if (const auto target = _target.lock())
        target->cancel();
}

Subscription Scope::adopt(std::weak_ptr<Cancellable> pending) {
    // Sweeping only when the list is full keeps a long-lived scope small at constant cost.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        std::erase_if(_subscriptions, [](const Subscription& held) { return !held.active(); });
        _subscriptions.reserve(2 * _subscriptions.size());
    }
    return _subscriptions.emplace_back(std::move(pending));
}

void Scope::clear() {
    // A cancelled callback may hold the last reference to this scope's owner, so work on a local list.
    for (const Subscription& subscription : std::exchange(_subscriptions, {}))
        subscription.cancel();
}

} // namespace korvane::core
