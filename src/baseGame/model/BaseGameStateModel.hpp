#pragma once

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "baseGame/model/StateMachine.hpp"
#include "core/Signal.hpp"

#include <cstdint>
#include <initializer_list>

namespace korvane::core {
class FrameClock;
}

namespace korvane::game {
struct InitializeGame;
}

namespace korvane::baseGame {

struct AutoPlayChanged;

/// What the state models of both kinds of game share. A subclass declares its states in its constructor.
class BaseGameStateModel : public virtual IBaseGameStateModel {
public:
    void setGameConfiguredWithServerConfig(bool configured) override;
    void setGameAssetsLoaded(bool loaded) override;
    bool gameConfiguredWithServerConfig() const override { return _configured; }
    bool gameAssetsLoaded() const override { return _assetsLoaded; }
    bool initialized() const override { return _initialized; }

    void endGame(bool force = false) override;
    bool ended() const override { return _life != Life::Live; }

    void changeState(std::string_view toState, Delay delay = DEFAULT_DELAY) override;
    void deferInState(Delay delay, std::function<void()> step) override;
    const std::string& state() const override { return _machine.state(); }

    bool autoPlay() const override { return _autoPlay; }
    void setAutoPlay(bool active) override;

    std::string_view name() const override { return _name; }

protected:
    using StateNames = std::initializer_list<std::string_view>;

    /// The model begins in "gameSuspended*", without raising `suspended`.
    BaseGameStateModel(std::string_view name, core::Logger& logger, core::FrameClock& clock,
                       game::InitializeGame& initializeGame, AutoPlayChanged& autoPlayChanged,
                       core::Signal<>& suspended);

    /// Adds a state that raises `entered`, if given, for as long as the game lasts. Hooks go onto the result.
    State& declareState(std::string_view name, StateNames sources, core::Signal<>* entered);

private:
    enum class Life { Live, Ending, Ended };

    void startIfReady();
    void suspend(bool force);

    std::string_view _name;
    core::Logger& _logger;
    core::FrameClock& _clock;
    game::InitializeGame& _initializeGame;
    AutoPlayChanged& _autoPlayChanged;
    StateMachine _machine;
    Life _life = Life::Live;
    /// Tells one stay in a state from a later stay in the same.
    std::uint64_t _entries = 0;
    bool _configured = false;
    bool _assetsLoaded = false;
    bool _initialized = false;
    bool _autoPlay = false;
};

} // namespace korvane::baseGame
