#pragma once

#include "core/Logger.hpp"
#include "engine/display/Container.hpp"

/// Layouts are an operator's data, so a screen goes on without a child that its layout lacks.
namespace korvane::lobby {

inline void reportMissingLayer(core::Logger& logger, std::string_view layout, std::string_view layer) {
    logger.error(R"(The layout "{}" lacks the layer "{}")", layout, layer);
}

/// Null, after an error, when there is no such child of that kind.
template <class Child>
std::shared_ptr<Child> requiredChild(const engine::Container& parent, std::string_view name, core::Logger& logger) {
    auto child = parent.childByName<Child>(name);
    if (!child)
        reportMissingLayer(logger, parent.name, name);
    return child;
}

/// Calls the listener at each tap on the button, if there is one.
template <class Listener>
void onTap(core::Scope& scope, const engine::DisplayObjectPtr& button, Listener listener) {
    if (button)
        button->triggered().add(scope, std::move(listener));
}

/// Raises the event at each tap on the button, if there is one.
inline void relayTap(core::Scope& scope, const engine::DisplayObjectPtr& button, core::Signal<>& event) {
    onTap(scope, button, [&event] { event.dispatch(); });
}

} // namespace korvane::lobby
