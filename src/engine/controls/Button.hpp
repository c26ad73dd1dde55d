#pragma once

#include "engine/controls/Press.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/text/TextFormat.hpp"

#include <array>

namespace korvane::engine {

class Engine;
class TextField;

/// A picture for each state and an optional label. A tap raises `triggered`.
class Button : public Container {
public:
    Button(Engine& engine, TexturePtr upTexture, std::string text = {});

    bool enabled() const { return _enabled; }
    /// A change puts the button in the state `Up` or `Disabled`.
    virtual void setEnabled(bool enabled);

    ButtonState state() const { return _state; }
    /// Changes the look, and whether the touch under way can still tap; `enabled` stays as it is. The look always says
    /// whether the button responds: a disabled one stays `Disabled`, and an enabled one is never shown so.
    void setState(ButtonState state);

    /// Null for a state without a texture of its own, which shows that of `Up`.
    const TexturePtr& texture(ButtonState state) const { return _textures[static_cast<std::size_t>(state)]; }
    /// All are stretched to the size of the first texture for `Up`.
    void setTexture(ButtonState state, TexturePtr texture);

    /// Until it is set: 0.9, or 1 for a button with a texture for `Down`.
    void setScaleWhenDown(double scale);
    void setScaleWhenOver(double scale);
    /// Until it is set: 0.5.
    void setAlphaWhenDisabled(double alpha);
    double alphaWhenDisabled() const { return _alphaWhenDisabled; }

    const std::string& text() const;
    /// The label shrinks to fit its bounds.
    void setText(std::string text);
    const TextFormat& textFormat() const;
    void setTextFormat(TextFormat format);
    /// At first the skin's area.
    Rect textBounds() const;
    void setTextBounds(const Rect& bounds);

    /// What scales and fades with the state: the skin at index 0, then the label, then the overlay.
    Sprite& content() const { return *_content; }
    /// Shows the state's texture; tint it to leave the label and the overlay as they are.
    Image& skin() const { return *_skin; }
    /// For what lies above the skin and the label.
    Sprite& overlay();

    void setVisible(bool visible) override;

protected:
    void onTouch(TouchEvent& touch) override;
    void onRemovedFromStage() override;

private:
    static constexpr double DEFAULT_SCALE_WHEN_DOWN = 0.9;
    static constexpr double DEFAULT_ALPHA_WHEN_DISABLED = 0.5;
    static constexpr std::size_t STATE_COUNT = 4;

    void showState();
    void letGo();

    std::shared_ptr<Sprite> _content;
    std::shared_ptr<Image> _skin;
    std::shared_ptr<TextField> _label;
    std::shared_ptr<Sprite> _overlay;
    std::array<TexturePtr, STATE_COUNT> _textures;
    std::optional<double> _scaleWhenDown;
    double _scaleWhenOver = 1;
    double _alphaWhenDisabled = DEFAULT_ALPHA_WHEN_DISABLED;
    ButtonState _state = ButtonState::Up;
    bool _enabled = true;
    Press _press;
};

} // namespace korvane::engine
