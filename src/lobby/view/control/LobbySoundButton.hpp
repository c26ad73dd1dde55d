#pragma once

#include "ui/view/Contracts.hpp"
#include "ui/view/widget/ToggleButton.hpp"

namespace korvane::lobby {

class ILobbySoundButton : public virtual ui::IDisplayView {
public:
    /// Toggled means that the sound is off.
    virtual void setToggled(bool toggled) = 0;
};

class LobbySoundButton final : public ui::ToggleButton, public ILobbySoundButton {
public:
    /// A toggle layer of this name becomes the sound button, wherever it stands.
    static constexpr std::string_view LAYER_NAME = "buttonSoundToggle";

    using ToggleButton::ToggleButton;

    void setToggled(bool toggled) override { ToggleButton::setToggled(toggled); }
};

} // namespace korvane::lobby
