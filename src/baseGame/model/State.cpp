/*
 * Holds a state's settings, its place in the hierarchy and its hooks, and answers the questions
 * `StateMachine` asks before and during a transition. The machine calls `init` while adding the
 * state, which links it to its parent; the upward walks rely on that link.
 */
#include "baseGame/model/State.hpp"

#include "baseGame/model/StateMachine.hpp"
#include "baseGame/model/vo/GameState.hpp"
#include "core/Text.hpp"

#include <stdexcept>

namespace korvane::baseGame {

State::State(std::string name, StateSettings settings) : _name(std::move(name)), _settings(std::move(settings)) {
    if (_settings.from.empty())
        _settings.from = BaseGameState::WILD_CARD;
}

void State::addHook(std::string_view source, Transits transits) {
    if (transits.empty())
        throw std::invalid_argument("The hook from " + std::string(source) + " has no transit states");
    // `emplace` does not overwrite, so the first hook for a source stays in force when a second
    // one is refused.
    if (!_hooks.emplace(source, std::move(transits)).second)
        throw std::invalid_argument("This state already has hook with the name " + std::string(source));
}

void State::init(const StateMachine& machine) {
    if (parentName().empty())
        return;
    // The link is made once, to the state that bears the name now. A parent replaced later keeps
    // its old children.
    IState* parent = machine.getStateByName(parentName());
    if (!parent)
        throw std::invalid_argument("The state " + _name + " was added before its parent " + parentName());
    setParent(*parent);
}

bool State::allowTransitionFrom(std::string_view source) const {
    // This is a search within the joined names, so a state called "Idle*" would also be let in by
    // "gameIdle*". Names must not be parts of one another.
    return from() == BaseGameState::WILD_CARD || core::contains(from(), source);
}

void State::setParent(IState& parent) {
    _parent = &parent;
    parent.children().push_back(this);
}

std::vector<IState*> State::parents() const {
    std::vector<IState*> ancestors;
    for (IState* ancestor = _parent; ancestor; ancestor = ancestor->parent())
        ancestors.push_back(ancestor);
    return ancestors;
}

IState* State::root() const {
    // The list runs from the nearest ancestor up, so its last entry is the topmost; the check
    // keeps `back` off an empty list.
    return _parent ? parents().back() : nullptr;
}

Transits State::getHookArray(std::string_view source) const {
    const auto found = _hooks.find(source);
    return found == _hooks.end() ? Transits() : found->second;
}

} // namespace korvane::baseGame
