/*
 * Turns an SDL key event into a KeyInput. A keypad digit is first folded into the plain digit. The
 * resulting symbol is then read twice, once for a key code, which ignores Shift, and once for the
 * typed character, which heeds it. Nothing is kept between calls, so each event is translated on
 * its own.
 */
#include "platform/window/Keyboard.hpp"

#include <SDL_events.h>

#include <algorithm>
#include <array>

namespace korvane::platform {
namespace {

struct NamedKey {
    SDL_Keycode symbol;
    int code;
};

constexpr auto NAMED_KEYS = std::to_array<NamedKey>({
    {SDLK_BACKSPACE, KeyCode::BACKSPACE},
    {SDLK_TAB, KeyCode::TAB},
    {SDLK_RETURN, KeyCode::ENTER},
    {SDLK_KP_ENTER, KeyCode::ENTER},
    {SDLK_LSHIFT, KeyCode::SHIFT},
    {SDLK_RSHIFT, KeyCode::SHIFT},
    {SDLK_LCTRL, KeyCode::CONTROL},
    {SDLK_RCTRL, KeyCode::CONTROL},
    {SDLK_LALT, KeyCode::ALT},
    {SDLK_RALT, KeyCode::ALT},
    {SDLK_ESCAPE, KeyCode::ESCAPE},
    {SDLK_SPACE, KeyCode::SPACE},
    {SDLK_END, KeyCode::END},
    {SDLK_HOME, KeyCode::HOME},
    {SDLK_LEFT, KeyCode::LEFT},
    {SDLK_UP, KeyCode::UP},
    {SDLK_RIGHT, KeyCode::RIGHT},
    {SDLK_DOWN, KeyCode::DOWN},
    {SDLK_DELETE, KeyCode::DELETE},
});

bool isLetter(SDL_Keycode symbol) {
    return symbol >= SDLK_a && symbol <= SDLK_z;
}

// Key codes of letters are the capitals: for 'c' this is 99 - 97 + 65 = 67, 'C'.
int capital(SDL_Keycode letter) {
    return letter - SDLK_a + 'A';
}

/// The keypad's digits count as digits.
SDL_Keycode plainSymbol(SDL_Keycode symbol) {
    // SDL orders the keypad digits 1 to 9 and then 0, so zero cannot share the offset and is
    // matched separately below.
    if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) {
        return symbol - SDLK_KP_1 + SDLK_1;
    }
    return symbol == SDLK_KP_0 ? SDLK_0 : symbol;
}

int codeOf(SDL_Keycode symbol) {
    if (isLetter(symbol)) {
        return capital(symbol);
    }
    if (symbol >= SDLK_0 && symbol <= SDLK_9) {
        return symbol;
    }
    // A key that is neither letter, digit nor listed gets code 0.
    const auto* named = std::ranges::find(NAMED_KEYS, symbol, &NamedKey::symbol);
    return named == NAMED_KEYS.end() ? 0 : named->code;
}

/// SDL's symbol of a key that types something is that character without Shift.
char32_t characterOf(SDL_Keycode symbol, bool shift) {
    // Symbols with this bit are built from a scancode and hold no character, as with the arrows.
    // Keypad Enter is let through as a carriage return, like the main Enter.
    if ((symbol & SDLK_SCANCODE_MASK) != 0) {
        return symbol == SDLK_KP_ENTER ? SDLK_RETURN : 0;
    }
    return shift && isLetter(symbol) ? capital(symbol) : symbol;
}

} // namespace

KeyInput translateKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode symbol = plainSymbol(event.keysym.sym);
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    return {.phase = event.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up,
            .code = codeOf(symbol),
            .character = characterOf(symbol, shift),
            .shift = shift,
            .control = (event.keysym.mod & KMOD_CTRL) != 0,
            .alt = (event.keysym.mod & KMOD_ALT) != 0,
            .repeat = event.repeat != 0};
}

} // namespace korvane::platform
