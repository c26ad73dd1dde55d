/*
 * Collects the characters typed while Control is held and queues the target code stored under them
 * when it is released. Configuring fills the map of codes and attaches the two key listeners,
 * which share _typed. Destroying detaches them and drops a shortcut that is only half typed.
 */
#include "game/service/TargetCodeService.hpp"

#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "core/Text.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Keyboard.hpp"
#include "game/model/TargetCodeModel.hpp"
#include "platform/Input.hpp"

namespace korvane::game {

void TargetCodeService::configureTargetsCodes(const TargetedCodesVO& codes) {
    _engine.keyboard().keyDown.add(_keys, this, &TargetCodeService::onKeyDown);
    _engine.keyboard().keyUp.add(_keys, this, &TargetCodeService::onKeyUp);
    for (const TargetCodeVO& code : codes.codes) {
        // A code whose shortcut is already known replaces the earlier one.
        _codes[code.shortcut] = code;
        _logger.debug("Target {} added for {} shortcut", code.data ? core::maskedText(*code.data) : "null",
                      code.shortcut);
    }
}

void TargetCodeService::destroy() {
    _keys.clear();
    _typed.reset();
}

void TargetCodeService::onKeyDown(const platform::KeyInput& key) {
    // A repeat of the held key would start the shortcut afresh and lose the characters typed so
    // far.
    if (key.code != platform::KeyCode::CONTROL || key.repeat)
        return;
    _typed.emplace();
    _logger.debug("Listening to targets: START");
}

void TargetCodeService::onKeyUp(const platform::KeyInput& key) {
    if (!_typed)
        return;
    if (key.code == platform::KeyCode::CONTROL) {
        _logger.debug("Listening to targets: STOP");
        queueShortcut(*std::exchange(_typed, std::nullopt));
    } else if (key.character != 0) {
        // Characters count when their key is released: letting go of a, then b, then Control looks
        // up "ab". One released after Control is ignored.
        const std::string character = core::encodeUtf8({&key.character, 1});
        *_typed += character;
        _logger.debug("char {} added to shortcut: {}", character, *_typed);
    }
}

void TargetCodeService::queueShortcut(const std::string& shortcut) {
    if (const auto found = _codes.find(shortcut); found != _codes.end())
        _model.addTargetToQueue(found->second);
    else
        _logger.debug("There is no target queue shorcut: {}", shortcut);
}

} // namespace korvane::game
