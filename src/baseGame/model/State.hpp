#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::baseGame {

class StateMachine;

/// What a machine tells its listeners and its states' callbacks about a transition.
struct StateMachineEvent {
    static constexpr std::string_view EXIT_CALLBACK = "exit";
    static constexpr std::string_view ENTER_CALLBACK = "enter";
    static constexpr std::string_view TRANSITION_COMPLETE = "transition complete";
    static constexpr std::string_view TRANSITION_DENIED = "transition denied";

    std::string_view type;
    std::string fromState;
    std::string toState;
    std::string currentState;  // the state whose callback runs
    std::string allowedStates; // of a denied transition: the target's `from`
};

/// The target of a transition is entered with null; exits and ancestors get the record.
using StateCallback = std::function<void(const StateMachineEvent*)>;

/// The states to walk through, in order, to reach one that cannot be entered directly.
using Transits = std::vector<std::string>;

/// A named state of a `StateMachine`, which owns it and all its relatives.
class IState {
public:
    virtual ~IState() = default;

    /// Finds the parent. Throws `std::invalid_argument` if the machine does not have it yet.
    virtual void init(const StateMachine& machine) = 0;
    virtual bool allowTransitionFrom(std::string_view source) const = 0;

    virtual const std::string& name() const = 0;
    virtual const std::string& from() const = 0;
    virtual const StateCallback& enter() const = 0;
    virtual const StateCallback& exit() const = 0;

    virtual IState* parent() const = 0;
    /// Also makes this state the parent's last child.
    virtual void setParent(IState& parent) = 0;
    virtual const std::string& parentName() const = 0;
    /// The ancestors, nearest first.
    virtual std::vector<IState*> parents() const = 0;
    virtual std::vector<IState*>& children() = 0;
    /// The topmost ancestor; null without a parent.
    virtual IState* root() const = 0;

    virtual bool isHookable(std::string_view source) const = 0;
    /// Empty without a hook for that source.
    virtual Transits getHookArray(std::string_view source) const = 0;

    const std::string& toString() const { return name(); }
};

struct StateSettings {
    /// The names of the allowed sources, run together: any name that occurs in it is allowed. Empty or "*" allows all.
    std::string from;
    StateCallback enter;
    StateCallback exit;
    std::string parent;
};

class State final : public IState {
public:
    explicit State(std::string name, StateSettings settings = {});

    /// Throws `std::invalid_argument` for an empty list, or for a source that has a hook already.
    void addHook(std::string_view source, Transits transits);

    void init(const StateMachine& machine) override;
    bool allowTransitionFrom(std::string_view source) const override;

    const std::string& name() const override { return _name; }
    const std::string& from() const override { return _settings.from; }
    const StateCallback& enter() const override { return _settings.enter; }
    const StateCallback& exit() const override { return _settings.exit; }

    IState* parent() const override { return _parent; }
    void setParent(IState& parent) override;
    const std::string& parentName() const override { return _settings.parent; }
    std::vector<IState*> parents() const override;
    std::vector<IState*>& children() override { return _children; }
    IState* root() const override;

    bool isHookable(std::string_view source) const override { return _hooks.contains(source); }
    Transits getHookArray(std::string_view source) const override;

private:
    std::string _name;
    StateSettings _settings;
    IState* _parent = nullptr;
    std::vector<IState*> _children;
    std::map<std::string, Transits, std::less<>> _hooks;
};

} // namespace korvane::baseGame
