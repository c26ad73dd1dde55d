/*
 * Flips a button on its own trigger and keeps the overlay picture and label in step.
 */
#include "ui/view/widget/ToggleButton.hpp"

#include "engine/display/Sprite.hpp"

namespace korvane::ui {

ToggleButton::ToggleButton(engine::Engine& engine, engine::TexturePtr upTexture,
                           std::shared_ptr<engine::Image> toggledImage, bool toggled)
    : Button(engine, std::move(upTexture)), _toggledImage(std::move(toggledImage)), _toggled(toggled) {
    triggered().add(scope(), [this] { setToggled(!_toggled); });
}

void ToggleButton::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    _toggledImage->setVisible(enabled);
}

void ToggleButton::setToggled(bool toggled) {
    // The new state is stored first and compared with the old one, so a repeated value neither
    // adds the picture again nor resets the label.
    if (std::exchange(_toggled, toggled) == toggled)
        return;
    if (toggled)
        content().addChildAt(_toggledImage, 1);
    else
        _toggledImage->removeFromParent();

    if (const std::string& label = toggled ? toggledText : nonToggledText; !label.empty())
        setText(label);
}

} // namespace korvane::ui
