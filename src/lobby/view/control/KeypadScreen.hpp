#pragma once

#include "engine/controls/toolkit/Button.hpp"
#include "engine/controls/toolkit/LayoutGroup.hpp"
#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::lobby {

/// A PIN pad whose digits lie in random order, so that fingerprints tell nothing.
class KeypadScreen final : public engine::toolkit::LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;

    /// Read when the keypad first enters the stage.
    int keyPadWidth = 400;
    KeypadPressed keypadPressed;

    void setStyleName(std::string keyStyle, std::string backspaceStyle);

private:
    void initialize() override;
    std::shared_ptr<engine::toolkit::Button> addKey(const std::string& key, std::string label);
    void applyStyles() const;

    std::string _keyStyle;
    std::string _backspaceStyle;
    std::vector<std::shared_ptr<engine::toolkit::Button>> _keys;
};

} // namespace korvane::lobby
