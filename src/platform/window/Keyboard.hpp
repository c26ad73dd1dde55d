/*
 * Declares the translation of SDL key events into KeyInput.
 */
#pragma once

#include "platform/Input.hpp"

struct SDL_KeyboardEvent;

namespace korvane::platform {

KeyInput translateKey(const SDL_KeyboardEvent& event);

} // namespace korvane::platform
