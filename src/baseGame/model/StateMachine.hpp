#pragma once

#include "baseGame/model/State.hpp"
#include "core/Signal.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::core {
class Logger;
}

namespace korvane::baseGame {

/// A hierarchical machine of named states. Transitions are synchronous, and a callback may ask for another.
class StateMachine {
public:
    using States = std::map<std::string, IState*, std::less<>>;

    /// How many levels of the hierarchy a transition leaves and enters.
    struct Path {
        int exits = 0;
        int enters = 0;

        bool operator==(const Path&) const = default;
    };

    explicit StateMachine(core::Logger& logger) : _logger(logger) {}

    /// Shown in the trace.
    std::string id;
    core::Signal<StateMachineEvent> transitionComplete;
    core::Signal<StateMachineEvent> transitionDenied;

    /// A parent comes before its children. A state of a known name replaces the earlier one.
    void addState(std::unique_ptr<IState> state);
    /// Does nothing once there is a current state, or for an unknown name.
    void setInitialState(std::string_view name, bool suspendEvents = false);

    /// Empty before the initial state.
    const std::string& state() const { return _state; }
    const States& states() const { return _states; }
    IState* getStateByName(std::string_view name) const;

    /// Whether the state can be entered directly, without a hook. The current state never can.
    bool canChangeStateTo(std::string_view name) const;
    Path findPath(std::string_view source, std::string_view target) const;

    /// Enters the state, directly or else along its hook for the current state; otherwise the change is denied.
    void changeState(std::string_view name);

private:
    /// The state itself, then its ancestors.
    std::vector<IState*> chainOf(std::string_view name) const;
    bool walkHook(const IState& target);
    void deny(const IState& target);
    void moveTo(const IState& target);
    void enter(const IState& target, const std::string& source, int levels);
    void trace(const std::string& text) const;

    core::Logger& _logger;
    std::string _state;
    States _states;
    /// Replaced states stay too: their children and running callbacks still point at them.
    std::vector<std::unique_ptr<IState>> _owned;
    /// The hooks being walked, as source and target, so that one that leads back into itself is denied.
    std::set<std::pair<std::string, std::string>> _walking;
};

} // namespace korvane::baseGame
