#pragma once

#include "baseGame/model/vo/GameState.hpp"
#include "core/Scope.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::baseGame {

/// Seconds on the frame clock. A delay that is 0 or not given means at once, inside the call.
using Delay = std::optional<double>;

/// The state of one visit to a game of either kind. Bound from the game's entry to its teardown.
///
/// A teardown can start inside almost any dispatch or send, so a caller that goes on afterwards asks `ended` first.
class IBaseGameStateModel {
public:
    /// The next frame, at any frame rate below 100.
    static constexpr double DEFAULT_DELAY = 0.01;

    virtual ~IBaseGameStateModel() = default;

    /// This visit resumes an interrupted game, and the interrupted play has not been picked up yet.
    bool gameResumed = false;
    /// The pack's configuration has been read, so the next batch that completes holds its textures and sounds.
    bool packConfigurationRead = false;
    /// A file of the pack failed to load: the game ends instead of starting, once the server has opened it.
    bool packUnusable = false;
    /// The configuration read is the remote copy, which takes the pack's own place when it arrives.
    bool remoteConfigurationRead = false;
    /// The remote copy could not be used, so the configuration was loaded again without it.
    bool remoteConfigurationPassedOver = false;
    /// Owns the listeners and delayed calls that must not outlive the game.
    core::Scope scope;

    /// The two start flags. The second to be set raises `InitializeGame` and enters idle, both inside the call.
    virtual void setGameConfiguredWithServerConfig(bool configured) = 0;
    virtual void setGameAssetsLoaded(bool loaded) = 0;
    virtual bool gameConfiguredWithServerConfig() const = 0;
    virtual bool gameAssetsLoaded() const = 0;
    virtual bool initialized() const = 0;

    /// Suspends the game for good; unless forced, by way of idle where the current state leads there.
    virtual void endGame(bool force = false) = 0;
    /// True from the beginning of `endGame` on.
    virtual bool ended() const = 0;

    /// A deferred request is dropped silently if any state has been entered meanwhile.
    virtual void changeState(std::string_view toState, Delay delay = DEFAULT_DELAY) = 0;
    /// Runs `step` under the rules of `changeState`: for a change that is decided only when it falls due.
    virtual void deferInState(Delay delay, std::function<void()> step) = 0;
    virtual const std::string& state() const = 0;

    virtual bool autoPlay() const = 0;
    /// Raises `AutoPlayChanged`, also when the value stays.
    virtual void setAutoPlay(bool active) = 0;

    /// A `GameStateModelName`.
    virtual std::string_view name() const = 0;
};

} // namespace korvane::baseGame
