/*
 * Carries out transitions between named, nested states. A request goes directly if the target
 * allows the current state, else along the target's hook, else it is denied. A move runs the exits
 * from the inside out, sets the new state, runs the enters from the outside in and then reports
 * completion. All this happens inside the call, and callbacks may request further changes, so code
 * here copies names it needs after a callback instead of reading `_state` again.
 */
#include "baseGame/model/StateMachine.hpp"

#include "core/Logger.hpp"
#include "core/ScopeExit.hpp"

#include <algorithm>

namespace korvane::baseGame {

void StateMachine::addState(std::unique_ptr<IState> state) {
    // Runs before the state is registered, so a missing parent throws while the machine is still
    // unchanged.
    state->init(*this);
    if (!_states.insert_or_assign(state->name(), state.get()).second)
        trace("Overriding existing state " + state->name());
    _owned.push_back(std::move(state));
}

void StateMachine::setInitialState(std::string_view name, bool suspendEvents) {
    const IState* initial = getStateByName(name);
    if (!initial || !_state.empty())
        return;
    _state = initial->name();
    if (suspendEvents)
        return;
    // Nothing was left, so the whole chain is entered, from the topmost ancestor to the state
    // itself.
    enter(*initial, "", static_cast<int>(chainOf(name).size()));
    transitionComplete.dispatch({.type = StateMachineEvent::TRANSITION_COMPLETE, .toState = initial->name()});
}

IState* StateMachine::getStateByName(std::string_view name) const {
    const auto found = _states.find(name);
    return found == _states.end() ? nullptr : found->second;
}

bool StateMachine::canChangeStateTo(std::string_view name) const {
    const IState* target = getStateByName(name);
    return target && name != _state && target->allowTransitionFrom(_state);
}

// Counts the levels below the nearest shared ancestor. From a chain a, p, r to a chain b, r the
// shared state is r, giving 2 exits and 1 enter. Without a shared state both full lengths result.
// From a child to its own parent it is 1 and 0, so the parent's enter callback does not run again.
StateMachine::Path StateMachine::findPath(std::string_view source, std::string_view target) const {
    const auto left = chainOf(source);
    const auto entered = chainOf(target);
    const auto common = std::ranges::find_first_of(left, entered);
    const auto met = common == left.end() ? entered.end() : std::ranges::find(entered, *common);
    return {static_cast<int>(common - left.begin()), static_cast<int>(met - entered.begin())};
}

void StateMachine::changeState(std::string_view name) {
    const IState* target = getStateByName(name);
    if (!target)
        trace("Cannot make transition: State " + std::string(name) + " is not defined");
    else if (canChangeStateTo(name))
        moveTo(*target);
    else if (!walkHook(*target))
        deny(*target);
}

std::vector<IState*> StateMachine::chainOf(std::string_view name) const {
    std::vector<IState*> chain;
    for (IState* state = getStateByName(name); state; state = state->parent())
        chain.push_back(state);
    return chain;
}

bool StateMachine::walkHook(const IState& target) {
    // The pair holds copies, because `_state` changes during the walk while the key must still
    // match when it is erased.
    const std::pair hook{_state, target.name()};
    // The order matters: the pair is inserted only if a hook exists. A failed insert means this
    // hook is already being walked, and returning false makes the caller deny the change instead
    // of recursing without end.
    if (!target.isHookable(_state) || !_walking.insert(hook).second)
        return false;
    const core::ScopeExit walked([&] { _walking.erase(hook); });
    for (const std::string& transit : target.getHookArray(hook.first))
        changeState(transit);
    // Also tried when a transit was denied. The hook counts as walked either way, so true means
    // that it was followed, not that the target was reached.
    changeState(target.name());
    return true;
}

void StateMachine::deny(const IState& target) {
    trace("Transition to " + target.name() + " from state " + _state + " denied");
    transitionDenied.dispatch({.type = StateMachineEvent::TRANSITION_DENIED,
                               .fromState = _state,
                               .toState = target.name(),
                               .allowedStates = target.from()});
}

void StateMachine::moveTo(const IState& target) {
    const std::string source = _state; // a callback may move the machine on
    const Path path = findPath(source, target.name());

    StateMachineEvent event{.type = StateMachineEvent::EXIT_CALLBACK, .fromState = source, .toState = target.name()};
    const auto left = chainOf(source);
    for (int level = 0; level < path.exits; ++level) {
        event.currentState = left[level]->name();
        if (const auto& exit = left[level]->exit())
            exit(&event);
    }

    // Exit callbacks still see the source as the current state; enter callbacks see the target.
    _state = target.name();
    enter(target, source, path.enters);
    trace("State Changed to " + _state);
    // Reports this move's own source and target. If an enter callback moved the machine on, that
    // inner move has completed and been reported first.
    transitionComplete.dispatch(
        {.type = StateMachineEvent::TRANSITION_COMPLETE, .fromState = source, .toState = target.name()});
}

void StateMachine::enter(const IState& target, const std::string& source, int levels) {
    StateMachineEvent event{.type = StateMachineEvent::ENTER_CALLBACK, .fromState = source, .toState = target.name()};
    const auto entered = chainOf(target.name());
    // Index 0 is the target and higher ones are its ancestors. With 2 levels the parent at index 1
    // gets the record, then the target gets null.
    for (int level = levels - 1; level >= 0; --level) {
        event.currentState = entered[level]->name();
        if (const auto& callback = entered[level]->enter())
            callback(level == 0 ? nullptr : &event);
    }
}

void StateMachine::trace(const std::string& text) const {
    _logger.trace("[StateMachine] " + (id.empty() ? text : id + " " + text));
}

} // namespace korvane::baseGame
