#pragma once

#include "core/Signal.hpp"

namespace korvane::core {

/// The root of all that can be given mediators; a view's interfaces are further bases of it.
class View {
public:
    virtual ~View() = default;
};

/// The base of mediators. A mediator is an aggregate: its view under the mapped interface, then the events, models and
/// services it needs, all as references, and last any state of its own.
///
///     struct ILoginScreenMediator : core::Mediator {
///         ILoginScreen& view;
///         LoginRequested& loginRequested;
///
///         void initialize();
///     };
///
/// When the view leaves the stage, all that is tied to `scope` ends and `destroy()` runs, if the mediator has one.
/// The mediator itself lives until the frame's end, so it may go on after removing its own view.
class Mediator {
public:
    Scope scope;

protected:
    template <class... Values, class Listener>
    Subscription listen(Signal<Values...>& signal, Listener listener, Priority priority = {}) {
        return signal.add(scope, std::move(listener), priority);
    }

    template <class... Values, class Listener>
    Subscription listenOnce(Signal<Values...>& signal, Listener listener) {
        return signal.addOnce(scope, std::move(listener));
    }

    template <class... Values, class... Passed>
    Subscription relay(Signal<Values...>& from, Signal<Passed...>& to) {
        return core::relay(scope, from, to);
    }
};

} // namespace korvane::core
