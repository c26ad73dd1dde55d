/*
 * Fills one of two sound services from a JSON file: the game's when there is a current game, the
 * lobby's otherwise. Sounds go in first, then kills, then the bindings that tie actions to a named
 * event. A binding that cannot be made is logged and passed over, so one bad entry does not cost
 * the rest.
 */
#include "lobby/command/ConfigureSounds.hpp"

#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "engine/assets/AssetManager.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/SoundService.hpp"

namespace korvane::lobby {
namespace {

/// "com.korvane.game.model.vo::BetVO" is "BetVO".
std::string_view classNameOf(std::string_view qualifiedName) {
    // A name without a separator comes back whole: find_last_of gives npos, and adding 1 wraps it
    // round to 0.
    return qualifiedName.substr(qualifiedName.find_last_of(":.") + 1);
}

void bind(ISoundService& service, const SoundBindingVO& binding, const core::EventRegistry& events,
          core::Logger& logger) {
    // The lookup may give null, so the order of the tests below matters: the event is dereferenced
    // only after the null test. A disabled binding is dealt with before that, and its signal need
    // not exist.
    const core::NamedEvent* event = events.find(binding.signal);
    if (binding.disabled)
        logger.debug("Action Disabled: {}", binding.action);
    else if (!event)
        logger.warn("Sound action skipped: there is no signal \"{}\"", binding.signal);
    else if (!event->isSingleton())
        logger.warn("You cannot register action to a signal that is not singleton");
    else if (binding.vo.empty())
        service.registerAction(binding.action, binding.signal, *event);
    else if (classNameOf(binding.vo) != event->valueType)
        logger.warn("Sound action skipped: {} carries no \"{}\"", binding.signal, binding.vo);
    else
        service.registerActionWithVO(binding.actions, binding.signal, *event);
}

} // namespace

void ConfigureSoundsCommand::execute() const {
    const auto& game = gameManager.currentGame();
    const std::string name = game ? game->name : std::string(ComponentName::LOBBY);
    ISoundService& service = game ? static_cast<ISoundService&>(gameSounds) : lobbySounds;
    service.initSoundService(name);
    if (game)
        service.disableSounds();

    const core::SharedJson file = assets->object(name + std::string(ConfigSuffix::SOUND_CONFIG_SUFFIX));
    if (!file)
        return;
    auto config = core::fromJson<SoundConfigVO>(*file);
    for (SoundVO& sound : config.sounds) {
        sound.sound = assets->sound(sound.name);
        // A sound that was not found is added all the same, with its null sound; only this log
        // line marks it.
        if (!sound.sound)
            logger.debug("sound is null, registered for mute: {}", sound.name);
        service.addSound(sound);
    }
    for (const SoundKillVO& kill : config.kills)
        service.registerKill(kill);
    for (const SoundBindingVO& binding : config.actions)
        bind(service, binding, events, logger);
}

} // namespace korvane::lobby
