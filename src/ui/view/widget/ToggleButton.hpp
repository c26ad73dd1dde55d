#pragma once

#include "engine/controls/Button.hpp"
#include "engine/display/Image.hpp"

namespace korvane::ui {

/// A button that every trigger flips. While it is toggled and enabled, a second picture lies over its skin; disabled,
/// it shows its disabled skin alone, so that a live face never hides that it takes no touch.
class ToggleButton : public engine::Button {
public:
    /// The second picture shows only from a flip on, also for a button that starts `toggled`.
    ToggleButton(engine::Engine& engine, engine::TexturePtr upTexture, std::shared_ptr<engine::Image> toggledImage,
                 bool toggled = false);

    /// The labels of the two sides. An empty one leaves the label as it is.
    std::string toggledText;
    std::string nonToggledText;

    bool toggled() const { return _toggled; }
    /// The button owns it from the start, and puts it on the stage only while it is toggled.
    const std::shared_ptr<engine::Image>& toggledImage() const { return _toggledImage; }
    /// Raises nothing.
    void setToggled(bool toggled);

    void setEnabled(bool enabled) override;

private:
    std::shared_ptr<engine::Image> _toggledImage;
    bool _toggled;
};

} // namespace korvane::ui
