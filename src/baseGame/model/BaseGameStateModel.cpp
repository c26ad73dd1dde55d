/*
 * Drives one visit to a game on top of a `StateMachine`: the two start flags lead to idle, and
 * `endGame` leads to suspended and then clears what the visit held. The life value guards the
 * steps between, because a listener may end the game inside a dispatch. State entries are counted,
 * and a delayed step runs only if the count has not moved since it was requested.
 */
#include "baseGame/model/BaseGameStateModel.hpp"

#include "baseGame/signal/Events.hpp"
#include "core/Clock.hpp"
#include "core/Logger.hpp"
#include "core/ScopeExit.hpp"
#include "game/signal/SessionEvents.hpp"

namespace korvane::baseGame {

BaseGameStateModel::BaseGameStateModel(std::string_view name, core::Logger& logger, core::FrameClock& clock,
                                       game::InitializeGame& initializeGame, AutoPlayChanged& autoPlayChanged,
                                       core::Signal<>& suspended)
    : _name(name), _logger(logger), _clock(clock), _initializeGame(initializeGame), _autoPlayChanged(autoPlayChanged),
      _machine(logger) {
    declareState(BaseGameState::GAME_SUSPENDED, {BaseGameState::WILD_CARD}, &suspended);
    _machine.setInitialState(BaseGameState::GAME_SUSPENDED, true);
}

State& BaseGameStateModel::declareState(std::string_view name, StateNames sources, core::Signal<>* entered) {
    StateSettings settings;
    // The names are run together into one string, such as "gameIdle*gameSuspended*". An empty list
    // leaves it empty, which `State` turns into the wild card, so the state can then be entered
    // from anywhere.
    for (const std::string_view source : sources)
        settings.from += source;
    settings.enter = [this, entered](const StateMachineEvent*) {
        ++_entries;
        // A hook's walk goes on after a listener has ended the game.
        if (entered && _life != Life::Ended)
            entered->dispatch();
    };
    // The reference taken before the move stays valid, since the machine keeps its states even
    // when they are replaced.
    auto state = std::make_unique<State>(std::string(name), std::move(settings));
    State& declared = *state;
    _machine.addState(std::move(state));
    return declared;
}

void BaseGameStateModel::setGameConfiguredWithServerConfig(bool configured) {
    // `exchange` stores the value and yields the old one, so a repeated value only warns and does
    // not start the game again.
    if (std::exchange(_configured, configured) == configured)
        _logger.warn("setting game configured to {}while that is already the state of the game", configured);
    else
        startIfReady();
}

void BaseGameStateModel::setGameAssetsLoaded(bool loaded) {
    if (std::exchange(_assetsLoaded, loaded) == loaded)
        _logger.warn("game assets loaded twice");
    else
        startIfReady();
}

void BaseGameStateModel::startIfReady() {
    if (!_configured || !_assetsLoaded || ended())
        return;
    _initializeGame.dispatch();
    // A listener of `InitializeGame` may have ended the game, which must not enter idle
    // afterwards.
    if (ended())
        return;
    // Set before the change, so that listeners to idle already see an initialized game.
    _initialized = true;
    _machine.changeState(BaseGameState::GAME_IDLE);
}

void BaseGameStateModel::endGame(bool force) {
    if (ended())
        return;
    // From here `ended` is true, so a nested `endGame` returns at once and new deferred steps are
    // dropped. The entry callback still raises signals while the life is Ending, which lets
    // `suspended` go out; the flags and the scope are cleared only after that.
    _life = Life::Ending;
    const core::ScopeExit release([this] {
        _life = Life::Ended;
        scope.clear();
        _configured = _assetsLoaded = _initialized = _autoPlay = gameResumed = false;
    });
    suspend(force);
}

void BaseGameStateModel::suspend(bool force) {
    const bool inRound = state() != BaseGameState::GAME_IDLE && state() != BaseGameState::GAME_SUSPENDED;
    // Asks the machine directly, because the model's own `changeState` drops requests once the
    // game is ending. If idle is denied, the change to suspended is tried all the same.
    if (inRound && !force)
        _machine.changeState(BaseGameState::GAME_IDLE);
    _machine.changeState(BaseGameState::GAME_SUSPENDED);
    if (state() != BaseGameState::GAME_SUSPENDED)
        _logger.error("you can only end game on state Game Exited");
}

void BaseGameStateModel::changeState(std::string_view toState, Delay delay) {
    // The name is copied, as the caller's view may be gone when a delayed step runs.
    deferInState(delay, [this, target = std::string(toState)] { _machine.changeState(target); });
}

void BaseGameStateModel::deferInState(Delay delay, std::function<void()> step) {
    if (ended()) {
        _logger.trace("not initialzied");
    } else if (delay.value_or(0) == 0) {
        step();
    } else {
        // With `_entries` at 4 on request, a state entered meanwhile makes it 5 and the step is
        // dropped, even if the machine is back in the same state.
        _clock.delayedCall(scope, *delay, [this, entry = _entries, step = std::move(step)] {
            if (_entries == entry)
                step();
        });
    }
}

void BaseGameStateModel::setAutoPlay(bool active) {
    if (ended())
        return;
    _autoPlay = active;
    _autoPlayChanged.dispatch({.active = active});
}

} // namespace korvane::baseGame
