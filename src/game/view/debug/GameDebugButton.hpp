/*
 * Builds labelled square buttons from a solid texture, so they need no picture from a pack; the
 * debug button adds an interface through which its mediator reaches the display object and its
 * trigger.
 */
#pragma once

#include "engine/controls/Button.hpp"
#include "engine/texture/Texture.hpp"
#include "ui/view/Contracts.hpp"

#include <string>

namespace korvane::game {

/// A plain square with a label, which is also its name.
class DebugSquare : public engine::Button {
public:
    static constexpr double SIZE = 50;

    DebugSquare(engine::Engine& engine, engine::Color color, const std::string& label)
        : Button(engine, engine::Texture::solid(SIZE, SIZE, color), label) {
        // The base class gets the label as its text, so the name has to be set separately for a
        // lookup by name to find the square.
        name = label;
    }
};

class IGameDebugButton : public virtual ui::IDisplayView {};

class GameDebugButton final : public DebugSquare, public IGameDebugButton {
public:
    explicit GameDebugButton(engine::Engine& engine) : DebugSquare(engine, CYAN, "DEBUG") {}

private:
    static constexpr engine::Color CYAN = 0x00FFFF;
};

} // namespace korvane::game
