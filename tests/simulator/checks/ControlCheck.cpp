#include "simulator/checks/ControlCheck.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/input/Touches.hpp"
#include "lobby/model/vo/LobbyScreenName.hpp"
#include "simulator/Samples.hpp"
#include "support/Screen.hpp"

#include <fmt/format.h>

namespace korvane::test::simulator {

namespace {

// In seconds. Looking for the button on every frame would cost much of a run's time.
constexpr double LOOK_INTERVAL = 0.25;
constexpr double GRACE = 1;

} // namespace

ControlCheck::ControlCheck(World& world) : _world(world) {
    world.frameEnded.add(_scope, this, &ControlCheck::onFrame);
}

void ControlCheck::onFrame() {
    const bool entered = std::exchange(_state, _world.currentState()) != _world.currentState();
    if (!entered && _world.now() - _lookedAt < LOOK_INTERVAL)
        return;
    _lookedAt = _world.now();
    if (_world.currentScreen() != lobby::LobbyScreenName::GAME || !autoPlays()) {
        _deadSince.reset();
        return;
    }
    if (entered)
        _world.journal.count("checked: stop on entry");
    if (stopResponds()) {
        _deadSince.reset();
        return;
    }
    // A state is judged as it is entered; within one, the stop may be away for a while.
    if (!entered) {
        if (!_deadSince)
            _deadSince = _world.now();
        if (_world.now() - *_deadSince < GRACE)
            return;
    }
    fail();
}

void ControlCheck::fail() {
    _world.journal.fail(Check::Stuck,
                        fmt::format(R"(Auto play is on, and nothing stops it: state "{}")", _world.currentState()));
}

bool ControlCheck::autoPlays() {
    const auto state = _world.client().injector().lazy<baseGame::IBaseGameStateModel>();
    return state && state->autoPlay();
}

bool ControlCheck::stopResponds() {
    for (const std::string_view name : Layers::AUTO_PLAY) {
        const engine::DisplayObjectPtr stop = _world.find(name);
        const auto* button = dynamic_cast<const engine::Button*>(stop.get());
        if (!button)
            continue;
        const engine::DisplayObject& reached = _world.engine().touches().objectAt(touchPointOf(_world.engine(), *stop));
        // What lies over the button may be a box; what holds it and takes its touch is its own screen.
        return button->enabled() && (isWithin(&reached, *stop) || !isWithin(stop.get(), reached));
    }
    return false;
}

} // namespace korvane::test::simulator
