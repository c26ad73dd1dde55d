#pragma once

#include "engine/controls/Focus.hpp"
#include "engine/controls/Press.hpp"
#include "engine/controls/toolkit/Control.hpp"
#include "engine/text/TextBlock.hpp"

namespace korvane::engine::toolkit {

/// A themed button. A tap raises `triggered`, as do Space and Enter while it has the focus.
class Button : public StyledControl<ButtonStyle, &Theme::button>, public IFocusable {
public:
    explicit Button(Engine& engine, std::string label = {});

    const std::string& label() const { return _label.text(); }
    /// The label shrinks to fit a button of a given size.
    void setLabel(std::string label);

    void draw(Painter& painter) override;

    bool acceptsFocus() const override { return takesPartInFocus(); }
    void onFocusChanged(bool focused) override { change(_focused, focused); }
    void consumeKey(const platform::KeyInput& key) override;

protected:
    virtual ControlState controlState() const;
    virtual void tap() { trigger(); }

    Point measure() override;
    void layOut() override;
    Point minTouchSize() const override { return style().minTouchSize; }
    void onTouch(TouchEvent& touch) override;
    void onRemovedFromStage() override;

private:
    void letGo();
    /// The icon's width with the gap to the label.
    double iconRoom() const;

    TextBlock _label;
    Rect _iconArea;
    Press _press;
    ButtonState _state = ButtonState::Up;
    bool _focused = false;
};

/// A button whose selection each tap flips.
class ToggleButton : public Button {
public:
    using Button::Button;

    /// Raised at once by every change of the selection, also by `setSelected`.
    core::Signal<> changed;

    bool selected() const { return _selected; }
    void setSelected(bool selected);

protected:
    ControlState controlState() const override;
    void tap() override;

private:
    bool _selected = false;
};

} // namespace korvane::engine::toolkit
