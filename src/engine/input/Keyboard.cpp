/*
 * Sends each key either to the focused consumer or to the signals, and text to the consumer alone.
 */
#include "engine/input/Keyboard.hpp"

#include <algorithm>

namespace korvane::engine {

void Keyboard::handle(const platform::KeyInput& key) {
    const bool down = key.phase == platform::KeyPhase::Down;
    // Erases while it tests, and only on a release. A held key that repeats after a consumer
    // arrives goes to that consumer.
    const bool wasHeld = !down && std::erase(_held, key.code) > 0;
    if (const auto focused = consumer(); focused && !wasHeld) {
        focused->consumeKey(key);
    } else if (down) {
        if (std::ranges::find(_held, key.code) == _held.end()) {
            _held.push_back(key.code);
        }
        keyDown.dispatch(key);
    } else {
        keyUp.dispatch(key);
    }
}

void Keyboard::handle(const platform::TextEntry& entry) {
    if (const auto focused = consumer()) {
        focused->consumeText(entry.text);
    }
}

} // namespace korvane::engine
