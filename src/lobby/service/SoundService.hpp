#pragma once

#include "core/EventRegistry.hpp"
#include "core/Scope.hpp"
#include "lobby/model/vo/SoundConfig.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::core {
class FrameClock;
class Logger;
} // namespace korvane::core

namespace korvane::platform {
class SoundGroup;
class SoundManager;
} // namespace korvane::platform

namespace korvane::lobby {

/// Plays and stops sounds when events are raised, as a sound configuration says. No code plays a sound by name.
class ISoundService {
public:
    virtual ~ISoundService() = default;

    /// Takes the sound groups of "lobby" or of a game id, and becomes active.
    virtual void initSoundService(std::string_view name) = 0;
    virtual void addSound(const SoundVO& sound) = 0;
    /// A later list for the same action replaces the earlier.
    virtual void registerKill(const SoundKillVO& kill) = 0;
    /// `signal` is the event's qualified name.
    virtual void registerAction(const std::string& action, const std::string& signal,
                                const core::NamedEvent& event) = 0;
    virtual void registerActionWithVO(const std::vector<SoundTestVO>& tests, const std::string& signal,
                                      const core::NamedEvent& event) = 0;

    /// Only an active service plays or stops anything for an action.
    virtual bool active() const = 0;
    /// Also restarts the background that played last.
    virtual void enableSounds() = 0;
    /// Stops what plays. A delayed play that is already waiting still starts.
    virtual void disableSounds() = 0;
    virtual bool backgroundSoundEnable() const = 0;
    /// Off stops all but the effects; on restarts the background that played last.
    virtual void setBackgroundSoundEnable(bool enable) = 0;
};

class ILobbySoundService : public virtual ISoundService {};

class IGameSoundService : public virtual ISoundService {
public:
    /// Drops the game's sounds, bindings and delayed plays. Safe before the game's sounds were configured.
    virtual void endGameService() = 0;
};

/// The lobby and the running game have one each.
class SoundService final : public ILobbySoundService, public IGameSoundService {
public:
    SoundService(core::Logger& logger, core::FrameClock& clock, platform::SoundManager& master)
        : _logger(logger), _clock(clock), _master(master) {}

    void initSoundService(std::string_view name) override;
    void addSound(const SoundVO& sound) override;
    void registerKill(const SoundKillVO& kill) override { _kills[kill.action] = kill.kill; }
    void registerAction(const std::string& action, const std::string& signal, const core::NamedEvent& event) override;
    void registerActionWithVO(const std::vector<SoundTestVO>& tests, const std::string& signal,
                              const core::NamedEvent& event) override;
    bool active() const override { return _active; }
    void enableSounds() override;
    void disableSounds() override;
    bool backgroundSoundEnable() const override { return _backgroundEnabled; }
    void setBackgroundSoundEnable(bool enable) override;
    void endGameService() override;

private:
    using TextPair = std::pair<std::string, std::string>;

    bool repeatsLastRegistration(const std::string& signal, const TextPair& actionAndValueType);
    void runTest(const SoundTestVO& test, const core::FieldValue& value);
    void runAction(const std::string& action);
    void applyKills(const std::vector<std::string>& kills);
    void stopNamed(const std::string& name);
    void stopAll();
    void play(const SoundVO& sound, const std::string& action);
    void playSound(const std::string& name, const std::string& action, int loops);
    void playBackground(SoundVO background);
    void restartBackground();
    void startWhenDue(const std::string& name, const std::string& action, std::function<void()> start);

    core::Logger& _logger;
    core::FrameClock& _clock;
    platform::SoundManager& _master;
    /// Both null until the service is initialised.
    platform::SoundGroup* _sounds = nullptr;
    platform::SoundGroup* _effects = nullptr;
    bool _active = false;
    bool _backgroundEnabled = true;
    std::optional<SoundVO> _background;
    std::map<std::string, std::vector<SoundVO>> _soundsByAction;
    std::map<std::string, std::vector<std::string>> _kills;
    /// By sound name and action.
    std::map<TextPair, double> _delays;
    std::map<std::string, TextPair> _lastRegistrations;
    core::Scope _scope;
};

} // namespace korvane::lobby
