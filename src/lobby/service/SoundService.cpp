#include "lobby/service/SoundService.hpp"

#include "core/Clock.hpp"
#include "core/Logger.hpp"
#include "game/model/vo/Sound.hpp"
#include "platform/media/SoundManager.hpp"

#include <algorithm>
#include <cassert>
#include <compare>

namespace korvane::lobby {

using game::KillType;

namespace {

bool passes(std::string_view eval, std::partial_ordering order) {
    if (eval.empty())
        return std::is_eq(order);
    if (eval == "!=")
        return std::is_neq(order);
    if (eval == ">=")
        return std::is_gteq(order);
    return eval == ">" && std::is_gt(order);
}

} // namespace

void SoundService::initSoundService(std::string_view name) {
    if (_active && _sounds) {
        _logger.debug("trying to init game in sound service while it is already running");
        return;
    }
    _sounds = &_master.group(std::string(name).append(SoundType::SOUND));
    _effects = &_master.group(std::string(name).append(SoundType::FX));
    _active = true;
}

void SoundService::addSound(const SoundVO& sound) {
    assert(_sounds && _effects);
    if (sound.type == SoundType::FX) {
        _effects->add(sound.name, sound.sound);
        _logger.debug("FX added to game: {}", sound.name);
    } else if (sound.type == SoundType::SOUND || sound.type == SoundType::BACKGROUND || sound.type == SoundType::KILL) {
        _sounds->add(sound.name, sound.sound);
        _logger.debug("SN added to game: {}", sound.name);
    } else {
        _logger.error("unknown sound type: {}", sound.type);
    }

    for (const std::string& action : sound.action.empty() ? sound.actions : std::vector{sound.action}) {
        _soundsByAction[action].push_back(sound);
        _delays[{sound.name, action}] = sound.delay;
        _logger.debug("Sound: {} was registered to action: {}", sound.name, action);
    }
}

void SoundService::registerAction(const std::string& action, const std::string& signal, const core::NamedEvent& event) {
    if (repeatsLastRegistration(signal, {action, {}})) {
        _logger.error("this signal{} is already mapped to this action {}", signal, action);
        return;
    }
    _logger.debug("Game Action registered: {} for signal: {}", action, signal);
    event.listen(_scope, {}, [this, action](const core::FieldValue&) { runAction(action); });
}

void SoundService::registerActionWithVO(const std::vector<SoundTestVO>& tests, const std::string& signal,
                                        const core::NamedEvent& event) {
    for (const SoundTestVO& test : tests) {
        if (std::ranges::find(event.fields, test.prop) == event.fields.end()) {
            _logger.warn("Sound action skipped: {} has no property \"{}\"", event.valueType, test.prop);
        } else if (repeatsLastRegistration(signal, {test.action, event.valueType})) {
            _logger.error("this signal{} is already mapped to this action {} with this voClass: {}", signal,
                          test.action, event.valueType);
        } else {
            event.listen(_scope, test.prop, [this, test](const core::FieldValue& value) { runTest(test, value); });
            _logger.debug("Game Action registered: {} for signal: {} with VO: {}", test.action, signal,
                          event.valueType);
        }
    }
}

bool SoundService::repeatsLastRegistration(const std::string& signal, const TextPair& actionAndValueType) {
    const auto [last, isFirst] = _lastRegistrations.try_emplace(signal, actionAndValueType);
    return !isFirst && std::exchange(last->second, actionAndValueType) == actionAndValueType;
}

void SoundService::enableSounds() {
    _active = true;
    restartBackground();
}

void SoundService::disableSounds() {
    stopAll();
    _active = false;
}

void SoundService::setBackgroundSoundEnable(bool enable) {
    _backgroundEnabled = enable;
    if (enable)
        restartBackground();
    else if (_sounds)
        _sounds->stopAll();
}

void SoundService::endGameService() {
    _active = false;
    _scope.clear();
    if (_sounds) {
        std::exchange(_sounds, nullptr)->removeAll();
        std::exchange(_effects, nullptr)->removeAll();
    }
    for (const auto& registration : _lastRegistrations)
        _logger.debug("removed listener for signal: {}", registration.first);
    _background.reset();
    _soundsByAction.clear();
    _delays.clear();
    _kills.clear();
    _lastRegistrations.clear();
}

void SoundService::runTest(const SoundTestVO& test, const core::FieldValue& value) {
    if (!test.value)
        runAction(core::textOf(value));
    else if (passes(test.eval, core::compareLoosely(value, core::fieldValueOf(*test.value))))
        runAction(test.action);
}

void SoundService::runAction(const std::string& action) {
    if (!_active || !_sounds)
        return;
    if (const auto kills = _kills.find(action); kills != _kills.end())
        applyKills(kills->second);
    const auto bound = _soundsByAction.find(action);
    if (bound == _soundsByAction.end())
        return;
    for (const SoundVO& sound : bound->second) {
        applyKills(sound.kill);
        if (sound.sound)
            play(sound, action);
    }
}

void SoundService::applyKills(const std::vector<std::string>& kills) {
    for (const std::string& kill : kills) {
        if (kill == KillType::FX) {
            _effects->stopAll();
            _logger.debug("Kill FX fx");
        } else if (kill == KillType::SOUND || kill == KillType::BACKGROUND) {
            _sounds->stopAll();
            _logger.debug("Kill SOUND ");
        } else if (kill == KillType::ALL) {
            stopAll();
            restartBackground();
            _logger.debug("Kill ALL ");
        } else if (!kill.empty()) {
            stopNamed(kill);
        }
    }
}

void SoundService::stopNamed(const std::string& name) {
    platform::SoundGroup& group = _effects->has(name) ? *_effects : *_sounds;
    _logger.debug("{}{}", group.has(name) ? "sound stopped: " : "unknown kill: ", name);
    group.stop(name);
}

void SoundService::stopAll() {
    if (_sounds) {
        _sounds->stopAll();
        _effects->stopAll();
    }
}

void SoundService::play(const SoundVO& sound, const std::string& action) {
    if (sound.type == SoundType::FX)
        startWhenDue(sound.name, action, [this, name = sound.name] { _effects->playFx(name); });
    else if (sound.type == SoundType::SOUND)
        playSound(sound.name, action, sound.loops);
    else if (sound.type == SoundType::BACKGROUND)
        playBackground(sound);
    else
        _logger.error("no action in soundVO");
}

void SoundService::playSound(const std::string& name, const std::string& action, int loops) {
    _logger.debug("Playing Game Sound: {} for action {}", name, action);
    startWhenDue(name, action, [this, name, loops] { _sounds->play(name, {.loops = loops}); });
}

void SoundService::playBackground(SoundVO background) {
    if (_sounds->isPlaying(background.name))
        return;
    _sounds->stopAll();
    _background = std::move(background);
    if (_backgroundEnabled)
        playSound(_background->name, _background->action, platform::IMixer::ENDLESS);
}

void SoundService::restartBackground() {
    if (_backgroundEnabled && _background)
        playBackground(*_background);
    else
        _logger.debug("background sound not enabled");
}

void SoundService::startWhenDue(const std::string& name, const std::string& action, std::function<void()> start) {
    const auto delay = _delays.find({name, action});
    if (!_active)
        _logger.debug("soundService inactive");
    else if (delay != _delays.end() && delay->second > 0)
        _clock.delayedCall(_scope, delay->second, std::move(start));
    else
        start();
}

} // namespace korvane::lobby
